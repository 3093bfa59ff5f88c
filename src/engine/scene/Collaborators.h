#pragma once

#include "engine/scene/Object.h"

#include <initializer_list>
#include <string_view>

namespace engine {

class Component;

// One thing a component cannot work without: the name the error line gives it, and whether it
// is there.
struct Required {
    template <class T>
    Required(std::string_view name, const Ref<T>& handle) : name(name), present(static_cast<bool>(handle)) {}

    std::string_view name;
    bool present;
};

// Checked once, as the component starts, so that later code may reach its collaborators
// without testing each time. When any is missing, one line names the component, its object
// and every missing collaborator, and the program stops: a scene built without them is a
// fault of its code, better stopped where it shows than crashed somewhere later.
void requireCollaborators(const Component& owner, std::initializer_list<Required> needed);

} // namespace engine
