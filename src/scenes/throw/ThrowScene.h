#pragma once

namespace scenes::throwing {

// "Game5": the throwing game. Press on the ground to aim, drag sideways to bend the throw,
// release to throw; knock every target down before the throws run out.
void buildGame5Scene();

} // namespace scenes::throwing
