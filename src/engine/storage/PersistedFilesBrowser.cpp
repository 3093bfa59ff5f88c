#include "engine/storage/PersistedFiles.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

// One copy to IndexedDB at a time; a request during a copy marks one more. A failed copy is
// said on the console, and the next write tries again.
// clang-format off: the body is JavaScript.
EM_JS(void, syncDataDirectoryToBrowser, (), {
    const state = Module.brawlPersist || (Module.brawlPersist = {running: false, again: false});
    if (state.running) {
        state.again = true;
        return;
    }
    const copy = () => {
        state.running = true;
        state.again = false;
        FS.syncfs(false, (error) => {
            state.running = false;
            if (error) {
                console.error('brawl: cannot keep the saves in the browser: ' + error);
            }
            if (state.again) {
                copy();
            } else if (Module.onDataPersisted) {
                Module.onDataPersisted();
            }
        });
    };
    copy();
});
// clang-format on

} // namespace

void persistDataFiles() {
    syncDataDirectoryToBrowser();
}

} // namespace engine
