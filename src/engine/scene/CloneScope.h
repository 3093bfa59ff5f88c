#pragma once

#include "engine/scene/Object.h"

#include <deque>
#include <map>

namespace engine {

namespace detail {
ObjectId reserveObjectId();
void releaseReservedId(ObjectId id);
} // namespace detail

// Active while an object tree is copied. Every original object of the tree is mapped to its
// copy's id before any component is copied, so handles between members of the tree are
// redirected to the copies and handles to anything outside the tree stay as they are.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    void map(ObjectId original, ObjectId copy) { mapping_[original] = copy; }
    // Reserves the id that the next constructed object will take, and maps the original to it.
    void reserveFor(ObjectId original);
    // The next object constructed takes this reserved id (the ids are handed out in order).
    void queueReservedId(ObjectId original);

    static ObjectId remap(ObjectId id);
    static ObjectId takeReservedId();

private:
    std::map<ObjectId, ObjectId> mapping_;
    std::deque<ObjectId> queued_;
    CloneScope* previous_;
};

} // namespace engine
