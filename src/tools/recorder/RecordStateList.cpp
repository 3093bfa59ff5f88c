/*
 * Samples an object into three maps, one per channel, and plays them back. Start puts Record on
 * SupportBehavior's physics-step list; Play takes it off and puts PlayPreframe on the per-frame
 * list. Each registration holds a shared pointer to this object. The values Start saves in
 * lastPos, lastRot and lastScale are what a lookup past the end returns and what Reset restores. A
 * lookup past the end also leads to finishPlayback, which leaves the list and calls endCb.
 */
#include "tools/recorder/RecordStateList.h"

#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "tools/recorder/SupportBehavior.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using engine::Quaternion;
using engine::Vector3;

SupportBehavior& support(const char* what) {
    if (!SupportBehavior::inst) {
        throw std::logic_error(std::string(what) + " needs a SupportBehavior in the scene");
    }
    return *SupportBehavior::inst.get();
}

// Keys ascend, so the pair around `t` is found by a binary search.
template <class T, class Blend>
T sampleAt(float t, const SampleMap<T>& samples, const std::function<void()>& pastTheEnd, T recordingStart,
           Blend blend) {
    const std::vector<float>& keys = samples.keys();
    const std::vector<T>& values = samples.values();
    if (keys.empty()) {
        return recordingStart;
    }
    if (keys.size() > 1 && t < keys.back()) {
        if (t <= keys.front()) {
            return values.front();
        }
        // The checks above put t strictly between the first and last key, so both indexes are
        // valid. With keys 0, 0.5 and 1 and t = 0.75, next is 2, at is 1 and the blend factor is
        // 0.5.
        auto next = static_cast<std::size_t>(std::upper_bound(keys.begin(), keys.end(), t) - keys.begin());
        std::size_t at = next - 1;
        if (keys[at] == t) {
            return values[at];
        }
        return blend(values[at], values[next], (t - keys[at]) / (keys[next] - keys[at]));
    }
    // The callback may clear the maps, as Recorder's does through Dispose, so no sample is read
    // after it; recordingStart is this function's own copy.
    if (pastTheEnd) {
        pastTheEnd();
    }
    return recordingStart;
}

} // namespace

RecordStateList::RecordStateList(engine::GameObject* g) : go(g) {}

// Each call builds a new callback that equals the registered one by target and function, which is
// how remove finds it. shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the
// object.
SupportCallback RecordStateList::recordStep() { return {shared_from_this(), &RecordStateList::Record}; }

SupportCallback RecordStateList::playStep() { return {shared_from_this(), &RecordStateList::PlayPreframe}; }

void RecordStateList::Start() {
    SupportBehavior& service = support("recording");
    if (go) {
        lastPos = go->transform()->position();
        lastRot = go->transform()->rotation();
        lastScale = go->transform()->localScale();
    }
    startRecordTime = engine::Time::time();
    stoped = false;
    // This adds key 0, and SampleMap::add throws on a repeated key, so starting again on maps that
    // still hold samples fails here.
    Record();
    service.m_onFixedUpdate.remove(recordStep());
    service.m_onFixedUpdate.add(recordStep());
}

void RecordStateList::Record() {
    if (!go) {
        Stop();
        // Makes a later Play end in its first frame.
        isDispose = true;
        return;
    }
    float key = engine::Time::time() - startRecordTime;
    engine::Transform* transform = go->transform();
    pos.add(key, transform->position());
    rot.add(key, transform->rotation());
    scale.add(key, transform->localScale());
}

void RecordStateList::Stop() {
    stoped = true;
    if (SupportBehavior::inst) {
        SupportBehavior::inst->m_onFixedUpdate.remove(recordStep());
    }
}

void RecordStateList::Play(std::function<void()> playEndCb, float spd) {
    SupportBehavior& service = support("replaying");
    if (!stoped) {
        Stop();
    }
    endCb = std::move(playEndCb);
    playSpd = spd;
    startPlayTime = engine::Time::unscaledTime();
    playbackFinished = false;
    // Drops a replay still under way, so a restart is not stepped twice per frame.
    service.m_onUpdate.remove(playStep());
    PlayPreframe();
    // A replay that ended in its first frame is not listed again, so it ends only once.
    if (!playbackFinished) {
        service.m_onUpdate.add(playStep());
    }
}

void RecordStateList::PlayPreframe() {
    try {
        if (isDispose || !go) {
            finishPlayback();
            return;
        }
        // At speed 2, 1.5 real seconds into the replay reads the samples at 3 seconds.
        float t = playSpd * (engine::Time::unscaledTime() - startPlayTime);
        std::function<void()> finisher = [this] { finishPlayback(); };
        // The end callback may remove the object, so it is looked up again after each channel.
        Vector3 position = GetPosBetween(t, pos, finisher);
        if (go) {
            go->transform()->setPosition(position);
        }
        // If the position lookup ended the replay and its callback disposed this entry, the
        // remaining maps are empty and these lookups return the recording-start values.
        Quaternion rotation = GetRotBetween(t, rot, finisher);
        if (go) {
            go->transform()->setRotation(rotation);
        }
        Vector3 localScale = sampleAt(t, scale, finisher, lastScale, Vector3::lerp);
        if (go) {
            go->transform()->setLocalScale(localScale);
        }
    } catch (const std::exception& error) {
        engine::Log::error(std::string("!Error!") + error.what());
    }
}

void RecordStateList::finishPlayback() {
    // All three channels can pass the end in the same frame, and each calls the finisher; the flag
    // lets only the first through.
    if (playbackFinished) {
        return;
    }
    playbackFinished = true;
    if (SupportBehavior::inst) {
        SupportBehavior::inst->m_onUpdate.remove(playStep());
    }
    // Moved out first: the callback is done with once called, and it may hold whoever owns this.
    std::function<void()> callback = std::move(endCb);
    endCb = nullptr;
    if (callback) {
        callback();
    }
}

void RecordStateList::Reset() {
    if (!go) {
        return;
    }
    go->transform()->setPosition(lastPos);
    go->transform()->setRotation(lastRot);
    go->transform()->setLocalScale(lastScale);
}

// Drops a replay without calling endCb. The physics-step registration is left to Stop, which
// Recorder calls first when it releases its entries.
void RecordStateList::Dispose() {
    if (SupportBehavior::inst) {
        SupportBehavior::inst->m_onUpdate.remove(playStep());
    }
    pos.clear();
    rot.clear();
    scale.clear();
    isDispose = true;
}

Vector3 RecordStateList::GetPosBetween(float t, const SampleMap<Vector3>& dic, const std::function<void()>& cb) const {
    return sampleAt(t, dic, cb, lastPos, Vector3::lerp);
}

Quaternion RecordStateList::GetRotBetween(float t, const SampleMap<Quaternion>& dic,
                                          const std::function<void()>& cb) const {
    return sampleAt(t, dic, cb, lastRot, Quaternion::lerp);
}
