#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// The wizard's snowstorm, a part of the wizard that his controller switches on while the storm is held:
// while the boss stands in it the boss is slowed and burnt once a second; the storm's sound repeats every
// 0.7 s while it is on.
class SnowstormEnter : public ComponentOf<SnowstormEnter> {
  TT_COMPONENT(SnowstormEnter)
  static constexpr float kBurnEvery = 1;
  static constexpr float kSoundEvery = 0.7f;

  ObjRef cam;
  ObjRef Wizard;
  ObjRef WizardSkill_1;  // the skill-1 button, whose skill gives each burn's amount
  float DamageTimer = 0;
  bool Damage = false;
  AudioClip cast;
  float castSoundTimer = 0;

  void update() override;
  void onTriggerStay(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;
};

}  // namespace tt
