#include "engine/platform/Application.h"

#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <vector>

using namespace engine;

namespace {

class FocusLog : public Component {
public:
    void changed(bool focused) { heard.push_back(focused); }
    std::vector<bool> heard;
};

class ApplicationFocus : public testing_support::RuntimeFixture {};

} // namespace

TEST_F(ApplicationFocus, EachChangeIsToldAtOnceAndOnlyOnce) {
    EXPECT_TRUE(Application::isFocused());
    auto* log = GameObject::create("Log")->addComponent<FocusLog>();
    Application::focusChanged().add(log, &FocusLog::changed);
    Application::setFocused(false);
    Application::setFocused(false);
    EXPECT_FALSE(Application::isFocused());
    Application::setFocused(true);
    EXPECT_EQ(log->heard, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationFocus, AFullScreenChoiceIsKeptAndEachChangeToldOnce) {
    EXPECT_FALSE(Screen::fullScreen());
    auto* log = GameObject::create("Log")->addComponent<FocusLog>();
    Screen::fullScreenChanged().add(log, &FocusLog::changed);
    Screen::setFullScreen(true);
    Screen::setFullScreen(true);
    EXPECT_TRUE(Screen::fullScreen());
    Screen::setFullScreen(false);
    EXPECT_EQ(log->heard, (std::vector<bool>{true, false}));
}
