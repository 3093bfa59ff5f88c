#pragma once

#include "engine/scene/Resources.h"

#include <filesystem>

namespace assets {

// Where the build put the generated WAV files: the build tree's "assets/AudioCilp".
std::filesystem::path soundClipDirectory();

// Registers every generated clip found in `directory` as the resource "AudioCilp/<name>", each
// decoded on first use. A missing file is reported once on stderr and left out, so the sound of
// that name does nothing.
void addSoundClips(engine::ResourceStore& resources,
                   const std::filesystem::path& directory = soundClipDirectory());

} // namespace assets
