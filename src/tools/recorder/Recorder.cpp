#include "tools/recorder/Recorder.h"

#include "engine/Runtime.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "tools/recorder/SupportBehavior.h"

#include <algorithm>

namespace {

// What a replay switches off: the components that act on their own. What draws the root, what
// it collides with, its body and the service that runs the replay itself stay.
bool actsOnItsOwn(const engine::Component& component) {
    return !dynamic_cast<const engine::Transform*>(&component) &&
           !dynamic_cast<const engine::MeshRenderer*>(&component) &&
           !dynamic_cast<const engine::Collider*>(&component) && !dynamic_cast<const engine::Rigidbody*>(&component) &&
           !dynamic_cast<const engine::ParticleSystem*>(&component) &&
           !dynamic_cast<const SupportBehavior*>(&component);
}

} // namespace

Recorder::Recorder(engine::GameObject* go) : root(go) { Clear(); }

Recorder::~Recorder() {
    // At the end of the run the objects went with the runtime.
    if (!engine::Runtime::exists()) {
        return;
    }
    releaseEntries();
    switchOnBehaviours();
}

// An entry still recording or replaying would go on for ever once nobody holds it.
void Recorder::releaseEntries() {
    for (Entry& entry : records) {
        entry.second->Stop();
        entry.second->Dispose();
    }
    records.clear();
}

void Recorder::Clear() {
    releaseEntries();
    if (!root) {
        return;
    }
    for (engine::Transform* child : root->transform()->children()) {
        records.emplace_back(child->gameObject(), std::make_shared<RecordStateList>(child->gameObject()));
    }
}

void Recorder::StartRecord() {
    Clear();
    for (Entry& entry : records) {
        entry.second->Start();
    }
}

void Recorder::Stop() {
    for (Entry& entry : records) {
        entry.second->Stop();
    }
}

void Recorder::Play(float spd, std::function<void()> cb) {
    // Held while the replay starts: an entry that ends at once may end the whole recording.
    std::shared_ptr<Recorder> self = weak_from_this().lock();
    std::erase_if(records, [](const Entry& entry) { return !entry.first; });
    switchOffBehaviours();
    if (records.empty()) {
        finishPlayback(cb);
        return;
    }
    auto finished = std::make_shared<std::size_t>(0);
    std::weak_ptr<Recorder> recorder = weak_from_this();
    auto entryEnded = [recorder, finished, total = records.size(), cb] {
        if (++*finished != total) {
            return;
        }
        if (std::shared_ptr<Recorder> owner = recorder.lock()) {
            owner->finishPlayback(cb);
        }
    };
    std::vector<Entry> playing = records;
    for (Entry& entry : playing) {
        entry.second->Play(entryEnded, spd);
    }
}

void Recorder::finishPlayback(const std::function<void()>& cb) {
    switchOnBehaviours();
    for (Entry& entry : records) {
        entry.second->Reset();
        entry.second->Dispose();
    }
    if (cb) {
        cb();
    }
}

void Recorder::switchOffBehaviours() {
    if (!root) {
        return;
    }
    for (const auto& component : root->components()) {
        if (component->enabled() && !component->isDestroying() && actsOnItsOwn(*component)) {
            component->setEnabled(false);
            switchedOff.emplace_back(component.get());
        }
    }
}

void Recorder::switchOnBehaviours() {
    for (const engine::Ref<engine::Component>& component : switchedOff) {
        if (component) {
            component->setEnabled(true);
        }
    }
    switchedOff.clear();
}

void Recorder::Record(const std::vector<engine::GameObject*>& objs) {
    allRecords.clear();
    if (!SupportBehavior::inst) {
        engine::Log::error("Recorder.Record: no SupportBehavior in the scene, nothing is recorded");
        return;
    }
    for (engine::GameObject* obj : objs) {
        if (!obj) {
            continue;
        }
        auto recorder = std::make_shared<Recorder>(obj);
        allRecords.push_back(recorder);
        recorder->StartRecord();
    }
}

void Recorder::StopRecord() {
    for (const std::shared_ptr<Recorder>& recorder : allRecords) {
        recorder->Stop();
    }
}

void Recorder::ReplayRecord(float spd, std::function<void()> cb) {
    // A copy: the recording is cleared when its last root finishes, which may happen at once.
    std::vector<std::shared_ptr<Recorder>> playing = allRecords;
    if (playing.empty()) {
        if (cb) {
            cb();
        }
        return;
    }
    auto finished = std::make_shared<std::size_t>(0);
    auto rootEnded = [finished, total = playing.size(), cb] {
        if (++*finished != total) {
            return;
        }
        // Cleared before the callback, so a recording the callback starts is kept.
        allRecords.clear();
        if (cb) {
            cb();
        }
    };
    for (const std::shared_ptr<Recorder>& recorder : playing) {
        recorder->Play(spd, rootEnded);
    }
}
