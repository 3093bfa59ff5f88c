#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace engine

// Settings widgets bound to the player's preferences: each shows the stored setting when the
// panel starts and stores every change at once, and the volumes and full screen take effect as
// they change. A panel needs only the widgets it shows; the speed is one button that steps
// through the speeds, its label saying which is on.
class PreferencePanel : public engine::Component {
public:
    engine::Ref<engine::Slider> musicVolume;
    engine::Ref<engine::Slider> soundVolume;
    engine::Ref<engine::Toggle> fullScreen;
    engine::Ref<engine::Button> gameSpeed;
    engine::Ref<engine::Text> gameSpeedLabel;
    engine::Ref<engine::Toggle> skipCloseUps;
    engine::Ref<engine::Toggle> confirmEndTurn;
    // Forgets the once-only records of `hints`, so they show again.
    engine::Ref<engine::Button> hintsAgain;
    std::vector<std::string> hints;

    // "SPEED 1.5×" for 150.
    static std::string speedLabel(int percent);

    void start() override;
    // The full-screen choice may change under the panel (F11).
    void update() override;

    void onMusicVolume(float value);
    void onSoundVolume(float value);
    void onFullScreen(bool on);
    void nextGameSpeed();
    void onSkipCloseUps(bool on);
    void onConfirmEndTurn(bool on);
    void showHintsAgain();

private:
    void showSpeed();
};
