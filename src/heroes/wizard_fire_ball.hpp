#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// The wizard's fireball: flies along its own right axis, hurts the current boss by magic once, and bursts
// on the boss, the ground, the walls and the boss's missiles (shooting those down). Its template carries
// a lifetime, so a ball that meets nothing does not fly forever.
class WizardFireBall : public ComponentOf<WizardFireBall> {
  TT_COMPONENT(WizardFireBall)
  float Speed = 0;
  ObjRef cam;
  ObjRef FireBall_Destory;
  AudioClip Propeller;
  float Sound_Delay = 0;
  AudioClip destroy;

  void update() override;
  void onTriggerEnter(Collider2D& other) override;

 private:
  // The impact sound and the burst where the ball is, then the ball gone.
  void burst();

  float Propeller_Timer = 0;
};

}  // namespace tt
