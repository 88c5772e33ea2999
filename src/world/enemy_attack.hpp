#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "world/threat_forecast.hpp"

namespace tt {

// What every boss attack object carries: the hub reference its creator hands it, and the damage that the
// difficulty presets write. Switched on, it tells what it threatens (by default nothing: a boss's own part
// is told in its boss's forecast).
class EnemyAttack : public ThreatSource {
 public:
  ObjRef cam;
  float StoneDamage = 0;

  bool forecast(Threat&) const override { return false; }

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

  // Its flight: where it is, how it moves (its body, and whatever carries it along its own axes), what pulls
  // it down, its size and what it carries. A template tells the flight its copies start on.
  bool forecast(Threat& out) const override;
  // How it moves: its body's velocity plus whatever carries it along its own axes.
  virtual Vec2 flightVelocity() const;

 protected:
  Missile() = default;
  Missile(const Missile&) = default;
};

}  // namespace tt
