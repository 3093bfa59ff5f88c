#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
} // namespace engine

// The settings panel: one level back or forward, and the saved music switch.
class SettingUI : public engine::Component {
public:
    static inline engine::Ref<SettingUI> instance;

    engine::Ref<engine::Button> upLevelBtn;
    engine::Ref<engine::Button> nextLevelBtn;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Toggle> bgMusic;

    void awake() override;
    void start() override;

    void show();
    void hide();
    void upLevelBtnClick();
    void nextLevelBtnClick();
    void onMusicToggle(bool on);
};
