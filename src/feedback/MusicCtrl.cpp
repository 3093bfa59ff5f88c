/*
 * Plays background music on the first audio source of its own object and sound effects on a pool
 * of separate players. Both find their clips by name in a dictionary that awake fills, so nothing
 * can be played by name before it has run. An unknown name is ignored.
 */
#include "feedback/MusicCtrl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/storage/SaveStore.h"

namespace {

constexpr const char* ClipFolder = "AudioCilp";
constexpr const char* BgMusicKey = "BgMusicPlay";

// An item without a living audio source is never free, so the pool search passes over it.
bool isFree(const engine::Ref<MusicItem>& item) {
    engine::AudioSource* source = item ? item->audioSource.get() : nullptr;
    return source && (!source->clip() || !source->isPlaying());
}

} // namespace

void MusicCtrl::awake() {
    instance = this;
    _soundDictionary.clear();
    for (const std::shared_ptr<engine::AudioClip>& clip :
         engine::Resources::loadAll<engine::AudioClip>(ClipFolder)) {
        // Of two clips with the same name, the later one loaded wins.
        _soundDictionary[clip->name()] = clip;
    }
    audioSources.clear();
    for (engine::AudioSource* source : gameObject()->getComponents<engine::AudioSource>()) {
        audioSources.emplace_back(source);
    }
    bgAudioSource = audioSources.empty() ? nullptr : audioSources.front().get();
    // Music is on until a choice has been saved.
    isBgPlay = engine::SaveStore::hasKey(BgMusicKey) ? engine::SaveStore::getBool(BgMusicKey) : true;
}

// After every creation step of the scene, so the music starts with the scene's start-up.
void MusicCtrl::start() {
    if (isBgPlay) {
        PlayBGaudio();
    }
}

void MusicCtrl::PlayBGaudio() {
    if (bgAudioSource && bgAudioSource->clip()) {
        bgAudioSource->play();
    }
}

void MusicCtrl::PlayBGaudio(const std::string& audioName) {
    auto found = _soundDictionary.find(audioName);
    if (found == _soundDictionary.end() || !bgAudioSource) {
        return;
    }
    bgAudioSource->setClip(found->second);
    bgAudioSource->play();
}

void MusicCtrl::StopBGaudio() {
    if (bgAudioSource && bgAudioSource->isPlaying()) {
        bgAudioSource->stop();
    }
}

void MusicCtrl::PauseBGaudio() {
    if (bgAudioSource && bgAudioSource->isPlaying()) {
        bgAudioSource->pause();
    }
}

// Only saves the choice, which awake reads; isBgPlay and music already playing stay as they are.
void MusicCtrl::isBgMusicPlay(bool play) {
    engine::SaveStore::setBool(BgMusicKey, play);
}

void MusicCtrl::PlayAudioEffect(const std::string& audioEffectName, float volume) {
    auto found = _soundDictionary.find(audioEffectName);
    if (found == _soundDictionary.end()) {
        return;
    }
    engine::AudioSource* player = freePlayer();
    if (!player) {
        return;
    }
    player->setClip(found->second);
    player->setVolume(volume);
    player->play();
}

// With three arguments the second is the delay, not the volume as in the two-argument form.
void MusicCtrl::PlayAudioEffect(const std::string& audioEffectName, float delayTime, float volume) {
    startRoutine(playAfter(audioEffectName, delayTime, volume));
}

// Takes the name by value: the routine resumes after the caller's string may be gone.
engine::Routine MusicCtrl::playAfter(std::string audioEffectName, float delayTime, float volume) {
    co_await engine::wait(delayTime);
    PlayAudioEffect(audioEffectName, volume);
}

// The first silent player of the pool, or a new copy of the first item: the pool only grows.
engine::AudioSource* MusicCtrl::freePlayer() {
    for (const engine::Ref<MusicItem>& item : items) {
        if (isFree(item)) {
            return item->audioSource.get();
        }
    }
    if (items.empty() || !items.front()) {
        engine::Diagnostics::error("MusicCtrl has no MusicItem to copy for another sound player");
        return nullptr;
    }
    // Reached only when no player is free: with two items both playing, a third sound makes a
    // third item, which later sounds reuse.
    MusicItem* copy = engine::instantiate(*items.front().get(), transform());
    items.emplace_back(copy);
    return copy->audioSource.get();
}
