/*
 * Fills a card widget from its record and changes its look as it is selected, faded or becomes too
 * costly. init supplies the record that the momentum callback from start compares against. show
 * and hide share fade, which uses bganim to know which fade is running.
 */
#include "tactics/cards/CardGo.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/fighters/Player.h"

#include <string>

namespace {

constexpr engine::Color Affordable{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color TooDear{0.69803923f, 0.3137255f, 0.3137255f, 1.0f};
constexpr float FadeSeconds = 0.2f;

void setSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) {
        image->setSprite(sprite);
    }
}

// Relies on the kinds with pictures lying in one unbroken range of enum values from Jump_Kick to
// Move; a kind added outside it gets no icon.
bool hasIcon(CardEnum kind) {
    auto value = static_cast<std::int32_t>(kind);
    return value >= static_cast<std::int32_t>(CardEnum::Jump_Kick) &&
           value <= static_cast<std::int32_t>(CardEnum::Move);
}

} // namespace

// The card must not be null, since it is read at once. The UI parts are optional and skipped when
// unset.
void CardGo::init(CardRef card) {
    cardEntity = std::move(card);
    if (cardName) {
        cardName->setText(cardEntity->cardName);
    }
    if (AP) {
        AP->setText(std::to_string(cardEntity->AP));
    }
    if (attack) {
        attack->setText(std::to_string(cardEntity->attack));
    }
    unSelect();
    if (hasIcon(cardEntity->card) && icon && CardsCtrl::Instance) {
        icon->setSprite(CardsCtrl::Instance->getCardIcon(cardIconName(cardEntity->card)));
    }
}

void CardGo::start() {
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    if (!player) {
        return;
    }
    apSubscription_ = player->curAP.subscribe([this](const int& momentum) {
        // Momentum can change before init has run or after the widget is destroyed, so both are
        // checked first.
        if (isDestroyed || !AP || !cardEntity) {
            return;
        }
        AP->setColor(momentum >= cardEntity->AP ? Affordable : TooDear);
    });
}

void CardGo::onDestroy() {
    isDestroyed = true;
}

void CardGo::select() {
    setSprite(bgImg, selectBgSprite);
    setSprite(ApImg, selectApSprite);
}

void CardGo::unSelect() {
    setSprite(bgImg, unSelectBgSprite);
    setSprite(ApImg, unSelectApSprite);
}

void CardGo::show() {
    fade(1.0f, bgAnim::showing);
}

void CardGo::hide() {
    fade(0.0f, bgAnim::hiding);
}

void CardGo::fade(float alpha, bgAnim state) {
    // Asking again for the fade already running does nothing, so repeated calls do not restart it.
    if (bganim == state || !bgGroup) {
        return;
    }
    bganim = state;
    // Stops an opposite fade first, so that two do not drive the same alpha.
    engine::tween::kill(*bgGroup);
    engine::Ref<CardGo> self = this;
    engine::tween::fade(*bgGroup, alpha, FadeSeconds).onComplete([self] {
        // The fade may end after the widget is gone, so self is tested before its state is reset.
        if (self) {
            self->bganim = bgAnim::none;
        }
    });
}
