#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// The lava pool left by the wizard's lava flask: burns the boss once a second while the boss stands in
// it (at once on the first frame that finds it inside), and removes itself when the skill's duration is
// over.
class LavaEnter : public ComponentOf<LavaEnter> {
  TT_COMPONENT(LavaEnter)
  static constexpr float kBurnEvery = 1;

  ObjRef cam;
  ObjRef Wizard;
  ObjRef WizardSkill_3;  // the skill-3 button, whose skill gives each burn's amount and the pool's life
  float DamageTimer = 0;
  bool Damage = false;
  AudioClip cast;
  float LifeTimer = 0;
  float LifeTime = 0;

  void start() override;
  void update() override;
  void onTriggerStay(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;
};

}  // namespace tt
