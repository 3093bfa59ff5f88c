#include "app/ThrowawayDirectory.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace app {

ThrowawayDirectory::ThrowawayDirectory() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "brawl-XXXXXX").string();
    if (error) {
        return;
    }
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
