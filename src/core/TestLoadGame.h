#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <utility>

namespace engine {
class Button;
}

// The launcher screen: four buttons, each loading one game scene in the background.
class TestLoadGame : public engine::Component {
public:
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::Button> btn2;
    engine::Ref<engine::Button> btn3;
    engine::Ref<engine::Button> btn4;

    void start() override;
    void onDestroy() override;

    void btn1Click();
    void btn2Click();
    void btn3Click();
    void btn4Click();

private:
    // Each button with its handler, in order.
    std::array<std::pair<engine::Ref<engine::Button>, void (TestLoadGame::*)()>, 4> bindings() const;
};
