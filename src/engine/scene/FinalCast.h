#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast to a final class, by comparing types: only T itself is a T. The comparison costs a
// fraction of the cast, which walks the class hierarchy, and the UI and the physics ask it for
// every widget and collider every frame.
template <class T, class From>
T* finalCast(From* object) {
    static_assert(std::is_final_v<std::remove_const_t<T>>, "only for final classes, which have no subclasses");
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

} // namespace engine
