#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Stores `clip` under "folder/<clip name>", so Resources::loadAll<AudioClip>(folder) lists it
// and the path and the clip's own name always agree.
inline void addClipToFolder(ResourceStore& store, std::string_view folder, std::shared_ptr<AudioClip> clip) {
    std::string path = std::string(folder) + "/" + clip->name();
    store.addAsset<AudioClip>(std::move(path), std::move(clip));
}

} // namespace engine
