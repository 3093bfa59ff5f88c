#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The device's unique identifier: a random version-4 UUID made on the first run and kept in the
// data directory, so every later run gives the same one. When it cannot be kept, this run still
// has an id (and one error line says the next run will have another).
class DeviceId {
public:
    static constexpr const char* FileName = "device-id";
    static const std::string& get();
    // The id kept in `directory`, made and kept there when there is none; any number of
    // processes may call it at once and all get the same id. Needs no runtime.
    static std::string loadOrCreate(const std::filesystem::path& directory);
};

// The lower-case text form of a version-4 UUID made from 16 random bytes (the version and
// variant bits are set here).
std::string formatUuid4(std::array<std::uint8_t, 16> randomBytes);
// True for the text form of a version-4 UUID, in either case.
bool isUuid4(std::string_view text);

} // namespace engine
