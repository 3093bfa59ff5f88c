#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace scenes {

// A demo scene's own account of a headless run: the one line brawl prints when the run ends.
class DemoReport : public engine::Component {
public:
    virtual std::string summary(std::int64_t frames) const = 0;
};

// The report of the scene on screen, or null when it has none.
const DemoReport* findDemoReport();

} // namespace scenes
