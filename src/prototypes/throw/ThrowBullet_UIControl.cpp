/*
 * Updates the HUD from the level's events rather than by polling. A refreshed count rebuilds the
 * whole icon row, a throw removes one icon, and an outcome shows its screen. The row's child order
 * matters: child 0 is the template, and the later children are icons with the newest farthest
 * left.
 */
#include "prototypes/throw/ThrowBullet_UIControl.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "prototypes/throw/GameProcessControl.h"

namespace {
constexpr float IconStep = 0.06f; // of the screen width
} // namespace

void ThrowBullet_UIControl::awake() {
    GameProcessControl* level = GameProcessControl::Instance();
    level->GameLogic_Win.add(this, &ThrowBullet_UIControl::ShowVectoryUI);
    level->GameLogic_Fail.add(this, &ThrowBullet_UIControl::ShowFailedUI);
    level->GameLogic_BulletDecreas.add(this, &ThrowBullet_UIControl::DecreaseBulletUI);
    level->GameLogic_RefreshBullet.add(this, &ThrowBullet_UIControl::BuildBulletsUI);
}

// The level state outlives the scene, so these handlers would otherwise stay in its events after
// the HUD is gone.
void ThrowBullet_UIControl::onDestroy() {
    GameProcessControl* level = GameProcessControl::Instance();
    level->GameLogic_Win.remove(this, &ThrowBullet_UIControl::ShowVectoryUI);
    level->GameLogic_Fail.remove(this, &ThrowBullet_UIControl::ShowFailedUI);
    level->GameLogic_BulletDecreas.remove(this, &ThrowBullet_UIControl::DecreaseBulletUI);
    level->GameLogic_RefreshBullet.remove(this, &ThrowBullet_UIControl::BuildBulletsUI);
}

void ThrowBullet_UIControl::ShowVectoryUI() {
    if (vectoryUI) {
        vectoryUI->setActive(true);
    }
}

void ThrowBullet_UIControl::ShowFailedUI() {
    if (failedUI) {
        failedUI->setActive(true);
    }
}

void ThrowBullet_UIControl::OnClickRestartButton() {
    // The reload runs in the background, so the screens are hidden at once instead of staying up
    // until it finishes.
    GameProcessControl::Instance()->Restart();
    if (vectoryUI) {
        vectoryUI->setActive(false);
    }
    if (failedUI) {
        failedUI->setActive(false);
    }
}

void ThrowBullet_UIControl::BuildBulletsUI() {
    if (!bullets || bullets->transform()->childCount() == 0) {
        return;
    }
    engine::Transform* row = bullets->transform();
    while (row->childCount() > 1) {
        // Must be immediate: the loop counts children, and a deferred destroy would leave the
        // count unchanged and never end.
        engine::destroyImmediate(row->getChild(row->childCount() - 1)->gameObject());
    }
    engine::GameObject* icon = row->getChild(0)->gameObject();
    engine::Vector3 place = icon->transform()->position();
    engine::Quaternion turn = icon->transform()->rotation();
    int left = GameProcessControl::Instance()->BulletLeft;
    // On a screen 1000 wide the copies are shifted by 0, 60 and 120, the first lying on the
    // template's place; a count of zero makes none.
    for (int i = 0; i < left; ++i) {
        // The product of the index and the width is whole pixels before it is scaled.
        float shift = static_cast<float>(i * engine::Screen::width()) * IconStep;
        engine::instantiate(*icon, place - engine::Vector3(shift, 0.0f, 0.0f), turn, row)->setActive(true);
    }
}

// The last child is the leftmost icon; one already on its way out is not counted again, and the
// template is never removed.
void ThrowBullet_UIControl::DecreaseBulletUI() {
    if (!bullets) {
        return;
    }
    const std::vector<engine::Transform*>& icons = bullets->transform()->children();
    // Stops before index 0. With two decreases in one frame, the second call finds the last icon
    // already being destroyed and takes the one before it.
    for (std::size_t i = icons.size(); i > 1; --i) {
        engine::GameObject* icon = icons[i - 1]->gameObject();
        if (!icon->isDestroying()) {
            engine::destroy(icon);
            return;
        }
    }
}
