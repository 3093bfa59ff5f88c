#pragma once

namespace engine {
class Runtime;
}

namespace app {

// SIGINT (Ctrl+C in a terminal) and SIGTERM end the run after the frame in progress, as the
// window's close button does: a headless run still prints its summary, the last try at saving
// is made and the exit code says how it went. A second signal is not waited on: it kills.
void quitOnStopSignals(engine::Runtime& runtime);

} // namespace app
