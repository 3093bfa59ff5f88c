#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// The throwing level's HUD: a row of icons for the bullets left (its first icon is the hidden
// template; the row grows to the left in steps of 6% of the screen width) and the victory and
// failure screens, whose restart buttons load the level again.
class ThrowBullet_UIControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> vectoryUI;
    engine::Ref<engine::GameObject> failedUI;
    engine::Ref<engine::GameObject> restartButton;
    engine::Event<> UI_RestartButton;
    engine::Ref<engine::GameObject> bullets;

    void awake() override;
    void onDestroy() override;

    void ShowVectoryUI();
    void ShowFailedUI();
    void OnClickRestartButton();
    void BuildBulletsUI();
    void DecreaseBulletUI();
};
