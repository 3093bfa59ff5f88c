#pragma once

#include "engine/platform/Backend.h"

namespace backend {

// No window and no output: the clock advances by a fixed step per frame, so a run with the same
// seed and input is the same run.
class HeadlessBackend final : public engine::Backend {
public:
    static constexpr double DefaultStep = 1.0 / 60.0;

    explicit HeadlessBackend(double step = DefaultStep) : step_(step) {}

    bool pumpEvents(engine::Runtime& runtime) override;
    double nextFrameDelta(engine::Runtime& runtime) override;
    void draw(engine::Runtime& runtime) override;

private:
    double step_;
};

} // namespace backend
