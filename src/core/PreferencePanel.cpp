/*
 * Connects settings widgets to the stored preferences. At start each widget present is given its
 * current value and then its handler, and from there each change goes straight to Preferences.
 * Full screen is also compared with the real screen state every frame, because it can change
 * without the panel.
 */
#include "core/PreferencePanel.h"

#include "core/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void bind(const engine::Ref<engine::Slider>& slider, int percent, PreferencePanel* panel,
          void (PreferencePanel::*handler)(float)) {
    if (slider) {
        slider->setMinValue(0.0f);
        slider->setMaxValue(static_cast<float>(Preferences::FullVolume));
        // The value is set without notifying, so showing a setting does not store it again.
        slider->setValueWithoutNotify(static_cast<float>(percent));
        slider->onValueChanged.add(panel, handler);
    }
}

void bind(const engine::Ref<engine::Toggle>& toggle, bool on, PreferencePanel* panel,
          void (PreferencePanel::*handler)(bool)) {
    if (toggle) {
        toggle->setIsOnWithoutNotify(on);
        toggle->onValueChanged.add(panel, handler);
    }
}

} // namespace

std::string PreferencePanel::speedLabel(int percent) {
    std::string times = std::to_string(percent / 100);
    if (percent % 100 != 0) {
        // Only the first decimal is kept, by integer division: 150 leaves 50 and gives "1.5", 125
        // leaves 25 and gives "1.2", and 200 leaves 0 and gives plain "2".
        times += "." + std::to_string(percent % 100 / 10);
    }
    return "SPEED " + times + "\u00d7";
}

void PreferencePanel::start() {
    bind(musicVolume, Preferences::musicVolume(), this, &PreferencePanel::onMusicVolume);
    bind(soundVolume, Preferences::soundVolume(), this, &PreferencePanel::onSoundVolume);
    // Full screen is read from the screen itself rather than from the stored preference, matching
    // the check in update.
    bind(fullScreen, engine::Screen::fullScreen(), this, &PreferencePanel::onFullScreen);
    bind(skipCloseUps, Preferences::skipCloseUps(), this, &PreferencePanel::onSkipCloseUps);
    bind(confirmEndTurn, Preferences::confirmEndTurn(), this, &PreferencePanel::onConfirmEndTurn);
    if (gameSpeed) {
        gameSpeed->onClick.add(this, &PreferencePanel::nextGameSpeed);
    }
    if (hintsAgain) {
        hintsAgain->onClick.add(this, &PreferencePanel::showHintsAgain);
    }
    showSpeed();
}

void PreferencePanel::update() {
    if (fullScreen && fullScreen->isOn() != engine::Screen::fullScreen()) {
        // Notifying here would call onFullScreen and send the screen's own state back to it as if
        // the player had chosen it.
        fullScreen->setIsOnWithoutNotify(engine::Screen::fullScreen());
    }
}

void PreferencePanel::onMusicVolume(float value) {
    // Rounds instead of cutting off, so a slider at 79.6 stores 80 and not 79.
    Preferences::setMusicVolume(static_cast<int>(std::lround(value)));
}
void PreferencePanel::onSoundVolume(float value) {
    Preferences::setSoundVolume(static_cast<int>(std::lround(value)));
}
void PreferencePanel::onFullScreen(bool on) {
    Preferences::setFullScreen(on);
}
void PreferencePanel::onSkipCloseUps(bool on) {
    Preferences::setSkipCloseUps(on);
}
void PreferencePanel::onConfirmEndTurn(bool on) {
    Preferences::setConfirmEndTurn(on);
}

void PreferencePanel::showHintsAgain() {
    // Only the hints listed on this panel are forgotten; records of others remain.
    for (const std::string& hint : hints) {
        Preferences::forgetHint(hint);
    }
}

void PreferencePanel::nextGameSpeed() {
    const auto& speeds = Preferences::GameSpeeds;
    auto now = std::find(speeds.begin(), speeds.end(), Preferences::gameSpeed());
    // The last speed wraps round to the first, and a speed that is not in the list also leads to
    // the first, so the iterator is never advanced past the end.
    auto next = now == speeds.end() || std::next(now) == speeds.end() ? speeds.begin() : std::next(now);
    Preferences::setGameSpeed(*next);
    showSpeed();
}

void PreferencePanel::showSpeed() {
    if (gameSpeedLabel) {
        // The label is built from the stored speed, so it shows what was really accepted.
        gameSpeedLabel->setText(speedLabel(Preferences::gameSpeed()));
    }
}
