#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Grid;

// Draws a highlighted cell's reach apart by kind, not by colour alone: a move's reach gets a
// fill and a dotted pattern of its own over the highlight, an attack's reach a frame round the
// cell's edge (seen round a fighter standing on it), and the cell a card is aimed at a bright
// frame over its highlight.
class ReachMark : public engine::Component {
public:
    engine::Ref<Grid> cell;
    engine::Ref<engine::GameObject> moveMark;
    engine::Ref<engine::GameObject> attackFrame;
    engine::Ref<engine::GameObject> targetFrame;

    // After the frame's highlight changes.
    void lateUpdate() override;
};
