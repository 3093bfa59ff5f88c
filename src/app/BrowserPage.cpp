#include "app/BrowserPage.h"

#include "engine/storage/PersistedFiles.h"

#include <cstdio>
#include <emscripten/emscripten.h>

namespace app {
namespace {

// clang-format off: the body is JavaScript.
EM_JS(void, noteRunEnded, (int exitCode), {
    Module.brawlExitCode = exitCode;
});
// clang-format on

} // namespace

void browserRunEnded(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    noteRunEnded(exitCode);
    // The page hears of the end once this last copy of the saves is in the browser's storage.
    engine::persistDataFiles();
}

} // namespace app
