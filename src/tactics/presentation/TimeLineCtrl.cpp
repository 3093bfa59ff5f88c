// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/TimeLineCtrl.h"

void TimeLineCtrl::awake() {}
void TimeLineCtrl::Play(std::vector<std::string>) {}
void TimeLineCtrl::Play1(const std::string&, const Card&) {}
void TimeLineCtrl::AddClip(const std::vector<std::string>&) {}
void TimeLineCtrl::playJumpKickClip(engine::Animator*) {}
void TimeLineCtrl::addPlayableReference() {}
void TimeLineCtrl::startClip(engine::PlayableDirector*) {}
engine::Routine TimeLineCtrl::playFinish(engine::Ref<engine::PlayableDirector>) { co_return; }
engine::Routine TimeLineCtrl::playFinish1(engine::Ref<engine::PlayableDirector>) { co_return; }
void TimeLineCtrl::hideHud() {}
void TimeLineCtrl::restoreHud() {}
