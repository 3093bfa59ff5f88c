#include "backend/SdlModule.h"

#ifdef BRAWL_SDL_MODULE_FILE
#include <dlfcn.h>
#include <filesystem>
#endif

namespace backend {
namespace {

struct Loaded {
    const SdlEntryPoints* entryPoints = nullptr;
    std::string problem;
};

#ifdef BRAWL_SDL_MODULE_FILE

std::filesystem::path besideTheExecutable(const char* fileName) {
    std::error_code ignored;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return executable.parent_path() / fileName;
}

Loaded load() {
    std::filesystem::path file = besideTheExecutable(BRAWL_SDL_MODULE_FILE);
    // Never closed: SDL's threads and atexit handlers may outlive any point to close it at.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        return {nullptr, std::string("cannot load the window and sound module: ") + dlerror()};
    }
    using EntryPoints = const SdlEntryPoints* (*)();
    auto entry = reinterpret_cast<EntryPoints>(dlsym(module, "brawl_sdl_entry_points"));
    if (!entry) {
        return {nullptr, file.string() + " is not brawl's window and sound module"};
    }
    return {entry(), {}};
}

#else

// Built without the module: the backend is linked in.
Loaded load() { return {brawl_sdl_entry_points(), {}}; }

#endif

} // namespace

const SdlEntryPoints* loadSdlModule(std::string* why) {
    static const Loaded loaded = load();
    if (!loaded.entryPoints && why) {
        *why = loaded.problem;
    }
    return loaded.entryPoints;
}

} // namespace backend
