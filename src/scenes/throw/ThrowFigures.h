#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The bodies of the throwing level, made of primitive shapes about 1.8 units tall: feet on the
// object's origin, facing +z. Every limb hangs from a joint object below "Body/Hips", so turning
// a joint swings its limb; the animation clips key these joints by path.
namespace scenes::throwing::figure {

inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Hips = "Body/Hips";
inline constexpr std::string_view Torso = "Body/Hips/Torso";
inline constexpr std::string_view Head = "Body/Hips/Torso/Head";
inline constexpr std::string_view ArmL = "Body/Hips/Torso/ArmL";
inline constexpr std::string_view ArmR = "Body/Hips/Torso/ArmR";
inline constexpr std::string_view ForearmL = "Body/Hips/Torso/ArmL/ForearmL";
inline constexpr std::string_view ForearmR = "Body/Hips/Torso/ArmR/ForearmR";
inline constexpr std::string_view HandR = "Body/Hips/Torso/ArmR/ForearmR/HandR";
inline constexpr std::string_view LegL = "Body/Hips/LegL";
inline constexpr std::string_view LegR = "Body/Hips/LegR";
inline constexpr std::string_view ShinL = "Body/Hips/LegL/ShinL";
inline constexpr std::string_view ShinR = "Body/Hips/LegR/ShinR";

struct Palette {
    engine::Color body;
    engine::Color limbs;
    engine::Color skin;
    engine::Color mark; // the band of the thrower, the bullseye of a target
};

// The thrower: a fighter with a headband and a pouch of throwing stones.
engine::GameObject* buildThrower(const std::string& name, const Palette& palette);
// A training dummy with a bullseye on its chest. Each body part carries a collider on the
// physics layer "EnemyRagdoll", so a bullet meets the limb it crosses.
engine::GameObject* buildTarget(const std::string& name, const Palette& palette);

} // namespace scenes::throwing::figure
