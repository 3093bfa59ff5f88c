/*
 * Gives every Object an id made of a slot index and a generation, and keeps the table that maps
 * ids to live objects. Construction takes a reserved id if a clone has queued one, or else a free
 * or new slot. Destruction raises the generation and frees the slot, so old ids stop matching when
 * the index is used again.
 */
#include "engine/scene/Object.h"

#include "engine/platform/Log.h"
#include "engine/scene/CloneScope.h"
#include "engine/scene/TypeName.h"

#include <cassert>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

// Objects live on the main thread only, so one process-wide table serves every runtime.
struct Registry {
    std::vector<Slot> slots{Slot{}}; // index 0 is never used: a zero id means "no object"
    std::vector<std::uint32_t> freeSlots;

    // Reuses the most recently freed slot before growing the table. The first new slot has index
    // 1.
    std::uint32_t allocate() {
        if (!freeSlots.empty()) {
            std::uint32_t index = freeSlots.back();
            freeSlots.pop_back();
            return index;
        }
        slots.push_back(Slot{});
        // Growing may move the slots to other memory, so the published pointer and size are
        // renewed each time.
        detail::objectTable = {slots.data(), slots.size()};
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
};

// Built on first use, so objects constructed during static initialisation find it ready.
Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

Object::Object() {
    Registry& r = registry();
    ObjectId pending = CloneScope::takeReservedId();
    std::uint32_t index = pending ? pending.index : r.allocate();
    // The reference is taken after allocate(), which may move the slots.
    Slot& slot = r.slots[index];
    slot.object = this;
    slot.reserved = false;
    id_ = {index, slot.generation};
}

// A copy is an object of its own and gets its own id; nothing is taken from the source.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    Slot& slot = registry().slots[id_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    // If a slot was at generation 3, handles to the old object still say 3 while the next object
    // here gets 4.
    ++slot.generation;
    registry().freeSlots.push_back(id_.index);
}

namespace detail {

// Constant initialisation happens before dynamic initialisers run, so none of them can find the
// table unset or have its contents overwritten later.
constinit ObjectTable objectTable;

ObjectId reserveObjectId() {
    Registry& r = registry();
    std::uint32_t index = r.allocate();
    r.slots[index].reserved = true;
    return {index, r.slots[index].generation};
}

void releaseReservedId(ObjectId id) {
    Registry& r = registry();
    Slot& slot = r.slots[id.index];
    // A constructor that took the id has cleared the reserved mark, so a slot in use is not put on
    // the free list.
    if (slot.reserved && slot.generation == id.generation) {
        slot.reserved = false;
        r.freeSlots.push_back(id.index);
    }
}

ObjectId remapDuringClone(ObjectId id) { return CloneScope::remap(id); }

void emptyHandleDereferenced(const std::type_info& type) {
    Diagnostics::error("a handle to " + typeName(type) +
                       " was dereferenced while empty: its object is gone or was never set");
    std::abort();
}

} // namespace detail
} // namespace engine
