#pragma once
#include "world/enemy_attack.hpp"

namespace tt {

// A rolling wheel: moves along its own right axis, whirs at a fixed period, hurts physically and breaks
// only at the right-hand wall.
class Cogwheel : public ComponentOf<Cogwheel, Missile> {
  TT_COMPONENT(Cogwheel)
  float speed = 0;
  AudioClip pereodicSound;
  float pereodicSoundTimer = 0;
  float pereodicSoundCicle = 0;

  // It rolls along its own right axis at `speed`, over what its body does.
  Vec2 flightVelocity() const override;
  void update() override;
  void onTriggerStay(Collider2D& other) override { touch(other); }
  void onCollisionStay(Collider2D& other) override { touch(other); }
  bool touch(Collider2D& other);
};

}  // namespace tt
