#pragma once

class CardsCtrl;

namespace engine {
class Transform;
}

namespace scenes::tactics {

// The hand row along the bottom of an overlay canvas: the container of the card widgets with its
// grid layout, the draw and discard pile counters, and a deck controller wired to them. Call it
// while the level scene is being built, so the controller's creation step sees its fields.
CardsCtrl* buildHandRow(engine::Transform* canvas);

} // namespace scenes::tactics
