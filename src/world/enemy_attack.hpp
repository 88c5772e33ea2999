#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// What every boss attack object carries: the hub reference its creator hands it, and the damage that the
// difficulty presets write.
class EnemyAttack : public Component {
 public:
  ObjRef cam;
  float StoneDamage = 0;

 protected:
  EnemyAttack() = default;
  EnemyAttack(const EnemyAttack&) = default;
};

// A boss missile: an attack that breaks into an effect (the stoneDestroyed template) with a sound, and
// that hero projectiles can shoot down.
class Missile : public EnemyAttack {
 public:
  ObjRef stoneDestroyed;
  AudioClip destroy;

 protected:
  Missile() = default;
  Missile(const Missile&) = default;
};

}  // namespace tt
