#pragma once
#include "heroes/hero_controller_base.hpp"

namespace tt {

class Button;
class WizardSkillHook;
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
  // The skills: the held snowstorm, the charged missile, the lava flask and three rod casts.
  static constexpr float kChargeTime = 3;
  static constexpr float kReleaseRate = 8;
  static constexpr float kChargeSoundStart = 0.5f;
  static constexpr float kChargeSoundShrink = 0.075f;
  static constexpr float kChargeSoundFloor = 0.1f;
  Ref<Button> Skill_1;
  ObjRef Snowstorm;
  Ref<Button> Skill_2;
  ObjRef Skill_2_Missle;
  AudioClip Skill_2_Cast;
  AudioClip Skill_2_Casting;
  ObjRef AccumulationPureEnergy;
  bool Skill_2_Forward = false;
  Ref<Button> Skill_3;
  ObjRef Lava_Missle;
  ObjRef Lava;
  bool Skill_4_For = true;
  AudioClip Skill_4_Cast;
  ObjRef StunningBlast;
  Ref<Button> Skill_4;
  bool Skill_5_For = true;
  ObjRef ManaBurnMissle;
  Ref<Button> Skill_5;
  bool Skill_6_For = true;
  ObjRef MagicResistMissle;
  Ref<Button> Skill_6;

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
  GameObject* slowingArea() const override { return Snowstorm.get(); }

  // The skill behind a skill button, or null.
  static WizardSkillHook* skillHook(const Ref<Button>& button);
  float charge() const { return Accumulation; }
  bool skill3Rising() const { return Skill_3_For; }

 protected:
  bool runBlocked() const override { return DamageTaken || shielding || Skill_2_Use; }
  bool sneakBlocked() const override { return DamageTaken || Skill_2_Use; }
  bool jumpBlocked() const override { return Skill_2_Use; }
  bool sneakUpBlocked() const override { return Dead; }
  void resetOwnParts(bool toMenu) override;

 private:
  // What a hit or a stun breaks off: the cast and every skill, the held snowstorm through its own button
  // (which starts its countdown).
  void cancel();
  // The skills' phases of the frame.
  void snowstormStep(float dt);
  void chargedMissileStep(float dt);
  void chargedMissileRecovery(float dt);
  void lavaFlaskStep(float dt);
  void rodCastStep(bool& use, bool& rising, const ObjRef& missile, const AudioClip& castClip,
                   const Ref<Button>& button, float dt);
  // A skill's cooldown started and its mana paid, through its button.
  void startCooldown(const Ref<Button>& button);
  // A copy of a skill's template at `at`, switched on, with the hub; null without the template or place.
  GameObject* castCopy(const ObjRef& tmpl, GameObject* at, Vec3 euler);
  GameObject* spellPoint() const;
  // The fireball at the rod's spell point, facing as the wizard does; false (and nothing paid) when the
  // rod, its spell point or the template is missing.
  bool castFireBall();
  // The boss's body against the uncovered wizard.
  void bodyContact();

  bool ManaShieldDamageTaken = false;
  float ManaShieldDamageTakenTime = 0;
  float Accumulation = 0;
  bool Skill_2_Inst = false;
  float Skiil_2_Sound_Timer = kChargeSoundStart;
  float Skill_2_Sound_Timer_Pereodic = kChargeSoundStart;
  bool Skill_3_For = true;
};

// On the mana shield object: the boss's body entering the shield trigger reaches the wizard's controller
// (trigger contacts stay with the shield's own object otherwise).
class ManaShieldContact : public ComponentOf<ManaShieldContact> {
  TT_COMPONENT(ManaShieldContact)
  ObjRef wizard;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace tt
