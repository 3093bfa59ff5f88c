/*
 * Answers each frame with the same fixed step, reading no clock and ignoring the runtime.
 */
#include "backend/headless/HeadlessBackend.h"

namespace backend {

bool HeadlessBackend::pumpEvents(engine::Runtime&) { return true; }

double HeadlessBackend::nextFrameDelta(engine::Runtime&) { return step_; }

void HeadlessBackend::draw(engine::Runtime&) {}

} // namespace backend
