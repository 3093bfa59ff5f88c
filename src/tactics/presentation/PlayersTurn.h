#pragma once

// Whether the player can act now: the player's turn, the fighter standing, no result shown and
// the player's controls on screen (a cut-scene hides them).
bool playerCanAct();
