#pragma once

#include <filesystem>

namespace app {

// A fresh, empty directory under `under` (the system's temporary files when empty), removed with
// everything in it when this goes. Empty when none could be made (the run then keeps its saves
// in memory).
class ThrowawayDirectory {
public:
    explicit ThrowawayDirectory(const std::filesystem::path& under = {});
    ~ThrowawayDirectory();
    ThrowawayDirectory(const ThrowawayDirectory&) = delete;
    ThrowawayDirectory& operator=(const ThrowawayDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace app
