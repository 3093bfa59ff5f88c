#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One text field of a form.
struct FormField {
    std::string name;
    std::string value;
};

// The body of an "application/x-www-form-urlencoded" form: name=value pairs joined by '&', in
// the order given. Letters, digits and "*-._" stay as they are, a space becomes '+', and every
// other byte becomes %XX.
std::string encodeForm(const std::vector<FormField>& fields);
std::string encodeFormComponent(std::string_view text);

// A query key or value as it may stand in a URL: letters, digits and "-._~" stay as they are and
// every other byte becomes %XX, so a value cannot add pairs of its own or end the query.
std::string encodeQueryComponent(std::string_view text);

} // namespace engine
