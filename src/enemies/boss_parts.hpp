#pragma once
// Parts most bosses carry, reading the boss's move: a melee trigger whose strike lands once per swing,
// and footsteps while it walks. A boss's own part names its boss (GolemDamageArea has `Golem`).
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class BossFight;

// The melee trigger in front of a boss: open from the first frame of a strike until a hit lands or the
// strike ends; a hit is the physical hero hit of the boss's Damage, covering all four cases.
class BossMeleeArea : public Component {
 public:
  bool damageDeal = false;
  bool damage = false;

  void update() override;
  void onTriggerStay(Collider2D& other) override;
  // Closes the window for the next strike.
  void rearm() { damage = damageDeal = false; }

 protected:
  BossMeleeArea() = default;
  BossMeleeArea(const BossMeleeArea&) = default;
  // The boss whose strikes this area carries, or null.
  virtual BossFight* owner() const = 0;
};

// Footstep sounds from a trigger at a boss's feet, while it chases or backs off.
class BossSteps : public Component {
 public:
  ObjRef cam;
  AudioClip step;

  void onTriggerEnter(Collider2D& other) override;

 protected:
  BossSteps() = default;
  BossSteps(const BossSteps&) = default;
  virtual BossFight* owner() const = 0;
};

}  // namespace tt
