#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Moves an SQLite file and its journal files aside under a time-stamped name beside it
// ("save.sqlite3.corrupt-20250131T120000Z"), so a fresh store can take its place and nothing
// is deleted. Returns the new name of the file, or an empty path with `problem` set.
std::filesystem::path moveStoreAside(const std::filesystem::path& file, std::string& problem);

} // namespace engine
