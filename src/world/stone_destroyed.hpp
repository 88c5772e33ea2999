#pragma once
#include "world/enemy_attack.hpp"

namespace tt {

// The general boss missile: hurts the hero once on contact, physically or magically, then breaks into its
// effect; also breaks on the ground, walls and water.
class StoneDestroyed : public ComponentOf<StoneDestroyed, Missile> {
  TT_COMPONENT(StoneDestroyed)
  enum class Type { Physical = 0, Magic = 1 };

  Type DamageType = Type::Physical;

  void onTriggerStay(Collider2D& other) override { touch(other); }
  void onCollisionStay(Collider2D& other) override { touch(other); }
  // One contact report; returns whether the missile broke.
  bool touch(Collider2D& other);
};

}  // namespace tt
