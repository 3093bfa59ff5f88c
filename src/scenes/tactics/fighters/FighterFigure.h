#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The body of a fighter: a figure of primitive shapes about 1.8 units tall, standing with its
// feet on its object's origin and facing +z. Each limb hangs from a joint object, so turning the
// joint swings the limb; the animation clips key these joints by path.
namespace scenes::tactics::figure {

inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Hips = "Body/Hips";
inline constexpr std::string_view Torso = "Body/Hips/Torso";
inline constexpr std::string_view Head = "Body/Hips/Torso/Head";
inline constexpr std::string_view ArmL = "Body/Hips/Torso/ArmL";
inline constexpr std::string_view ArmR = "Body/Hips/Torso/ArmR";
inline constexpr std::string_view ForearmL = "Body/Hips/Torso/ArmL/ForearmL";
inline constexpr std::string_view ForearmR = "Body/Hips/Torso/ArmR/ForearmR";
inline constexpr std::string_view HandL = "Body/Hips/Torso/ArmL/ForearmL/HandL";
inline constexpr std::string_view HandR = "Body/Hips/Torso/ArmR/ForearmR/HandR";
inline constexpr std::string_view LegL = "Body/Hips/LegL";
inline constexpr std::string_view LegR = "Body/Hips/LegR";
inline constexpr std::string_view ShinL = "Body/Hips/LegL/ShinL";
inline constexpr std::string_view ShinR = "Body/Hips/LegR/ShinR";
inline constexpr std::string_view FootL = "Body/Hips/LegL/ShinL/FootL";
inline constexpr std::string_view FootR = "Body/Hips/LegR/ShinR/FootR";

struct Colors {
    engine::Color outfit;
    engine::Color trim; // belt and the band across the face, which shows where the fighter looks
    engine::Color skin;
    engine::Color legs;
};

// A root object named `name` carrying the whole body under "Body".
engine::GameObject* buildFigure(const std::string& name, const Colors& colors);

} // namespace scenes::tactics::figure
