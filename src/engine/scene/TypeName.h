#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type, as written in the code ("engine::Text", "GameCtrl"), for
// diagnostics that name what was missing.
std::string typeName(const std::type_info& type);

} // namespace engine
