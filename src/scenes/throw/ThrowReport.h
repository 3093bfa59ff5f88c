#pragma once

#include "scenes/DemoReport.h"

namespace scenes::throwing {

// The line a headless run of "Game5" ends with: the rounds the computer played, when it
// played, and how the level stands (the screen shown, the targets standing, the throws left).
class ThrowReport : public DemoReport {
public:
    std::string summary(std::int64_t frames) const override;
};

} // namespace scenes::throwing
