// Placeholder definitions: replaced by the real implementation.
#include "tactics/fighters/Player.h"

void Player::start() {}
void Player::lateUpdate() {}
void Player::initInfo(int, int, int, int, bool) {}
void Player::initGrid(Grid*) {}
void Player::updateGrid(Grid*) {}
void Player::setHp(int) {}
void Player::addHp(int) {}
void Player::reduceHp(int) {}
void Player::updateHpUI() {}
void Player::showHp() {}
void Player::hideHp() {}
void Player::CostCurAP(int) {}
void Player::animState(const std::string&) {}
void Player::died(float, float) {}
engine::Routine Player::waitToDied(float, float) { co_return; }
void Player::cardResponse(CardRef, Grid*) {}
mDirection Player::getDirection(const Grid&) const { return {}; }
void Player::perFrontKick(Grid*) {}
void Player::Front_Kick1(Grid*) {}
void Player::perPush(Grid*) {}
void Player::Push1(Grid*) {}
void Player::beHitAnim(const std::string&, Player*) {}
engine::Routine Player::waitToAnimHit(std::string, float) { co_return; }
engine::Routine Player::playBloodSFX(engine::Ref<Player>, float) { co_return; }
engine::Routine Player::waitToPlayGrabHeadAudio(float) { co_return; }
void Player::checkHp(float) {}
void Player::faceTowards(const Grid&) {}
void Player::strike(const std::string&, Player*) {}
void Player::knockBack(Grid*, engine::Ref<Grid>&, bool) {}
void Player::applyKnockBack(Grid*, const engine::Ref<Grid>&) {}
engine::Routine Player::refreshHpAfter(engine::Ref<Player>, float) { co_return; }
engine::Routine Player::afterDelay(float, engine::Ref<Grid>, bool) { co_return; }
