#include "tactics/presentation/FighterLabel.h"

#include "engine/ui/Text.h"
#include "tactics/fighters/Player.h"

std::string fighterName(const Player& fighter) {
    return fighter.ai ? "ENEMY " + std::to_string(fighter.id) : "YOU";
}

// After initInfo, which the round controller calls as it places the fighter.
void FighterLabel::start() {
    if (auto* fighter = getComponent<Player>(); fighter && nameText) {
        nameText->setText(fighterName(*fighter));
    }
}
