#pragma once

namespace scenes::throwing {

// The yard the level is played in: the ground, the walls round it and the crates that shelter a
// target, all on the physics layer "Enviroment" (they stop a bullet); the sun; and the main
// camera behind and above the thrower, who stands at the origin facing +z.
void buildArena();

} // namespace scenes::throwing
