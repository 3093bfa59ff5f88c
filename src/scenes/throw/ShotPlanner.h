#pragma once

#include "engine/math/Vector3.h"

#include <vector>

class TrajectoryControl;

namespace scenes::throwing {

// A throw the computer may make: the point to press on the aim plane and the sideways drag,
// both as the trajectory measures them.
struct Shot {
    engine::Vector3 aimPoint;
    float bend = 0.0f; // the drag across the aim; above the trajectory's threshold the path bends
};

// How a throw would go: the living targets the stone would cross before a wall stops it, and how
// near it would pass the middle of the chosen target's chest.
struct Reckoning {
    int targetsHit = 0;
    float miss = 0.0f;
};

// Reckons throws the way the trajectory shapes them: the stone leaves 0.9 units in front of the
// thrower towards the pressed point, follows an arc for the path's length (tangent to the aim,
// bending `bend` radians per unit to the side of the drag), then flies straight on for as long
// again. The flight is swept with the stone's radius among the targets and the walls.
class ShotPlanner {
public:
    ShotPlanner(const TrajectoryControl& trajectory, float stoneRadius);

    Reckoning reckon(const Shot& shot, engine::Vector3 targetSpot) const;
    // The points of the flight, from the throw point to the end of the stone's life.
    std::vector<engine::Vector3> flight(const Shot& shot) const;
    // The aim point `degrees` to the side of the line from the thrower to `spot`, as far away.
    engine::Vector3 aimBeside(engine::Vector3 spot, float degrees) const;
    // The screen pixels to drag sideways for the shot's bend, with the camera as it stands.
    float dragPixels(const Shot& shot) const;

private:
    engine::Vector3 base() const;
    engine::Vector3 aimDirection(const Shot& shot) const;

    const TrajectoryControl& trajectory_;
    float stoneRadius_;
};

} // namespace scenes::throwing
