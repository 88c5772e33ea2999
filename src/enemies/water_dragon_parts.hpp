#pragma once
// The water dragon's attack objects: its ray, the wave its dive sends along the pool, and its head, whose
// body collider lunges forward with the bite.
#include "platform/core/game_object.hpp"
#include "world/threat_forecast.hpp"
#include "world/enemy_attack.hpp"

namespace tt {

class WaterDragonController;

// The ray the dragon switches on and off. While a hero part stays in it, one hero hit of StoneDamage and
// its DamageType; then the ray switches itself off, so it hurts at most once each time it is switched on.
// A warrior behind his raised shield takes it on the shield wherever the ray touches him.
class RayWaterDragon : public ComponentOf<RayWaterDragon, EnemyAttack> {
  TT_COMPONENT(RayWaterDragon)
  enum class Type { Physical = 0, Magic = 1 };

  Type DamageType = Type::Magic;

  void onTriggerStay(Collider2D& other) override;
};

// Moves the dive's wave along its own right axis (facing included) at `speed` units per second.
class DiveDamageMove : public ComponentOf<DiveDamageMove, Carrier> {
  TT_COMPONENT(DiveDamageMove)
  float speed = 0;

  void update() override;
  Vec2 carries() const override { return gameObject().right().xy() * speed; }
};

// The bite's reach: the dragon's head is part of its body (a solid collider tagged "Enemy" on a child), and
// during the bite it rears back, then snaps forward and down to `lunge` by the time the jaws close, and
// draws back before the bite ends. It goes out in front first and only then comes down, so a hero pressed
// against the neck stays under it. The hero is hurt by touching it, as by any part of the body. The look
// draws the head along the same path.
class WaterDragonHead : public ComponentOf<WaterDragonHead> {
  TT_COMPONENT(WaterDragonHead)
  ObjRef Dragon;
  Vec2 rest;        // the head's place on the dragon at rest (its local position)
  Vec2 lunge;       // where the snap carries it, in the same space

  void update() override;

  // How far along from rest to the full snap the head is, `t` seconds into a bite: a short rearing back
  // (negative), the snap, the hold while the jaws close, the return.
  static float lungeAt(float t);
  // The head's place at a point `k` of the bite (lungeAt's value), between `rest` and `lunge`.
  static Vec2 placeAt(Vec2 rest, Vec2 lunge, float k);
  static constexpr float kSnapStart = 0.3f;
  static constexpr float kSnapFull = 0.5f;  // fully out, just before the jaws snap shut
  static constexpr float kHoldEnd = 0.65f;
  static constexpr float kBack = 0.82f;     // home before the bite ends
  static constexpr float kOutFirst = 0.55f;  // the share of the snap that carries it forward...
  static constexpr float kDownFrom = 0.35f;  // ...and the point from which it comes down
};

// Under water the dragon is out of reach: from the moment it has sunk in a dive until it comes up at the
// other end, its body's colliders (its own and its head's) are off, so nothing hits it and nobody touches
// it there. The look has it sink over the same time.
class WaterDragonSubmerge : public ComponentOf<WaterDragonSubmerge> {
  TT_COMPONENT(WaterDragonSubmerge)
  static constexpr float kSunk = 0.4f;  // seconds into a dive

  void update() override;
  // Whether the dragon on this object is under water now.
  bool underWater() const;
};

}  // namespace tt
