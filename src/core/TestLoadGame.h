#pragma once

#include "engine/scene/Component.h"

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
};
