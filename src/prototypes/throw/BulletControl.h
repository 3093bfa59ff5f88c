#pragma once

#include "engine/scene/Component.h"

// Marks an object as a thrown bullet; it has no behaviour of its own.
class BulletControl : public engine::Component {};
