/*
 * Turns key presses into sounds, effects and changes of the demo's state. Most keys are polled
 * every frame in update, while the marker and the hit arrive as events from the fighter's
 * PlayerMove, subscribed to in start. Slow motion is remembered in this component but the music
 * switch is read from the save store, and showStatus puts both into one line after either changes.
 * Missing controllers, fighter or labels are checked for where they are used, so the other keys go
 * on working.
 */
#include "scenes/camera/CameraDemoKeys.h"

#include "camera/PlayerMove.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"
#include "feedback/EffectCtrl.h"
#include "feedback/MusicCtrl.h"
#include "feedback/publicFun.h"

#include <array>
#include <cmath>

namespace scenes::cameraDemo {
namespace {

using engine::KeyCode;

// One row per sound key, walked by playSounds; a new row also needs the array's size raised.
struct SoundKey {
    KeyCode key;
    const char* sound;
    float volume;
};

// The volumes the tactics game plays them at.
constexpr std::array<SoundKey, 6> SoundKeys{{
    {KeyCode::Alpha1, "click", 1.0f},
    {KeyCode::Alpha2, "run", 1.0f},
    {KeyCode::Alpha3, "move", 1.0f},
    {KeyCode::Alpha4, "hit", 1.0f},
    {KeyCode::Alpha5, "bump", 1.0f},
    {KeyCode::Alpha6, "timefreeze", 0.3f},
}};

// showStatus spells this value out as text, so the two have to be changed together.
constexpr float SlowMotionScale = 0.2f;
// Where a blow lands on a fighter standing on its cell.
constexpr engine::Vector3 ChestHeight{0.0f, 1.2f, 0.0f};

// Counts as on while nothing has been saved yet.
bool musicSwitchOn() {
    return engine::SaveStore::getBool("BgMusicPlay", true);
}

} // namespace

// Subscribes once, so the fighter must be assigned and carry its PlayerMove by now; otherwise the
// marker and hit events never reach this component.
void CameraDemoKeys::start() {
    if (auto* mover = fighter ? fighter->getComponent<PlayerMove>() : nullptr) {
        mover->spaceAction.add(this, &CameraDemoKeys::markTarget);
        mover->enterAction.add(this, &CameraDemoKeys::playHit);
    }
    showStatus();
}

void CameraDemoKeys::update() {
    playSounds();
    // getKeyDown is true only in the frame the key goes down, so holding a key does not repeat its
    // action.
    if (engine::Input::getKeyDown(KeyCode::N) && EffectCtrl::instance && fighter) {
        EffectCtrl::instance->PlaySFX("BloodSplash", fighter->transform()->position() + ChestHeight,
                                      engine::Quaternion::identity());
    }
    if (engine::Input::getKeyDown(KeyCode::C)) {
        publicFun::Instance()->shakeCamera();
    }
    if (engine::Input::getKeyDown(KeyCode::T)) {
        toggleSlowMotion();
    }
    if (engine::Input::getKeyDown(KeyCode::F)) {
        fadeBanner();
    }
    if (engine::Input::getKeyDown(KeyCode::M)) {
        toggleMusic();
    }
}

void CameraDemoKeys::playSounds() {
    if (!MusicCtrl::instance) {
        return;
    }
    // The loop does not stop at the first match, so keys pressed in the same frame each play their
    // sound.
    for (const SoundKey& entry : SoundKeys) {
        if (engine::Input::getKeyDown(entry.key)) {
            MusicCtrl::instance->PlayAudioEffect(entry.sound, entry.volume);
        }
    }
}

// The marker sits on the cell the fighter stands on.
void CameraDemoKeys::markTarget() {
    if (!EffectCtrl::instance || !fighter) {
        return;
    }
    engine::Vector3 at = fighter->transform()->position();
    // Cells are centred on whole coordinates: a fighter at x 2.4, z 3.6 is marked at 2, 4. The
    // height is fixed at 0 whatever the fighter's own is.
    EffectCtrl::instance->PlayArrowSFX({std::round(at.x), 0.0f, std::round(at.z)},
                                       engine::Quaternion::identity());
}

// Each part has its own check, so the sound and the shake still happen when there is no fighter or
// effect controller.
void CameraDemoKeys::playHit() {
    if (EffectCtrl::instance && fighter) {
        EffectCtrl::instance->PlaySFX("BloodSplash", fighter->transform()->position() + ChestHeight,
                                      engine::Quaternion::identity());
    }
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect("hit", 1.0f);
    }
    publicFun::Instance()->shakeCamera();
}

void CameraDemoKeys::toggleMusic() {
    if (!MusicCtrl::instance) {
        return;
    }
    // The new state is the opposite of the saved one, not of a field here, so a change saved
    // elsewhere is respected. showStatus reads the store again and must run after the switch is
    // set.
    bool play = !musicSwitchOn();
    MusicCtrl::instance->isBgMusicPlay(play);
    if (play) {
        MusicCtrl::instance->PlayBGaudio();
    } else {
        MusicCtrl::instance->StopBGaudio();
    }
    showStatus();
}

void CameraDemoKeys::toggleSlowMotion() {
    slowMotion = !slowMotion;
    // Switching off sets the scale to 1 and does not bring back whatever scale was in force
    // before.
    publicFun::Instance()->MTimeScale(slowMotion ? SlowMotionScale : 1.0f);
    showStatus();
}

void CameraDemoKeys::fadeBanner() {
    if (!banner) {
        return;
    }
    // Set on each press, so the fade shows this wording whatever the banner held before.
    banner->setText("Your turn");
    publicFun::Instance()->FadeEffect(banner->gameObject());
}

void CameraDemoKeys::showStatus() {
    if (!status) {
        return;
    }
    status->setText(std::string("Time scale ") + (slowMotion ? "0.2 (shakes off)" : "1") + "    Music " +
                    (musicSwitchOn() ? "on" : "off"));
}

} // namespace scenes::cameraDemo
