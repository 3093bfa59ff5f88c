#pragma once

#include "engine/scene/Component.h"

#include <string_view>

// For UI buttons: loads another scene.
class LoadExamples : public engine::Component {
public:
    void LoadExample(std::string_view level);
};
