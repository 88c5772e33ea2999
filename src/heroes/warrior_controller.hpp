#pragma once
#include "heroes/hero_controller_base.hpp"

namespace tt {

class CircleCollider2D;
class Image;
class WarriorShieldStats;
class WarriorSkillHook;
class WarriorStats;

// Turns the player's buttons and keys into the warrior's runs, jumps, sneaking, swings, blocks and skill
// animations, all paced by shieldFloat; staggers, stuns and kills him; makes the camera follow.
class WarriorController : public ComponentOf<WarriorController, HeroControllerBase> {
  TT_COMPONENT(WarriorController)
  static constexpr float kKnockBack = 35000;
  static constexpr float kStaggerTime = 0.35f;
  static constexpr float kSwingPeak = 1.5f;
  static constexpr float kShieldDown = 10;  // shieldFloat per second while raising the shield
  static constexpr float kShieldBack = 7;   // per second back to rest

  Ref<CircleCollider2D> GroundCheck;
  ObjRef Shield;
  ObjRef Sword;
  bool DamageTakenShield = false;
  ObjRef canv;
  AudioClip swordSwipe;
  AudioClip swordSlice;
  Ref<Image> Skill_1;
  bool Skill_1_For = true;
  Ref<Image> Skill_2;
  ObjRef Skill_2_InHand;
  bool Skill_2_For = true;
  ObjRef Skill_2_Dagger;
  ObjRef Skill_2_Spawn;
  Ref<Image> Skill_3;
  ObjRef Skill_3_InHand;
  bool Skill_3_For = true;
  ObjRef Skill_3_Flask;
  Ref<Image> Skill_4;
  Ref<Image> Skill_5;
  bool Skill_5_For = true;
  Ref<Image> Skill_6;
  bool Skill_6_For = true;

  // Fight-screen buttons (press and release) and the keyboard; the movement ones are the base's.
  void attacking() override;
  void shield() override;
  void SwordSwipe() override;
  void SwordSlice();

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(Collider2D& other) override;
  void onCollisionStay(Collider2D& other) override;
  void onCollisionExit(Collider2D& other) override;

  // The stats on the warrior's own object, the worn shield's stats, the skill behind a skill icon.
  WarriorStats* stats() const;
  WarriorShieldStats* shieldStats() const;
  static WarriorSkillHook* skillHook(const Ref<Image>& icon);
  bool daggerThrown() const { return Skill_2_IsSpawn; }

  // Stop the swing / cancel skills, as stagger, stun and death do.
  void stopSwing();
  void cancelSkills();
  // The sword is put away while a dagger or a flask is in the hand. Putting it away switches off what
  // the sword does (its blade's trigger and its hits), never the sword's object: that object being on is
  // what says the sword is worn, and a skill must not take it off.
  void putSwordAway(bool away);
  bool swordAway() const { return swordAway_; }
  // The equipment hands the worn sword over (null when none is worn): the one put down is whole again, the
  // new one is in the hand or put away as the skills have it now.
  void wieldSword(GameObject* sword);

  bool showsShieldBar() const override { return Shield.get() != nullptr; }

 protected:
  bool jumpBlocked() const override { return DamageTakenShield; }
  void resetOwnParts(bool toMenu) override;

 private:
  void bossContact();
  void sideSkill(bool& use, bool& rising, const Ref<Image>& icon, float dt, float rate);
  void startCooldown(const Ref<Image>& icon);

  bool Skill_2_IsSpawn = false;
  bool swordAway_ = false;
};

}  // namespace tt
