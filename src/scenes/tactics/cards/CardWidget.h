#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Prefab.h"

namespace scenes::tactics {

struct CardPictures;

// The size of a card widget, which the hand row's cells match.
inline constexpr engine::Vector2 CardWidgetSize{200.0f, 260.0f};

// The card widget template. Its root carries CardGo and the fade group; the face below it takes
// the touches (cardBtnEvent) and carries the pictures and labels, so the whole card follows the
// finger while the root keeps its slot in the hand row.
engine::Prefab cardWidgetTemplate(const CardPictures& pictures);

} // namespace scenes::tactics
