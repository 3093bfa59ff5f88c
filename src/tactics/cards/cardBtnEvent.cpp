#include "tactics/cards/cardBtnEvent.h"

#include "camera/PlayerCameraControl.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "feedback/MusicCtrl.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/mDemoEvent.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameUICtrl.h"

#include <algorithm>
#include <optional>

using engine::Vector3;

namespace {

constexpr float PressedScale = 1.3f;
constexpr float ScaleSeconds = 0.2f;
constexpr float CameraRotateDelay = 0.2f;

// Card drags select and play nothing while the enemies act.
bool enemyTurn() {
    return GameCtrl::Instance && GameCtrl::Instance->curRound.value() == roundEnum::enemy;
}

void setCameraRotate(bool rotate) {
    if (PlayerCameraControl::instance) {
        PlayerCameraControl::instance->isRotate = rotate;
    }
}

void enableCameraRotateLater() {
    if (GameCtrl::Instance) {
        GameCtrl::Instance->enableCameraRotate(CameraRotateDelay);
    }
}

void hideCardDescribe() {
    if (GameUICtrl::instance) {
        GameUICtrl::instance->hideCardDescribe();
    }
}

void setHandLayout(bool enabled) {
    if (CardsCtrl::Instance && CardsCtrl::Instance->layoutGroup) {
        CardsCtrl::Instance->layoutGroup->setEnabled(enabled);
    }
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Whether `cell` lies on the straight line from the player through the target, on the
// target's side of the player.
bool onTargetsSide(const Grid& player, const Grid& target, const Grid& cell) {
    if (target.x == player.x) {
        return cell.x == player.x && sign(cell.y - player.y) == sign(target.y - player.y);
    }
    if (target.y == player.y) {
        return cell.y == player.y && sign(cell.x - player.x) == sign(target.x - player.x);
    }
    return false;
}

// Where a cell's centre shows on the screen, in pixels. The projection's depth is left out: it is
// in world units, and counted beside pixels it would push every cell out of a small drop radius.
engine::Vector2 screenPointOf(const engine::Camera& camera, const Grid& cell) {
    return camera.worldToScreenPoint(cell.transform()->position()).xy();
}

// The smallest distance on screen between the centres of two cells next to each other; none on a
// one-cell board.
std::optional<float> smallestCellSpacing(const GridsCtrl& board, const engine::Camera& camera) {
    std::optional<float> smallest;
    auto measure = [&](const Grid* a, const Grid* b) {
        if (a && b) {
            float spacing = engine::Vector2::distance(screenPointOf(camera, *a), screenPointOf(camera, *b));
            smallest = smallest ? std::min(*smallest, spacing) : spacing;
        }
    };
    const std::vector<GridList>& rows = board.gridList;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const Grid* cell = rows[row][column].get();
            if (column + 1 < rows[row].size()) {
                measure(cell, rows[row][column + 1].get());
            }
            if (row + 1 < rows.size() && column < rows[row + 1].size()) {
                measure(cell, rows[row + 1][column].get());
            }
        }
    }
    return smallest;
}

// The screen height above which a dragged card fades: 100 pixels below the lowest cell, but never
// lower than the top of the hand, so a card still over the hand stays in sight.
float fadeLine(const GridsCtrl& board) {
    float line = board.min_Y_Screen_Pos.y;
    engine::GameObject* hand = CardsCtrl::Instance ? CardsCtrl::Instance->cardsContent.get() : nullptr;
    if (auto* row = hand ? dynamic_cast<engine::RectTransform*>(hand->transform()) : nullptr) {
        line = std::max(line, row->screenRect().yMax());
    }
    return line;
}

} // namespace

void cardBtnEvent::start() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rectTrans = rect->screenRect();
    }
    tipDistance = static_cast<float>(engine::Screen::width() / 10);
}

void cardBtnEvent::initIndex() {
    if (engine::Transform* root = transform()->parent()) {
        index = root->siblingIndex();
    }
}

void cardBtnEvent::onScalerAnim(float scaler) {
    scalerAnim target = scalerAnim::none;
    if (scaler == 1.0f) {
        target = scalerAnim::one;
    } else if (scaler > 1.0f) {
        target = scalerAnim::bigger;
    } else {
        return;
    }
    if (sAnim == target) {
        return;
    }
    sAnim = target;
    engine::tween::kill(*transform());
    engine::Ref<cardBtnEvent> self = this;
    engine::tween::scale(*transform(), scaler, ScaleSeconds).onComplete([self] {
        if (self) {
            self->sAnim = scalerAnim::none;
        }
    });
}

void cardBtnEvent::OnPointerDown(const engine::PointerEventData&) {
    CardGo* card = cardGo.get();
    if (!card) {
        return;
    }
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect("click", 1.0f);
    }
    setHandLayout(false);
    setCameraRotate(false);
    onScalerAnim(PressedScale);
    if (GameUICtrl::instance) {
        Vector3 above =
            transform()->position() + Vector3::up() * static_cast<float>(engine::Screen::height() / 8);
        GameUICtrl::instance->showCardDescribe(above, card->cardEntity->describe);
    }
    initIndex();
    if (engine::Transform* root = transform()->parent()) {
        root->setAsLastSibling();
    }
    measureTipDistance();
    if (enemyTurn()) {
        return;
    }
    mDemoEvent::cardSelectEvent.raise(card);
    if (GridsCtrl* board = GridsCtrl::Instance.get()) {
        board->selectGrid = nullptr;
        board->selectGridList = {};
        board->initMin_Y_Screen_Pos();
    }
}

void cardBtnEvent::OnDrag(const engine::PointerEventData& eventData) {
    CardGo* card = cardGo.get();
    if (!card) {
        return;
    }
    onScalerAnim(PressedScale);
    hideCardDescribe();
    setCameraRotate(false);
    if (enemyTurn()) {
        return;
    }
    mDemoEvent::cardSelectEvent.raise(card);
    transform()->setPosition(Vector3(eventData.position));
    GridsCtrl* board = GridsCtrl::Instance.get();
    if (!board) {
        return;
    }
    // Over the board the card fades out, so the cells under the finger show through.
    if (transform()->position().y > fadeLine(*board)) {
        card->hide();
    } else {
        card->show();
    }
    aimAt(findTarget());
}

void cardBtnEvent::aimAt(Grid* target) {
    GridsCtrl* board = GridsCtrl::Instance.get();
    if (!board || !cardGo || !cardGo->cardEntity) {
        return;
    }
    board->selectGridList = dragResult(target);
    board->selectGrid = target;
}

void cardBtnEvent::OnPointerUp(const engine::PointerEventData&) {
    CardGo* card = cardGo.get();
    if (!card) {
        return;
    }
    enableCameraRotateLater();
    onScalerAnim(1.0f);
    hideCardDescribe();
    if (engine::Transform* root = transform()->parent()) {
        root->setSiblingIndex(index);
    }
    setHandLayout(true);
    card->show();
    if (!enemyTurn()) {
        mDemoEvent::cardEndSelectEvent.raise(card);
    }
}

void cardBtnEvent::OnEndDrag(const engine::PointerEventData&) {
    enableCameraRotateLater();
    onScalerAnim(1.0f);
    if (CardGo* card = cardGo.get()) {
        card->show();
    }
    if (!enemyTurn()) {
        transform()->setLocalPosition(Vector3::zero());
    }
}

void cardBtnEvent::OnPointerExit(const engine::PointerEventData&) {
    onScalerAnim(1.0f);
}

// A quarter of the on-screen distance from the first cell's highlight to its mesh's first
// vertex, that vertex taken as a world position; but never more than half the smallest on-screen
// distance between neighbouring cell centres, so a drop on a cell's centre cannot reach its
// neighbour, whatever the board's size and the camera's view.
void cardBtnEvent::measureTipDistance() {
    GridsCtrl* board = GridsCtrl::Instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!board || !camera || board->gridList.empty() || board->gridList.front().empty()) {
        return;
    }
    Grid* first = board->gridList.front().front().get();
    engine::GameObject* highlight = first ? first->renderTran.get() : nullptr;
    auto* renderer = highlight ? highlight->getComponent<engine::MeshRenderer>() : nullptr;
    if (renderer && renderer->mesh() && !renderer->mesh()->vertices().empty()) {
        Vector3 centre = camera->worldToScreenPoint(highlight->transform()->position());
        Vector3 corner = camera->worldToScreenPoint(renderer->mesh()->vertices().front());
        tipDistance = 0.25f * Vector3::distance(centre, corner);
    }
    if (std::optional<float> spacing = smallestCellSpacing(*board, *camera)) {
        tipDistance = std::min(tipDistance, 0.5f * *spacing);
    }
}

Grid* cardBtnEvent::findTarget() const {
    return targetAt(transform()->position().xy());
}

Grid* cardBtnEvent::targetAt(engine::Vector2 finger) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !GridsCtrl::Instance) {
        return nullptr;
    }
    Grid* target = nullptr;
    for (const engine::Ref<Grid>& cell : GridsCtrl::Instance->tipGridlist) {
        if (cell && engine::Vector2::distance(finger, screenPointOf(*camera, *cell)) < tipDistance) {
            target = cell.get();
        }
    }
    return target;
}

GridList cardBtnEvent::dragResult(Grid* target) const {
    const Card& card = *cardGo->cardEntity;
    const GridList& area = GridsCtrl::Instance->tipGridlist;
    if (!card.isAOE) {
        for (const engine::Ref<Grid>& cell : area) {
            if (cell) {
                cell->gridStateFun(cell.get() == target ? GridState::operation : GridState::tip);
            }
        }
        return target ? GridList{target} : GridList{};
    }
    if (card.card == CardEnum::XuanFenTui || card.card == CardEnum::AOE2) {
        if (target) {
            for (const engine::Ref<Grid>& cell : area) {
                if (cell) {
                    cell->gridStateFun(GridState::operation);
                }
            }
        }
        return area;
    }
    // AOE1: the cells in line with the target, beyond the player on the target's side.
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    Grid* from = player ? player->curGrid.get() : nullptr;
    GridList line;
    if (!target || !from) {
        return line;
    }
    for (const engine::Ref<Grid>& cell : area) {
        if (cell && onTargetsSide(*from, *target, *cell)) {
            cell->gridStateFun(GridState::operation);
            line.push_back(cell);
        }
    }
    return line;
}
