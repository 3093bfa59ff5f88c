#pragma once

namespace engine {
class ResourceStore;
}

namespace scenes {

// Fills in, under "AudioCilp", synthesised stand-ins for the game's clips that are not there yet
// ("click", "run", "move", "hit", "bump", "timefreeze" and the music loop "bgm"); clips already
// there are left as they are.
void addStandInClips(engine::ResourceStore& resources);

} // namespace scenes
