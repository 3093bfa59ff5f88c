#pragma once

#include "engine/scene/GameObject.h"
#include "tools/recorder/RecordStateList.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Records how the direct children of a root move and replays it. While a replay runs, the
// root's own behaviour components are switched off; when every child has finished, each is put
// back in the state it had when recording began and the callback runs.
//
// Made with std::make_shared. A recorder that goes away stops its recording or replay and
// switches the root's behaviours back on; clearing it stops the entries it drops.
class Recorder : public std::enable_shared_from_this<Recorder> {
public:
    using Entry = std::pair<engine::Ref<engine::GameObject>, std::shared_ptr<RecordStateList>>;

    std::vector<Entry> records; // one per direct child of the root, in child order
    engine::Ref<engine::GameObject> root;
    // The recorders of the current recording.
    static inline std::vector<std::shared_ptr<Recorder>> allRecords;

    explicit Recorder(engine::GameObject* go);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Clear();
    void StartRecord();
    void Stop();
    // Replays every child at `spd` times real time; `cb` runs once all have finished and been
    // reset. A root without children (or whose children are all gone) finishes at once.
    void Play(float spd, std::function<void()> cb);

    // Starts recording every root of `objs`, replacing the current recording. Without a
    // SupportBehavior in the scene it records nothing and says so in the error log.
    static void Record(const std::vector<engine::GameObject*>& objs);
    static void StopRecord();
    // Replays the current recording; `cb` runs once, after the last root has finished, and the
    // recording is then cleared. With nothing recorded `cb` runs at once.
    static void ReplayRecord(float spd, std::function<void()> cb);

private:
    void releaseEntries();
    void switchOffBehaviours();
    void switchOnBehaviours();
    void finishPlayback(const std::function<void()>& cb);

    std::vector<engine::Ref<engine::Component>> switchedOff;
};
