/*
 * Brings up each screen in turn at four window sizes and checks that its texts and buttons lie
 * inside the window and do not cover one another. A row's function drives the fixture until its
 * screen is up and returns the root object to judge. The walk below that root turns what is
 * visible into named rectangles, and the test compares these with the window and with each other.
 * All rows run one after another in the same fixture, with the window size set before the first of
 * them opens.
 */
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/SettingUI.h"
#include "scenes/menu/PauseMenu.h"
#include "scenes/tactics/levels/LevelFixture.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "tactics/presentation/TipUICtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;

// A missing object is recorded as a failure with its name, but the function still returns, so a
// caller can get null. The test asserts on the root it receives for that reason.
GameObject* found(const char* name) {
    GameObject* object = GameObject::find(name);
    EXPECT_TRUE(object) << name;
    return object;
}

// Opens the screens of every game as a player reaches them.
class Screens : public testing_support::LevelFixture {
public:
    using LevelFixture::step;

    GameObject* openScene(const char* scene) {
        runtime().scenes().load(scene);
        step(2);
        return found("Canvas");
    }

    // A tactics level in the player's turn, the opening cut short.
    GameObject* openTacticsLevel(int level) {
        openLevel(level);
        // The opening is stopped before the round is set by hand, so the level stands in the
        // player's round without the opening being played through.
        TimeLineCtrl::instance->playable_StartGame->stop();
        game->SetCurRound(roundEnum::player);
        step(60);
        return found("Canvas");
    }

    GameObject* openTacticsResult(bool win) {
        openTacticsLevel(1);
        GameoverUICtrl::instance->show(win, 0.0f);
        // The same flag picks the result screen and the timeline, so the two agree: true plays
        // "EndGame_WIN", false "EndGame_LOSE".
        TimeLineCtrl::instance->Play({win ? "EndGame_WIN" : "EndGame_LOSE"});
        step(120);
        return found("GameOverUI");
    }

    // A strike fight in "Game3" with its result screen faded in.
    GameObject* openStrikeResult(bool win) {
        openScene("Game3");
        Kelvane4::GameoverUICtrl::instance->show(win, 0.0f);
        step(30);
        return found("GameOverUI");
    }

protected:
    void useWindow(int width, int height) {
        runtime().application().screenWidth = width;
        runtime().application().screenHeight = height;
    }
};

// A screen as a player sees it: `show` opens its scene and brings it up, and returns the object
// whose texts and buttons must all fit the window without overlapping. The texts and buttons
// under a `block` (the fanned-out hand, say) count as the block's one rectangle.
struct ScreenCase {
    std::string name;
    std::function<GameObject*(Screens&)> show;
    // Names must equal the object names exactly. Most rows leave this out and get an empty set, so
    // their texts and buttons are judged one by one.
    std::set<std::string> blocks = {};
};

// Every screen of every game; a new screen is one more row.
const std::vector<ScreenCase>& screens() {
    // Built on the first call and then shared by every window size. The order of the rows is the
    // order in which the screens open.
    static const std::vector<ScreenCase> all = {
        {"Loading", [](Screens& s) { return s.openScene("Loading"); }},
        {"Launcher", [](Screens& s) { return s.openScene("Launcher"); }},
        {"TacticsHud4x4", [](Screens& s) { return s.openTacticsLevel(1); }, {"CardsContent"}},
        {"TacticsHud6x6",
         [](Screens& s) {
             GameObject* canvas = s.openTacticsLevel(2);
             TipUICtrl::instance->show("Not enough momentum！");
             s.step();
             // The canvas is returned rather than the tip, so the tip is judged together with the
             // HUD around it.
             return canvas;
         },
         {"CardsContent"}},
        {"TacticsWin", [](Screens& s) { return s.openTacticsResult(true); }},
        {"TacticsLose", [](Screens& s) { return s.openTacticsResult(false); }},
        {"TacticsSettings",
         [](Screens& s) {
             s.openTacticsLevel(1);
             SettingUI::instance->show();
             s.step();
             return found("SettingsPanel");
         }},
        {"TacticsEndTurnQuestion",
         [](Screens& s) {
             s.openTacticsLevel(1);
             // Nothing else in this row asks for the question, so the call does more than answer:
             // it must come before the step and the lookup.
             EXPECT_TRUE(EndTurnCheck::instance->holdsTheTurn());
             s.step();
             return found("EndTurnQuestion");
         }},
        {"TacticsCloseUp",
         [](Screens& s) {
             s.openTacticsLevel(2);
             TimeLineCtrl::instance->Play1("Hit", Card(4, CardEnum::Front_Kick, CardType::attack, "Front Kick", 1, 6));
             s.step(2);
             // The walk leaves out inactive objects, so a hint that stayed off would drop out of
             // the layout check unnoticed without this line.
             EXPECT_TRUE(found("SkipHint")->activeSelf());
             return found("Canvas");
         }},
        {"StrikeHud",
         [](Screens& s) {
             GameObject* canvas = s.openScene("Game2");
             Kelvane4::GameUICtrl::instance->showRecordUI();
             return canvas;
         }},
        {"StrikeHudWithStick", [](Screens& s) { return s.openScene("Game4"); }},
        {"StrikeWin", [](Screens& s) { return s.openStrikeResult(true); }},
        {"StrikeLose", [](Screens& s) { return s.openStrikeResult(false); }},
        {"PauseMenu",
         [](Screens& s) {
             s.openTacticsLevel(1);
             GameObject::find("PauseMenu")->getComponent<scenes::PauseMenu>()->open();
             s.step();
             return found("PausePanel");
         }},
        {"PauseSettings",
         [](Screens& s) {
             s.openScene("Launcher");
             GameObject::find("PauseMenu")->getComponent<scenes::PauseMenu>()->settings();
             s.step();
             return found("PauseSettings");
         }},
        {"PausedOverlay",
         [](Screens& s) {
             s.openScene("Launcher");
             // Focus stays off after this row. It is the last one, so no other screen in the list
             // opens without focus.
             engine::Application::setFocused(false);
             return found("PausedOverlay");
         }},
    };
    return all;
}

struct Placed {
    std::string name;
    Rect rect;
};

// Climbs from the object to the root, and one group at zero alpha anywhere on the way is enough. A
// group at 1 below a group at 0 is still hidden, while a group at 0.2 counts as visible.
bool hiddenByGroups(const GameObject& object) {
    for (const engine::Transform* t = object.transform(); t; t = t->parent()) {
        for (const engine::CanvasGroup* group : t->gameObject()->getComponents<engine::CanvasGroup>()) {
            if (group->alpha() <= 0.0f) {
                return true;
            }
        }
    }
    return false;
}

Rect screenRectOf(const GameObject& object) {
    // The cast is unchecked, so the object must have a RectTransform.
    return static_cast<const engine::RectTransform*>(object.transform())->screenRect();
}

// The texts with something to show and the buttons under `node`; a button's own label is part
// of the button.
void collect(const GameObject& node, const std::set<std::string>& blocks, std::vector<Placed>& out) {
    // A hidden node ends the walk for its whole subtree. If the root itself is hidden, nothing is
    // collected and the test fails for want of a rectangle.
    if (!node.activeInHierarchy() || hiddenByGroups(node)) {
        return;
    }
    // Tested before buttons and texts, so that a block hides everything below it behind its single
    // rectangle.
    if (blocks.contains(node.name())) {
        out.push_back({node.name(), screenRectOf(node)});
        return;
    }
    if (node.getComponent<engine::Button>()) {
        out.push_back({node.name(), screenRectOf(node)});
        // Going on to the children would report the label as overlapping its own button.
        return;
    }
    // There is no return here, so children of a text are still visited and compared with it.
    if (const auto* text = node.getComponent<engine::Text>(); text && !text->text().empty()) {
        out.push_back({node.name(), screenRectOf(node)});
    }
    for (const engine::Transform* child : node.transform()->children()) {
        collect(*child->gameObject(), blocks, out);
    }
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float Slack = 0.5f; // rectangles that only touch do not overlap
    // The rectangles must share more than half a unit on both axes. With one ending at x = 100, a
    // neighbour starting at 100 fails 100 < 99.5 and only touches, while one starting at 99 passes
    // and overlaps if the y ranges do too.
    return a.xMin() < b.xMax() - Slack && b.xMin() < a.xMax() - Slack && a.yMin() < b.yMax() - Slack &&
           b.yMin() < a.yMax() - Slack;
}

bool inside(const Rect& r, float width, float height) {
    constexpr float Slack = 0.5f;
    // Here the slack widens the window. At a width of 1280 a right edge at 1280.4 is accepted and
    // one at 1280.6 is not.
    return r.xMin() >= -Slack && r.yMin() >= -Slack && r.xMax() <= width + Slack && r.yMax() <= height + Slack;
}

std::string describe(const Placed& p) {
    // The casts cut off fractions, so 99.9 prints as 99 and a reported rectangle can be almost a
    // unit off.
    return p.name + " (" + std::to_string(static_cast<int>(p.rect.x)) + ", " + std::to_string(static_cast<int>(p.rect.y)) +
           ", " + std::to_string(static_cast<int>(p.rect.width)) + " x " +
           std::to_string(static_cast<int>(p.rect.height)) + ")";
}

struct Window {
    int width;
    int height;
};

// Public inheritance from Screens lets the test pass itself to a row's function.
class ScreenLayout : public Screens, public testing::WithParamInterface<Window> {};

TEST_P(ScreenLayout, TextsAndButtonsFitTheWindowWithoutOverlapping) {
    const auto [width, height] = GetParam();
    useWindow(width, height);
    for (const ScreenCase& screen : screens()) {
        GameObject* root = screen.show(*this);
        // Stops the test for this window size, leaving the remaining screens unopened, whereas the
        // expectations below only record a failure and go on.
        ASSERT_TRUE(root) << screen.name;
        std::vector<Placed> placed;
        collect(*root, screen.blocks, placed);
        // With an empty list the loops below would check nothing and the screen would pass.
        EXPECT_GE(placed.size(), 1u) << screen.name;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(inside(placed[i].rect, float(width), float(height)))
                << screen.name << ": " << describe(placed[i]) << " leaves the window";
            // Starting after i compares each pair once and no rectangle with itself: three give
            // 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                EXPECT_FALSE(overlap(placed[i].rect, placed[j].rect))
                    << screen.name << ": " << describe(placed[i]) << " overlaps " << describe(placed[j]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         testing::Values(Window{1280, 720}, Window{800, 450}, Window{1920, 1080}, Window{720, 1280}),
                         [](const testing::TestParamInfo<Window>& info) {
                             // Gives names such as "1280x720", which hold only the letters and
                             // digits a test name may have.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
