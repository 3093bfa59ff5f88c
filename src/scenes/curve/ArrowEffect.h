#pragma once

#include "engine/scene/Prefab.h"

namespace scenes::curveDemo {

// Seconds an arrow lives; it fades out over that time while its chevrons stream along it.
inline constexpr float ArrowLifeSpan = 2.0f;

// A flat strip of chevrons lying on the ground, pointing along its local x: the Arrow effect
// scrolls its texture and removes it after its life span, and it fades meanwhile.
engine::Prefab arrowTemplate();

} // namespace scenes::curveDemo
