/*
 * Passes the value on to the gesture system and keeps no copy.
 */
#include "tools/UICompatibility.h"

#include "engine/input/Gestures.h"

void UICompatibility::SetCompatibility(bool value) { engine::Gestures::setUiCompatibility(value); }
