// Any bytes as a store file: opening it never crashes, and whatever the file held, the store
// that results takes a value and gives it back in the next run, unless it said it could not.
#include "engine/storage/KeyValueStore.h"

#include "FuzzDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path directory = makeFuzzDirectory("brawl-fuzz-store");
    const std::filesystem::path file = directory / "save.sqlite3";
    emptyDirectory(directory);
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
