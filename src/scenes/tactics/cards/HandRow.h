#pragma once

class CardsCtrl;

namespace engine {
class Transform;
}

namespace scenes::tactics {

// The hand row along the bottom of an overlay canvas: the container of the card widgets with its
// grid layout, the draw and discard pile counters, and a deck controller wired to them. Call it
// while the level scene is being built, so the controller's creation step sees its fields.
// `scale` sizes the row and the counters: cards are 200 x 260 pixels at 1, which suits tall
// phone screens; a short landscape screen wants less so the board's near cells stay in view.
CardsCtrl* buildHandRow(engine::Transform* canvas, float scale = 1.0f);

} // namespace scenes::tactics
