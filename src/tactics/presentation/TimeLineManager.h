#pragma once

#include "engine/scene/Component.h"

// Names the object whose animation the cut-scenes drive; it has no behaviour.
class TimeLineManager : public engine::Component {};
