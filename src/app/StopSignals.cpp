#include "app/StopSignals.h"

#include "engine/Runtime.h"
#include "engine/platform/Application.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

} // namespace

void quitOnStopSignals(engine::Runtime& runtime) {
    struct sigaction action {};
    action.sa_handler = requestStop;
    // Back to the default at once: a second signal ends a run that no longer reaches its frames.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction inherited {};
        sigaction(signal, nullptr, &inherited);
        // A signal ignored by whoever started the game (a shell's background job) stays ignored.
        if (inherited.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
    runtime.addFrameHook(engine::FramePhase::EndOfFrame, [] {
        if (stopRequested) {
            engine::Application::quit();
        }
    });
}

} // namespace app
