// Placeholder definitions: replaced by the real implementation.
#include "core/GameStart.h"

void GameStart::Initialize() {}
void GameStart::start() {}
void GameStart::update() {}
engine::Routine GameStart::loadingRoutine() { co_return; }
