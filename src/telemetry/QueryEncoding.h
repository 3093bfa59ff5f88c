#pragma once

#include <string>
#include <string_view>

// A query key or value as it may stand in a URL: letters, digits and "-._~" stay as they are,
// every other byte becomes %XX, so a value cannot add pairs of its own or end the query.
std::string encodeQueryComponent(std::string_view text);
