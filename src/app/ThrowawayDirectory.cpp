/*
 * Makes a uniquely named directory and deletes it with all its contents when the object is
 * destroyed. If none can be made, the path stays empty and the destructor does nothing.
 */
#include "app/ThrowawayDirectory.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace app {

ThrowawayDirectory::ThrowawayDirectory(const std::filesystem::path& under) {
    std::error_code error;
    const std::filesystem::path parent = under.empty() ? std::filesystem::temp_directory_path(error) : under;
    if (error) {
        return;
    }
    std::string pattern = (parent / "brawl-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string.
    if (const char* made = ::mkdtemp(pattern.data())) {
        path_ = made;
    }
}

ThrowawayDirectory::~ThrowawayDirectory() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

} // namespace app
