/*
 * Schedules its own object's destruction at start, after `delay`.
 */
#include "tools/AutoDestroy.h"

#include "engine/scene/Instantiate.h"

void AutoDestroy::start() { engine::destroy(gameObject(), delay); }
