/*
 * Turns the parse_error that nlohmann's parser throws on malformed text into a false return and an
 * optional message.
 */
#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

bool parseJson(std::string_view text, nlohmann::json& value, std::string* error) {
    try {
        value = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& failure) {
        if (error) {
            *error = failure.what();
        }
        return false;
    }
}

} // namespace engine
