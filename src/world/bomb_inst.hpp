#pragma once
#include "world/enemy_attack.hpp"

namespace tt {

// The electric bomb: a missile that always hurts magically and leaves a stunning burst (ElectricBombExp).
class BombInst : public ComponentOf<BombInst, Missile> {
  TT_COMPONENT(BombInst)

  void onTriggerStay(Collider2D& other) override { touch(other); }
  void onCollisionStay(Collider2D& other) override { touch(other); }
  bool touch(Collider2D& other);
};

}  // namespace tt
