#pragma once

#include "engine/scene/Component.h"

#include <string>

class Player;

namespace engine {
class Text;
}

// Names the fighter over its bar.
class FighterLabel : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;

    void start() override;
};

// "YOU" for the player's fighter, "ENEMY 2" for the enemy with the id 2.
std::string fighterName(const Player& fighter);
