#pragma once
#include "platform/core/reflection.hpp"

namespace tt {

// What the physics accepts. The same ranges refuse a bad value set by text (the console, scripts) and
// bound whatever game code assigns directly before it reaches Box2D, which asserts or turns positions into
// NaN on values outside them.
struct PhysicsLimits {
  static constexpr ValueRange kFriction{0, 100};
  static constexpr ValueRange kBounciness{0, 1};
  static constexpr ValueRange kSize{0, 10000};         // box sides and circle radii, in units
  static constexpr ValueRange kOffset{-10000, 10000};  // collider offsets from their object
  static constexpr ValueRange kMass{0.0001f, 1000000};
  static constexpr ValueRange kGravityScale{-100, 100};
  static constexpr ValueRange kDrag{0, 1000};
  static constexpr ValueRange kBodyType{0, 2};
  // Places, velocities, forces and gravity handed to the world: far beyond any level, yet far from the
  // float overflow that a step would turn into NaN.
  static constexpr ValueRange kCoordinate{-1000000, 1000000};
};

}  // namespace tt
