#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

// One effect player of the sound pool.
class MusicItem : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
};

// Background music with a saved on/off switch, and one-shot sounds by name from a pool of players
// that only grows.
class MusicCtrl : public engine::Component {
public:
    static inline engine::Ref<MusicCtrl> instance;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> _soundDictionary;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::Ref<MusicItem>> items;
    engine::Ref<engine::AudioSource> bgAudioSource;
    bool isBgPlay = true;

    void awake() override;
    void start() override;

    void PlayBGaudio();
    void PlayBGaudio(const std::string& audioName);
    void StopBGaudio();
    void PauseBGaudio();
    void isBgMusicPlay(bool play);
    void PlayAudioEffect(const std::string& audioEffectName, float volume);
    void PlayAudioEffect(const std::string& audioEffectName, float delayTime, float volume);

private:
    engine::AudioSource* freePlayer();
    engine::Routine playAfter(std::string audioEffectName, float delayTime, float volume);
};
