/*
 * Gets a store file out of the way by renaming it, then its journals, to a free time-stamped name
 * beside it. The main file goes first, so a failure there leaves the whole set in place, while a
 * journal's failure comes after the store has moved. Both return an empty path.
 */
#include "engine/storage/StoreFiles.h"

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

// A stale journal beside a fresh file would be rolled back into it: the journals move too.
constexpr std::array<const char*, 3> JournalSuffixes{"-journal", "-wal", "-shm"};

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".corrupt-" + utcStamp();
    std::filesystem::path candidate = base;
    // Two moves within one second share a stamp, so the second gets "-2"; rename could otherwise
    // replace the earlier copy.
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

} // namespace

std::filesystem::path moveStoreAside(const std::filesystem::path& file, std::string& problem) {
    std::filesystem::path aside = freeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        problem = "cannot move it aside: " + error.message();
        return {};
    }
    for (const char* suffix : JournalSuffixes) {
        std::filesystem::path journal = file.string() + suffix;
        if (!std::filesystem::exists(journal, error)) {
            continue;
        }
        // SQLite finds a journal by its database's name plus the suffix, so the moved file needs
        // its journals renamed to match.
        std::filesystem::rename(journal, aside.string() + suffix, error);
        if (error) {
            problem =
                "moved it to " + aside.string() + " but cannot move its journal aside: " + error.message();
            return {};
        }
    }
    return aside;
}

} // namespace engine
