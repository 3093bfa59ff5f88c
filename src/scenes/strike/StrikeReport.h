#pragma once

#include "scenes/DemoReport.h"

namespace scenes::strike {

// The line a headless run of a strike scene ends with: the fights the computer played and how
// the one on screen stands.
class StrikeReport : public DemoReport {
public:
    std::string summary(std::int64_t frames) const override;
};

} // namespace scenes::strike
