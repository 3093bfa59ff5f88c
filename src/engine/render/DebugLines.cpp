/*
 * Keeps timed debug lines for the current runtime and answers the static Debug calls through its
 * DebugLines service. Each line is stored with an absolute expiry in real seconds; reading filters
 * by that expiry, and an end-of-frame hook erases what has run out.
 */
#include "engine/render/DebugLines.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

DebugLines::DebugLines() {
    Runtime& runtime = Runtime::current();
    // The hook holds `this`, so the object must stay at one address while the runtime can call it.
    runtime.addFrameHook(FramePhase::EndOfFrame,
                         [this, &runtime] { expire(runtime.clock().unscaledTime()); });
}

void DebugLines::add(DebugLine line, float duration) {
    double now = Runtime::current().clock().unscaledTime();
    // A negative duration counts as 0, giving an expiry equal to now.
    lines_.push_back({line, now + std::max(0.0, static_cast<double>(duration))});
}

std::vector<DebugLine> DebugLines::current() const {
    double now = Runtime::current().clock().unscaledTime();
    std::vector<DebugLine> lines;
    lines.reserve(lines_.size());
    for (const Timed& timed : lines_) {
        // Here an expiry equal to now still counts, while expire() drops it: a line of duration 0
        // is therefore drawn once, then erased at the end of the frame.
        if (timed.expiresAt >= now) {
            lines.push_back(timed.line);
        }
    }
    return lines;
}

void DebugLines::expire(double now) {
    std::erase_if(lines_, [now](const Timed& timed) { return timed.expiresAt <= now; });
}

void Debug::drawLine(Vector3 from, Vector3 to, Color color, float duration) {
    Runtime::current().service<DebugLines>().add({from, to, color}, duration);
}

std::vector<DebugLine> Debug::lines() {
    const DebugLines& lines = Runtime::current().service<DebugLines>();
    return lines.shown() ? lines.current() : std::vector<DebugLine>{};
}

bool Debug::linesShown() { return Runtime::current().service<DebugLines>().shown(); }

void Debug::setLinesShown(bool shown) { Runtime::current().service<DebugLines>().setShown(shown); }

} // namespace engine
