#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh directory under the temporary directory for a fuzz target's files, made once per
// process and left for the system to clear (a fuzzer ends by being stopped).
inline std::filesystem::path makeFuzzDirectory(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        std::abort();
    }
    return pattern;
}

// Removes everything in `directory`, which stays.
inline void emptyDirectory(const std::filesystem::path& directory) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::filesystem::remove_all(entry.path());
    }
}
