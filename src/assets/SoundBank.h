#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>
#include <string_view>

namespace assets {

// The folder of the games' sound clips: resources "AudioCilp/<name>", files "AudioCilp/<name>.wav".
inline constexpr std::string_view SoundFolder = "AudioCilp";
// The looping background music among them.
inline constexpr std::string_view BackgroundMusicName = "bgm";

// Every clip the project makes: "click", "run", "move", "hit", "bump", "timefreeze" and "bgm".
std::span<const std::string_view> soundClipNames();

// Synthesises the named clip (the same samples every time); null for a name not in the list.
std::shared_ptr<engine::AudioClip> synthesizeSound(std::string_view name);

} // namespace assets
