#pragma once

#include "engine/render/Debug.h"

#include <vector>

namespace engine {

// The debug lines of one runtime. A line is current while the frame's real time has not passed
// its expiry; each frame, after drawing, the lines whose time is up go.
class DebugLines {
public:
    DebugLines();

    void add(DebugLine line, float duration);
    std::vector<DebugLine> current() const;
    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }
    // Drops the lines that expire at or before `now` (real seconds since start-up).
    void expire(double now);

private:
    struct Timed {
        DebugLine line;
        double expiresAt;
    };
    std::vector<Timed> lines_;
    bool shown_ = true;
};

} // namespace engine
