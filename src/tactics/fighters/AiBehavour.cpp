// Placeholder definitions: replaced by the real implementation.
#include "tactics/fighters/AiBehavour.h"

void AiBehavour::start() {}
void AiBehavour::AiBehaviour2(Player*) {}
engine::Routine AiBehavour::waitToAction(aiState, engine::Ref<Grid>, GridList, float) { co_return; }
void AiBehavour::AiState(aiState, Grid*) {}
void AiBehavour::AiAttack(Grid*) {}
void AiBehavour::AiMove(Grid*) {}
engine::Routine AiBehavour::IEendAction(aiState, float) { co_return; }
void AiBehavour::endBehaviour(float) {}
