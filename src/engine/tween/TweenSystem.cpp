/*
 * Runs tweens as records that interpolate between two values and write the result to a transform,
 * a fadable or a callback. start() queues a record in starting_, advance() moves queued records
 * into records_ and steps them, and finish() marks a record dead for a later sweep. Callbacks may
 * start or kill tweens midway, so callers hold serials instead of pointers, and kill() looks its
 * record up again after applying the end value.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/tween/Fadable.h"

#include <algorithm>

namespace engine {

TweenSystem::TweenSystem(const Clock& clock) : clock_(clock) {}

std::uint64_t TweenSystem::start(Definition definition) {
    Record record;
    record.serial = nextSerial_++;
    record.definition = std::move(definition);
    std::uint64_t serial = record.serial;
    starting_.push_back(std::move(record));
    return serial;
}

// Both lists stay sorted by serial, because serials only grow and records are appended and erased
// without reordering; the binary search depends on that. A finished record that is not yet swept
// counts as not found.
TweenSystem::Record* TweenSystem::find(std::uint64_t serial) {
    for (std::vector<Record>* list : {&records_, &starting_}) {
        auto found = std::lower_bound(list->begin(), list->end(), serial,
                                      [](const Record& r, std::uint64_t s) { return r.serial < s; });
        if (found != list->end() && found->serial == serial) {
            return found->alive ? &*found : nullptr;
        }
    }
    return nullptr;
}

const TweenSystem::Record* TweenSystem::find(std::uint64_t serial) const {
    return const_cast<TweenSystem*>(this)->find(serial);
}

bool TweenSystem::targetAlive(const Record& record) const {
    Object* target = Object::resolve(record.definition.target);
    return target != nullptr;
}

// Runs at the tween's first step rather than in start(), so the tween begins from where the target
// is by then. It overwrites from for each kind except Value, which keeps the caller's.
void TweenSystem::captureStart(Record& record) {
    Definition& definition = record.definition;
    auto* transform = dynamic_cast<Transform*>(Object::resolve(definition.target));
    switch (definition.kind) {
    case Kind::Move:
        definition.from = transform->position();
        break;
    case Kind::LocalMove:
        definition.from = transform->localPosition();
        break;
    case Kind::Scale:
        definition.from = transform->localScale();
        break;
    case Kind::Fade:
        definition.from = {definition.fadable->alpha(), 0.0f, 0.0f};
        break;
    case Kind::Value:
        break;
    }
    record.started = true;
}

// The lerp is unclamped so that an ease can overshoot: from 0 to 10, an eased value of 1.1 gives
// 11. Fade and Value use only the x component.
void TweenSystem::apply(Record& record, float eased) {
    Definition& definition = record.definition;
    Vector3 current = Vector3::lerpUnclamped(definition.from, definition.to, eased);
    switch (definition.kind) {
    case Kind::Move:
        static_cast<Transform*>(Object::resolve(definition.target))->setPosition(current);
        break;
    case Kind::LocalMove:
        static_cast<Transform*>(Object::resolve(definition.target))->setLocalPosition(current);
        break;
    case Kind::Scale:
        static_cast<Transform*>(Object::resolve(definition.target))->setLocalScale(current);
        break;
    case Kind::Fade:
        definition.fadable->setAlpha(current.x);
        break;
    case Kind::Value:
        if (definition.onValue) {
            definition.onValue(current.x);
        }
        break;
    }
}

void TweenSystem::finish(Record& record, bool runCompletion) {
    // Cleared before the callback runs, so find() no longer returns this record and a kill from
    // inside the callback leaves it alone.
    record.alive = false;
    hasDead_ = true;
    if (runCompletion && record.onComplete) {
        // Moved to a local because the callback may start a tween, and growth of starting_ would
        // relocate a record still queued there.
        std::function<void()> callback = std::move(record.onComplete);
        callback();
    }
}

void TweenSystem::advance() {
    for (Record& record : starting_) {
        records_.push_back(std::move(record));
    }
    starting_.clear();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        if (!record.alive) {
            continue;
        }
        if (!targetAlive(record)) {
            finish(record, false);
            continue;
        }
        if (!record.started) {
            captureStart(record);
        }
        record.elapsed += record.unscaled ? clock_.unscaledDeltaTime() : clock_.deltaTime();
        // With a duration of 2 and 0.5 elapsed, t is 0.25; a zero duration gives 1, so the tween
        // ends on its first step. At 1 the ease is bypassed, whatever its curve would return
        // there.
        float t = record.definition.duration > 0.0f ? std::min(record.elapsed / record.definition.duration, 1.0f) : 1.0f;
        apply(record, t >= 1.0f ? 1.0f : evaluateEase(record.ease, t));
        if (t >= 1.0f) {
            finish(record, true);
        }
    }
    // Erased only after the loop, because earlier removal would shift the records under the index
    // and reference in use.
    if (hasDead_) {
        std::erase_if(records_, [](const Record& r) { return !r.alive; });
        hasDead_ = false;
    }
}

int TweenSystem::kill(ObjectId target, bool complete) {
    // Serials are collected first because completing a tween can run callbacks that change both
    // lists. The returned count covers the matches found here, even if a callback ends one before
    // its turn.
    std::vector<std::uint64_t> serials;
    for (const std::vector<Record>* list : {&records_, &starting_}) {
        for (const Record& record : *list) {
            if (record.alive && record.definition.target == target) {
                serials.push_back(record.serial);
            }
        }
    }
    for (std::uint64_t serial : serials) {
        kill(serial, complete);
    }
    return static_cast<int>(serials.size());
}

void TweenSystem::kill(std::uint64_t serial, bool complete) {
    Record* record = find(serial);
    if (!record) {
        return;
    }
    if (complete && targetAlive(*record)) {
        if (!record->started) {
            captureStart(*record);
        }
        apply(*record, 1.0f);
        // onValue may have killed this tween, or started others and so reallocated starting_; the
        // old pointer can't be reused.
        record = find(serial);
        if (!record) {
            return;
        }
    }
    finish(*record, complete);
}

bool TweenSystem::isActive(std::uint64_t serial) const { return find(serial) != nullptr; }

void TweenSystem::setOnComplete(std::uint64_t serial, std::function<void()> callback) {
    if (Record* record = find(serial)) {
        record->onComplete = std::move(callback);
    }
}

void TweenSystem::setEase(std::uint64_t serial, Ease ease) {
    if (Record* record = find(serial)) {
        record->ease = ease;
    }
}

void TweenSystem::setUnscaled(std::uint64_t serial, bool unscaled) {
    if (Record* record = find(serial)) {
        record->unscaled = unscaled;
    }
}

std::size_t TweenSystem::activeCount() const {
    auto alive = [](const Record& r) { return r.alive; };
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), alive) +
                                    std::count_if(starting_.begin(), starting_.end(), alive));
}

} // namespace engine
