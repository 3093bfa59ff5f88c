#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Names one object for as long as it lives: a slot index paired with the slot's generation, so
// a handle to a destroyed object is detectably stale.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    auto operator<=>(const ObjectId&) const = default;
    // Both halves in one number, for maps and records keyed by object.
    std::uint64_t packed() const { return std::uint64_t{index} << 32 | generation; }
};

// Base of every scene object and component. Each object has its own id from construction to
// destruction; a copy is a new object with a new id.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }

    // The live object with this id, or null once it has been destroyed. Inline: handles are read
    // millions of times a second (a path search reads every cell it passes through one).
    static Object* resolve(ObjectId id);

private:
    ObjectId id_;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool reserved = false;
};
// The slots of every object, published by the registry each time it grows; empty until the
// first object is made, so a handle read before that finds nothing.
struct ObjectTable {
    const ObjectSlot* slots = nullptr;
    std::size_t count = 0;
};
extern constinit ObjectTable objectTable;
} // namespace detail

inline Object* Object::resolve(ObjectId id) {
    const detail::ObjectTable& table = detail::objectTable;
    if (id.index == 0 || id.index >= table.count) {
        return nullptr;
    }
    const detail::ObjectSlot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

namespace detail {
// While an object tree is being copied, handles that point into the original tree are
// redirected to the matching copies.
ObjectId remapDuringClone(ObjectId id);
// Reading through an empty handle is a fault of the code, not of the data: one line names the
// handle's type and the program stops there, in every build, instead of crashing later.
[[noreturn]] void emptyHandleDereferenced(const std::type_info& type);
} // namespace detail

// A weak handle: reads as empty once its object is destroyed, so nothing ever dangles. Test it
// ("if the attacker still exists") before reaching through it: `->` and `*` on an empty handle
// stop the program. T may be incomplete where a handle is declared (a header can name a
// component it only forward-declares); it must be complete where the handle is read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Through Object: a component may have a field of its own called id.
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : id_(other.id()) {}
    Ref(const Ref& other) : id_(detail::remapDuringClone(other.id_)) {}
    Ref& operator=(const Ref& other) {
        id_ = detail::remapDuringClone(other.id_);
        return *this;
    }

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
        return static_cast<T*>(Object::resolve(id_));
    }
    T* operator->() const { return present(); }
    T& operator*() const { return *present(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    // Compared with a pointer (or null) through the conversion to T*.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }

private:
    T* present() const {
        T* object = get();
        if (!object) {
            detail::emptyHandleDereferenced(typeid(T));
        }
        return object;
    }

    ObjectId id_;
};

} // namespace engine
