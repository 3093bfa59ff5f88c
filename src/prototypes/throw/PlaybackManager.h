#pragma once

#include "engine/scene/Object.h"
#include "prototypes/throw/PlaybackUnit.h"

#include <optional>
#include <utility>
#include <vector>

namespace ThrowBullet::PlayBack {

// Keeps one snapshot per registered unit: LogState replaces every snapshot with the unit's
// current state, PlayBack puts every unit back into its snapshot. A unit without a snapshot yet
// (none was logged since it registered) is left as it is.
class PlaybackManager : public engine::Object {
public:
    static inline engine::Ref<PlaybackManager> instance;
    // The run's instance, made on first use.
    static PlaybackManager* Instance();

    // In registration order, so a playback touches the units in the same order on every run.
    std::vector<std::pair<engine::Ref<PlaybackUnit>, std::optional<UnitState>>> states;

    // A unit is added once; adding it again changes nothing.
    void AddPlaybackUnit(PlaybackUnit* unit);
    void RemovePlaybackUnit(PlaybackUnit* unit);
    void LogState();
    void PlayBack();
};

} // namespace ThrowBullet::PlayBack
