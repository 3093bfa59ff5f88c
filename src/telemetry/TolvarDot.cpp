// Placeholder definitions: replaced by the real implementation.
#include "telemetry/TolvarDot.h"

TolvarDot* TolvarDot::Instance() { return {}; }
void TolvarDot::init() {}
void TolvarDot::start() {}
std::int32_t TolvarDot::getEventID(mEventEnum) const { return {}; }
bool TolvarDot::getFirstEnterGame() { return {}; }
bool TolvarDot::getFirstEnterGame1() { return {}; }
bool TolvarDot::getfirstGameTime_1() { return {}; }
bool TolvarDot::getfirstGameTime_2() { return {}; }
bool TolvarDot::getfirstGameTime_3() { return {}; }
bool TolvarDot::getfirstGameTime_4() { return {}; }
bool TolvarDot::getfirstGameLevel_1() { return {}; }
bool TolvarDot::getfirstCard() { return {}; }
bool TolvarDot::getfirstGameOver() { return {}; }
void TolvarDot::setFirstEnterGame(bool) {}
void TolvarDot::setFirstEnterGame1(bool) {}
void TolvarDot::setfirstGameTime_1(bool) {}
void TolvarDot::setfirstGameTime_2(bool) {}
void TolvarDot::setfirstGameTime_3(bool) {}
void TolvarDot::setfirstGameTime_4(bool) {}
void TolvarDot::setfirstGameLevel_1(bool) {}
void TolvarDot::setfirstCard(bool) {}
void TolvarDot::setfirstGameOver(bool) {}
void TolvarDot::clearAll() {}
engine::Routine TolvarDot::gameTime(float, std::function<void(bool)>) { co_return; }
void TolvarDot::report(mEventEnum) {}
void VexaKitHelper::LogEvent(const std::string&, bool) {}
bool VexaKitHelper::HasEvent(const std::string&) { return {}; }
void VexaKitHelper::LogEvent(const std::string&, const std::map<std::string, std::string>&, bool) {}
