/*
 * Keeps the active clone scopes as a stack linked through previous_, and answers the static calls
 * from the innermost one. An original must be mapped by reserveFor before queueReservedId can find
 * its id; the Object constructor then takes that id from the queue.
 */
#include "engine/scene/CloneScope.h"

namespace engine {
namespace {
CloneScope* activeScope = nullptr;
} // namespace

CloneScope::CloneScope() : previous_(activeScope) { activeScope = this; }

CloneScope::~CloneScope() {
    // Ids still queued here were taken by no constructor, so their slots go back for reuse.
    for (ObjectId unused : queued_) {
        detail::releaseReservedId(unused);
    }
    activeScope = previous_;
}

void CloneScope::reserveFor(ObjectId original) { mapping_[original] = detail::reserveObjectId(); }

void CloneScope::queueReservedId(ObjectId original) {
    auto found = mapping_.find(original);
    if (found != mapping_.end()) {
        queued_.push_back(found->second);
    }
}

ObjectId CloneScope::remap(ObjectId id) {
    if (activeScope == nullptr) {
        return id;
    }
    auto found = activeScope->mapping_.find(id);
    return found != activeScope->mapping_.end() ? found->second : id;
}

ObjectId CloneScope::takeReservedId() {
    if (activeScope == nullptr || activeScope->queued_.empty()) {
        return {};
    }
    ObjectId id = activeScope->queued_.front();
    activeScope->queued_.pop_front();
    return id;
}

} // namespace engine
