/*
 * Multiplies the rate by the frame time, so the speed does not depend on the frame rate.
 */
#include "tools/Spinner.h"

#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

void Spinner::update() { transform()->rotate(engine::Vector3::up(), spinRate * engine::Time::deltaTime()); }
