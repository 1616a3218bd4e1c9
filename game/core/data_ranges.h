#pragma once
// What the game's designer numbers may be, for the ranges several tables share.
#include "engine/core/number_range.h"

namespace game::ranges {

// A walk clip's speed (1 plays it as drawn).
inline constexpr engine::NumberRange kWalkSpeed = engine::range::Between(0, 10);
// A body's gravity scale, as the bodies' own field allows it.
inline constexpr engine::NumberRange kGravityScale = engine::range::Between(-100, 100);
// An aiming or striking ray's length, world units: beyond the field is nonsense.
inline constexpr engine::NumberRange kReach = engine::range::Above(0, 200);
// Seconds between two swings or shots.
inline constexpr engine::NumberRange kPace = engine::range::Above(0, 60);
// How far a worn or held piece sits from its body part, world units: within a fighter's height.
inline constexpr engine::NumberRange kPieceOffset = engine::range::Between(-10, 10);

}  // namespace game::ranges
