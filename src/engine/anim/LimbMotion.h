#pragma once

#include "engine/anim/RagdollLimbs.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class Transform;

// How each limb of a figure moved over the latest frame it moved in, for a fall to start with.
// A frame keeps only the local poses from the top of the hierarchy down to the limbs, which cost
// nothing to read; their world poses, worked out step by step as a Transform works out its own,
// and the velocities between them are made only when a fall asks for them. Reading the world
// poses every frame instead would make each transform above a limb work out its world matrix
// every frame, which nothing else does in a run that draws nothing.
class LimbMotion {
public:
    struct Velocity {
        Vector3 linear;  // units per second
        Vector3 angular; // radians per second
    };

    // This frame's poses, `seconds` after the last recorded ones. Unless `continuing` (the first
    // frame after a pause in the recording) or when no time passed, the motion of the latest
    // frame it moved in stays as it was.
    void record(const std::array<Transform*, LimbCount>& limbs, float seconds, bool continuing);
    // Each limb's velocity over that frame; zero before there was one, or for a limb missing then.
    std::array<Velocity, LimbCount> velocities() const;

private:
    struct Node {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        int parent = -1; // index in the frame's nodes; -1 for the top of the hierarchy
    };
    // The transforms the limbs hang from, parents before children, and each limb's place among them.
    struct Frame {
        std::vector<Node> nodes;
        std::array<int, LimbCount> limbs{};
    };
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void read(const std::array<Transform*, LimbCount>& limbs, Frame& frame);
    bool sameShapeAsLast(const std::array<Transform*, LimbCount>& limbs);
    void reread(Frame& frame) const;
    int place(const Transform& limb, Frame& frame);
    static std::array<Pose, LimbCount> worldPoses(const Frame& frame);

    Frame last_;
    Frame from_;
    Frame to_;
    Frame reading_;
    float seconds_ = 0.0f;
    std::vector<const Transform*> placed_; // the transforms of the latest frame read, by node
    std::vector<const Transform*> path_;
    std::vector<unsigned char> checked_; // by node of the latest frame: its chain up to the top is unchanged
};

} // namespace engine
