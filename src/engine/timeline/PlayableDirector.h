#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PlayState { Stopped, Playing, Paused };

enum class DirectorWrapMode {
    None, // stop at the end
    Loop  // start over from the beginning
};

enum class DirectorUpdateMode {
    GameTime,        // scaled time: slow motion stretches the cut-scene
    UnscaledGameTime // real time
};

// Plays a TimelineAsset on the objects bound to its output streams. play() evaluates the start
// at once; afterwards the play head advances at the start of every frame by the frame's time
// (see DirectorUpdateMode) and every track is evaluated there, before the frame's updates. At
// the end the last evaluation lands exactly on the duration and the director stops, unless it
// loops. Stopping runs the tracks' stop steps (custom clips end, activation tracks settle) and
// rewinds the time to 0. A director that is disabled or whose object is deactivated stops.
//
// A custom clip's hook may stop its own director: the stop then happens as soon as the hooks of
// the current evaluation have run.
class PlayableDirector : public Component {
public:
    PlayableDirector() = default;
    // A copy keeps the asset, bindings and modes, and is stopped.
    PlayableDirector(const PlayableDirector& other);

    // Stops a play in progress first.
    void setPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }

    // From the start when stopped; a paused director resumes; a playing one carries on.
    void play();
    void pause();
    void resume();
    void stop();

    PlayState state() const { return state_; }
    // Seconds from the start of the play in progress; 0 when stopped.
    double time() const { return time_; }
    double duration() const;

    DirectorWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void setTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

    // Binds every track whose stream has this name; null unbinds. Tracks read their binding at
    // every evaluation, so a binding may change while the director plays.
    void setGenericBinding(std::string_view streamName, Object* object);
    Object* getGenericBinding(std::string_view streamName) const;
    // The asset's outputs in track order.
    std::vector<PlayableOutput> outputs() const;

    void onDisable() override;

private:
    friend class TimelineSystem;

    struct Binding {
        std::string streamName;
        Ref<Object> object;
    };

    // Counts the hooks running; a stop asked for meanwhile waits until the last one returns.
    class HookScope {
    public:
        explicit HookScope(PlayableDirector& director) : director_(director) { ++director_.hookDepth_; }
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        PlayableDirector& director_;
    };

    double clockNow() const;
    void tick();
    void evaluate(const TrackSpan& span);
    template <class Step> void forEachPlayer(Step step);

    std::shared_ptr<const TimelineAsset> asset_;
    std::shared_ptr<const TimelineAsset> playing_;      // the asset of the play in progress
    std::vector<std::unique_ptr<TrackPlayer>> players_; // parallel to playing_'s tracks
    std::vector<Binding> bindings_;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    double lastClock_ = 0.0;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    int hookDepth_ = 0;
    bool stopRequested_ = false;
};

} // namespace engine
