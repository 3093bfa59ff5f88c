// Any bytes as a store file: opening it never crashes, and whatever the file held, the store
// that results takes a value and gives it back in the next run, unless it said it could not.
#include "engine/storage/KeyValueStore.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

const std::filesystem::path& directory() {
    static const std::filesystem::path made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brawl-fuzz-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = directory() / "save.sqlite3";
    for (const auto& entry : std::filesystem::directory_iterator(directory())) {
        std::filesystem::remove_all(entry.path());
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bool saved = false;
    {
        engine::KeyValueStore store("save", file);
        store.find("Coin");
        store.setInt("Coin", 510);
        store.deleteKey("SceneLevel");
        saved = store.saveBeforeQuit();
        if (store.find("Coin") != 510) {
            std::abort();
        }
    }
    engine::KeyValueStore reopened("save", file);
    if (saved && (reopened.find("Coin") != 510 || reopened.hasKey("SceneLevel"))) {
        std::abort();
    }
    return 0;
}
