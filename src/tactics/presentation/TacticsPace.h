#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The player's pace settings in a tactics level, followed as they change: the game speed (the
// clock runs faster, the games' own slow motion aside) and whether the close-ups after the
// player's blows play. While a slow-motion clip plays, `skipHint` tells how to skip it. The speed
// goes back to normal with the level.
class TacticsPace : public engine::Component {
public:
    engine::Ref<engine::GameObject> skipHint;

    void update() override;
    void onDestroy() override;
};
