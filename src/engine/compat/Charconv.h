#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

// std::to_chars and std::from_chars for every arithmetic type. The browser build's C++ library
// (libc++ 13) has them for integers only; for floating point it gets the same contract here
// from the C library: the shortest text that reads back as the same value, and a whole-word read
// without leading space or sign.
namespace engine::compat {

#if defined(__cpp_lib_to_chars)
using std::from_chars;
using std::to_chars;
#else
using std::from_chars;
using std::to_chars;

template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
std::to_chars_result to_chars(char* first, char* last, T value) {
    char buffer[64];
    int length = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buffer, nullptr)) == value) {
            break;
        }
    }
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::copy(buffer, buffer + length, first);
    return {first + length, std::errc{}};
}

template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
std::from_chars_result from_chars(const char* first, const char* last, T& value) {
    std::string text(first, last);
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) {
        return {first, std::errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    value = static_cast<T>(read);
    return {stop, std::errc{}};
}
#endif

} // namespace engine::compat
