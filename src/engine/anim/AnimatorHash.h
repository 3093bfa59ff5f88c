#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The 32-bit FNV-1a hash of a name's bytes, read as a signed integer: the short-name hash of
// animator states and parameters. Equal names always give equal hashes, on every machine.
constexpr int animatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace engine
