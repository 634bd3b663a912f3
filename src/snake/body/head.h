// What any dragon's head can do and wear, in an arena or out of one.
#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace ravlo {

inline constexpr std::string_view IdleClip = "SnakeIdle";
inline constexpr std::string_view BiteClip = "Snake_Boss";

// Bites, unless the head's present animation has yet to play through once.
void Bite(engine::Animator& head);

// Where effects sit on a head.
inline constexpr engine::Vec3 SpeedEffectOffset{0, 0, 4};
inline constexpr engine::Vec3 ShieldEffectOffset{0, 4, 0};

// The leader's crown rides this far above the top of the head's present look, so that horns, locks and the tier's
// ornaments stay in sight beneath it, whatever the skin and tier.
inline constexpr float CrownClearance = 0.15f;
// Where the crown sits on a head that shows `look`.
engine::Vec3 CrownPlace(const engine::Object* look);
// The level label above a head leaves room for a crown this high; a crown that rides higher lifts the label with it.
inline constexpr float CrownRoomUnderLabel = 3.47f;

// A copy of `original` as a child of `wearer`, at that offset, with the wearer's scale and rotation.
engine::Object& AttachCopy(const engine::Object& original, engine::Object& wearer, engine::Vec3 offset);

}  // namespace ravlo
