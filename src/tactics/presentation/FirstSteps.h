#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

// Three hints on the first level, one after another at the moments they help: how to play a
// card as the first turn begins, what the enemies' arrows mean once a card has been played, and
// how to end the turn once nothing is left to play. Each is shown once, remembered as a once-only
// record, and goes with its "GOT IT" button or when its moment has passed.
class FirstSteps : public engine::Component {
public:
    static constexpr std::array<std::string_view, 3> Hints{"PlayACard", "EnemyIntents", "EndTheTurn"};
    static constexpr std::array<std::string_view, 3> Texts{
        "Drag a card onto a lit cell to play it, or click the card and then the cell. Keys 1 to 4 "
        "pick a card too.",
        "The arrows show what each enemy will do in its turn. They change as you play.",
        "Nothing left to play? End your turn with END TURN or the E key."};
    static constexpr int FirstLevel = 1;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> gotItBtn;

    // The hint shown now, or -1.
    int showing() const { return showing_; }

    void start() override;
    void update() override;
    void gotIt();

private:
    bool itsMoment(int hint) const;
    bool momentPassed() const;
    void show(int hint);
    void hide();

    int showing_ = -1;
    bool cardPlayed_ = false;
    std::size_t handBefore_ = 0;
};
