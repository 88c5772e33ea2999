#pragma once
#include "heroes/hero_controller_base.hpp"

namespace tt {

class WizardStats;

// Turns the player's buttons and keys into the wizard's runs, jumps, sneaking, fireball casts and the mana
// shield, all paced by shieldFloat; staggers (weakly pushed), stuns and kills him; makes the camera follow.
// A cast rises and falls at a fixed rate whatever the equipment and pays its mana at the top, where the
// fireball leaves the rod's spell point. The mana shield needs a worn staff and is up while shieldFloat is
// at -1 or below.
class WizardController : public ComponentOf<WizardController, HeroControllerBase> {
  TT_COMPONENT(WizardController)
  static constexpr float kCastRate = 5;     // shieldFloat per second, up and down
  static constexpr float kShieldDown = 10;  // shieldFloat per second while raising the shield
  static constexpr float kShieldBack = 7;   // per second back to rest
  static constexpr float kKnockBackShare = 0.5f;  // of Speed
  static constexpr float kManaShieldGuard = 0.35f;

  ObjRef Staff;
  ObjRef Rod;
  ObjRef ManaShield;
  ObjRef FireBall;
  ObjRef canv;
  AudioClip RodSwipe;
  AudioClip FireBall_Cast;
  AudioClip ManaShieldBlock;

  // Fight-screen buttons (press and release) and the keyboard; the movement ones are the base's.
  void attacking() override;
  void shield() override;
  void SwordSwipe() override;

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(Collider2D& other) override;
  void onCollisionStay(Collider2D& other) override;
  void onCollisionExit(Collider2D& other) override;

  // The boss's body entered the mana shield (reported by the shield's ManaShieldContact).
  void manaShieldContact();

  // The stats on the wizard's own object, or null.
  WizardStats* stats() const;
  bool manaShieldGuarded() const { return ManaShieldDamageTaken; }

  AudioClip manaShieldBlockClip() const override { return ManaShieldBlock; }
  bool manaShieldActive() const override { return ManaShield && ManaShield->activeSelf(); }

 protected:
  bool runBlocked() const override { return DamageTaken || shielding || Skill_2_Use; }
  bool sneakBlocked() const override { return DamageTaken || Skill_2_Use; }
  bool jumpBlocked() const override { return Skill_2_Use; }
  bool sneakUpBlocked() const override { return Dead; }

 private:
  // What a hit or a stun breaks off: the cast and every skill animation.
  void cancel();
  // The fireball at the rod's spell point, facing as the wizard does; false (and nothing paid) when the
  // rod, its spell point or the template is missing.
  bool castFireBall();
  // The boss's body against the uncovered wizard.
  void bodyContact();

  bool ManaShieldDamageTaken = false;
  float ManaShieldDamageTakenTime = 0;
};

// On the mana shield object: the boss's body entering the shield trigger reaches the wizard's controller
// (trigger contacts stay with the shield's own object otherwise).
class ManaShieldContact : public ComponentOf<ManaShieldContact> {
  TT_COMPONENT(ManaShieldContact)
  ObjRef wizard;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace tt
