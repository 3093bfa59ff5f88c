#pragma once

// The desktop zoom of the board cameras: the wheel towards the player widens the main camera's
// view by 2 degrees up to just over 100, away from the player narrows it by 2 down to 30.
void zoomMainCamera(float wheelAxis);
