#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "tools/recorder/SampleMap.h"

#include <functional>
#include <memory>

class SupportCallback;

// The samples of one recorded object and their replay. Recording takes the object's world
// position, world rotation and local scale at every physics step, keyed by game time since
// recording began; replay runs in real time at a chosen speed, blending between samples, and
// ends in the state the object had when recording began.
//
// Made with std::make_shared: it registers itself with the scene's SupportBehavior, which holds
// it while it records or plays.
class RecordStateList : public std::enable_shared_from_this<RecordStateList> {
public:
    SampleMap<engine::Vector3> pos;
    SampleMap<engine::Quaternion> rot;
    SampleMap<engine::Vector3> scale;
    bool isDispose = false;
    engine::Ref<engine::GameObject> go;
    float startRecordTime = 0.0f; // game time
    float startPlayTime = 0.0f;   // real time
    float playSpd = 1.0f;
    bool stoped = false;
    std::function<void()> endCb;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot;
    engine::Vector3 lastScale = engine::Vector3::one();

    explicit RecordStateList(engine::GameObject* g);

    // Remembers the recording-start state, takes the first sample (key 0) and samples at every
    // physics step from now on. Throws std::logic_error without a SupportBehavior in the scene.
    void Start();
    void Record();
    void Stop();
    // Stops recording if needed and replays from the first sample at `spd` times real time;
    // `playEndCb` runs once, when the replay has run past the last sample. Throws
    // std::logic_error without a SupportBehavior in the scene.
    void Play(std::function<void()> playEndCb, float spd);
    // One frame of replay.
    void PlayPreframe();
    void Reset();
    void Dispose();

    // The sample at `t`, blended between its neighbours. At or past the last sample (or with a
    // single one) `cb` runs and the recording-start value comes back; without samples that value
    // comes back and `cb` does not run.
    engine::Vector3 GetPosBetween(float t, const SampleMap<engine::Vector3>& dic,
                                  const std::function<void()>& cb) const;
    engine::Quaternion GetRotBetween(float t, const SampleMap<engine::Quaternion>& dic,
                                     const std::function<void()>& cb) const;

private:
    SupportCallback recordStep();
    SupportCallback playStep();
    // Ends the replay once: leaves the per-frame list and calls endCb.
    void finishPlayback();

    bool playbackFinished = true;
};
