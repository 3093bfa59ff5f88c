#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parses a whole text as JSON into `value`. On failure returns false and says why; `value` is
// then unchanged. Include <nlohmann/json.hpp> only where the value is read.
bool parseJson(std::string_view text, nlohmann::json& value, std::string* error);

} // namespace engine
