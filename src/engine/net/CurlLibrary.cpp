/*
 * Opens libcurl at run time and fills a table of function pointers from it, so the program does
 * not need the library in order to start. The first call to CurlLibrary::load does the work and
 * keeps the outcome in a static; later calls return the same table or the same failure. A table is
 * handed out only when all symbols were found and the global initialisation succeeded.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The name of libcurl's ABI: it has not changed since 2006.
constexpr const char* LibraryName = "libcurl.so.4";

struct Loaded {
    CurlLibrary library{};
    std::string problem;
    bool ok = false;
};

// The pointer type is deduced from the field being filled, so that field's signature must match
// libcurl's own. Only the first missing symbol is recorded in `problem`.
template <class Function>
bool find(void* handle, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function && problem.empty()) {
        problem = std::string(LibraryName) + " has no " + name;
    }
    return function != nullptr;
}

Loaded load() {
    Loaded loaded;
    // Never closed: the program keeps it to its end once it has needed it.
    void* handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loaded.problem = std::string("cannot load ") + LibraryName + ": " + dlerror();
        return loaded;
    }
    CurlLibrary& l = loaded.library;
    std::string& p = loaded.problem;
    CURLcode (*globalInit)(long) = nullptr;
    bool all = true;
    // find stands to the left of && so that it still runs after an earlier lookup has failed.
    all = find(handle, "curl_global_init", globalInit, p) && all;
    all = find(handle, "curl_easy_init", l.easyInit, p) && all;
    all = find(handle, "curl_easy_setopt", l.easySetopt, p) && all;
    all = find(handle, "curl_easy_getinfo", l.easyGetinfo, p) && all;
    all = find(handle, "curl_easy_cleanup", l.easyCleanup, p) && all;
    all = find(handle, "curl_easy_strerror", l.easyStrerror, p) && all;
    all = find(handle, "curl_multi_init", l.multiInit, p) && all;
    all = find(handle, "curl_multi_add_handle", l.multiAddHandle, p) && all;
    all = find(handle, "curl_multi_remove_handle", l.multiRemoveHandle, p) && all;
    all = find(handle, "curl_multi_perform", l.multiPerform, p) && all;
    all = find(handle, "curl_multi_poll", l.multiPoll, p) && all;
    all = find(handle, "curl_multi_wakeup", l.multiWakeup, p) && all;
    all = find(handle, "curl_multi_info_read", l.multiInfoRead, p) && all;
    all = find(handle, "curl_multi_cleanup", l.multiCleanup, p) && all;
    all = find(handle, "curl_multi_setopt", l.multiSetopt, p) && all;
    all = find(handle, "curl_multi_strerror", l.multiStrerror, p) && all;
    all = find(handle, "curl_slist_append", l.slistAppend, p) && all;
    all = find(handle, "curl_slist_free_all", l.slistFreeAll, p) && all;
    if (!all) {
        return loaded;
    }
    // libcurl wants its global set-up before other use, so this runs before the table can reach a
    // caller.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.problem = "cannot initialise libcurl";
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

} // namespace

const CurlLibrary* CurlLibrary::load(std::string* why) {
    // Initialising a local static is thread-safe and happens once, so a failed load is not tried
    // again in this run.
    static const Loaded loaded = engine::load();
    if (!loaded.ok) {
        if (why) {
            *why = loaded.problem;
        }
        return nullptr;
    }
    return &loaded.library;
}

} // namespace engine
