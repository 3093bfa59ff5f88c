/*
 * Moves a play head over a timeline and hands each step to one player per track, together with the
 * object bound to that track's stream name. play() builds the players and registers with
 * TimelineSystem, which then drives tick(); stop() undoes both. Passes over the players run under
 * a depth counter, so a stop requested inside one waits for its end. Since the play may be over
 * when a pass returns, play() and the loop branch check the state again.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/timeline/TimelineSystem.h"

#include <cmath>

namespace engine {

PlayableDirector::HookScope::~HookScope() {
    // Only the outermost scope acts, since a hook may call pause() or resume() and so nest a
    // second pass. The request is cleared first so that it cannot carry over into a later play.
    if (--director_.hookDepth_ == 0 && director_.stopRequested_) {
        director_.stopRequested_ = false;
        director_.stop();
    }
}

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Component(other), asset_(other.asset_), bindings_(other.bindings_), wrapMode_(other.wrapMode_),
      updateMode_(other.updateMode_) {}

void PlayableDirector::setPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (asset == asset_) {
        return;
    }
    // From inside a hook this stop is deferred, so the old timeline finishes the current pass from
    // playing_ while asset_ already names the new one.
    stop();
    asset_ = std::move(asset);
}

double PlayableDirector::duration() const {
    const std::shared_ptr<const TimelineAsset>& asset = playing_ ? playing_ : asset_;
    return asset ? asset->duration() : 0.0;
}

double PlayableDirector::clockNow() const {
    const Clock& clock = Clock::active();
    return updateMode_ == DirectorUpdateMode::UnscaledGameTime ? clock.unscaledTime() : clock.time();
}

template <class Step> void PlayableDirector::forEachPlayer(Step step) {
    // Keeps players_ and playing_ in place during the walk; without it a hook's stop() would empty
    // both under the loop. The scope's destructor may run that stop on the way out.
    HookScope scope(*this);
    const std::vector<std::unique_ptr<TimelineTrack>>& tracks = playing_->tracks();
    for (std::size_t i = 0; i < players_.size(); ++i) {
        step(*players_[i], getGenericBinding(tracks[i]->streamName()));
    }
}

void PlayableDirector::play() {
    if (state_ == PlayState::Paused) {
        resume();
        return;
    }
    if (state_ == PlayState::Playing) {
        return;
    }
    if (!asset_ || !enabled() || !gameObject()->activeInHierarchy()) {
        Diagnostics::warning("the cut-scene player on \"" + name() +
                             "\" cannot play: " + (asset_ ? "it is inactive" : "it has no timeline"));
        return;
    }
    playing_ = asset_;
    state_ = PlayState::Playing;
    time_ = 0.0;
    lastClock_ = clockNow();
    for (const auto& track : playing_->tracks()) {
        players_.push_back(track->makePlayer());
    }
    TimelineSystem::current().add(*this);
    Trace::record("timeline_played", {{"object", name()}, {"timeline", playing_->name()}});
    forEachPlayer([this](TrackPlayer& player, Object* binding) { player.start(*this, binding); });
    // A start step may have paused or stopped the play, and after a stop playing_ can be null.
    if (state_ == PlayState::Playing) {
        // A zero-length timeline is already at its end, so a clip from 0 to 0 counts as inside.
        evaluate({0.0, 0.0, true, playing_->duration() <= 0.0});
    }
}

void PlayableDirector::pause() {
    if (state_ != PlayState::Playing) {
        return;
    }
    state_ = PlayState::Paused;
    forEachPlayer([this](TrackPlayer& player, Object* binding) { player.pause(*this, binding); });
}

void PlayableDirector::resume() {
    if (state_ != PlayState::Paused) {
        return;
    }
    state_ = PlayState::Playing;
    // Takes a new clock reading, so a pause from 20 to 35 seconds does not add 15 seconds to the
    // play head.
    lastClock_ = clockNow();
    forEachPlayer([this](TrackPlayer& player, Object* binding) { player.resume(*this, binding); });
}

void PlayableDirector::stop() {
    if (state_ == PlayState::Stopped) {
        return;
    }
    if (hookDepth_ > 0) {
        stopRequested_ = true;
        return;
    }
    state_ = PlayState::Stopped;
    time_ = 0.0;
    TimelineSystem::current().remove(*this);
    Trace::record("timeline_stopped", {{"object", name()}, {"timeline", playing_->name()}});
    // The stop steps run on the finished play's own players, so one of them may start a new play.
    std::vector<std::unique_ptr<TrackPlayer>> players = std::move(players_);
    // Keeps the tracks alive for the stop steps even if the director held the last reference.
    std::shared_ptr<const TimelineAsset> asset = std::move(playing_);
    players_.clear();
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i]->stop(*this, getGenericBinding(asset->tracks()[i]->streamName()));
    }
}

void PlayableDirector::evaluate(const TrackSpan& span) {
    forEachPlayer([&](TrackPlayer& player, Object* binding) { player.evaluate(*this, binding, span); });
}

void PlayableDirector::tick() {
    if (state_ != PlayState::Playing) {
        return;
    }
    double now = clockNow();
    double delta = now - lastClock_;
    lastClock_ = now;
    if (delta <= 0.0) {
        return;
    }
    double from = time_;
    double end = duration();
    time_ += delta;
    if (time_ < end) {
        evaluate({from, time_, false, false});
        return;
    }
    if (wrapMode_ == DirectorWrapMode::Loop && end > 0.0) {
        // With a length of 10, a head at 9.5 and a step of 1, this gives 0.5: the tracks see 9.5
        // to 10, then 0 to 0.5. A step longer than the timeline still gives just these two
        // evaluations. The check for a positive length avoids a remainder by zero.
        double wrapped = std::fmod(time_, end);
        time_ = end;
        evaluate({from, end, false, false});
        if (state_ == PlayState::Playing) {
            time_ = wrapped;
            evaluate({0.0, wrapped, true, false});
        }
        return;
    }
    time_ = end;
    evaluate({from, end, false, true});
    stop();
}

void PlayableDirector::setGenericBinding(std::string_view streamName, Object* object) {
    // Overwriting keeps one entry per name, so the first match in getGenericBinding() is the only
    // one.
    for (Binding& binding : bindings_) {
        if (binding.streamName == streamName) {
            binding.object = object;
            return;
        }
    }
    bindings_.push_back({std::string(streamName), object});
}

Object* PlayableDirector::getGenericBinding(std::string_view streamName) const {
    for (const Binding& binding : bindings_) {
        if (binding.streamName == streamName) {
            return binding.object.get();
        }
    }
    return nullptr;
}

std::vector<PlayableOutput> PlayableDirector::outputs() const {
    return asset_ ? asset_->outputs() : std::vector<PlayableOutput>{};
}

void PlayableDirector::onDisable() {
    stop();
}

} // namespace engine
