/*
 * Gives static access to the application state of the current runtime. Each call looks that state
 * up again, so nothing is cached here between calls. Most setters only store a value, while those
 * for focus and full screen also raise an event when the value differs.
 */
#include "engine/platform/Application.h"

#include "engine/Runtime.h"

namespace engine {

void Application::setTargetFrameRate(int framesPerSecond) {
    Runtime::current().application().targetFrameRate = framesPerSecond;
}
int Application::targetFrameRate() { return Runtime::current().application().targetFrameRate; }
// Only raises a flag: the caller carries on, and nothing here lowers it again.
void Application::quit() { Runtime::current().application().quitRequested = true; }
bool Application::isQuitting() { return Runtime::current().application().quitRequested; }
const std::filesystem::path& Application::dataDirectory() { return Runtime::current().application().dataDirectory; }
bool Application::dataDirectoryKept() { return Runtime::current().application().dataDirectoryKept; }

bool Application::isFocused() { return Runtime::current().application().focused; }

void Application::setFocused(bool focused) {
    ApplicationState& state = Runtime::current().application();
    if (state.focused != focused) {
        // Stored before the event is raised, so a listener that asks isFocused() already gets the
        // new value.
        state.focused = focused;
        state.focusChanged.raise(focused);
    }
}

Event<bool>& Application::focusChanged() { return Runtime::current().application().focusChanged; }

bool Application::debugKeys() { return Runtime::current().application().debugKeys; }

int Screen::width() { return Runtime::current().application().screenWidth; }
int Screen::height() { return Runtime::current().application().screenHeight; }
void Screen::setCursorVisible(bool visible) { Runtime::current().application().cursorVisible = visible; }
bool Screen::cursorVisible() { return Runtime::current().application().cursorVisible; }
bool Screen::fullScreen() { return Runtime::current().application().fullScreen; }

void Screen::setFullScreen(bool fullScreen) {
    ApplicationState& state = Runtime::current().application();
    // A listener that sets the value it was just told stops here, so the event does not raise
    // itself again.
    if (state.fullScreen != fullScreen) {
        state.fullScreen = fullScreen;
        state.fullScreenChanged.raise(fullScreen);
    }
}

Event<bool>& Screen::fullScreenChanged() { return Runtime::current().application().fullScreenChanged; }

} // namespace engine
