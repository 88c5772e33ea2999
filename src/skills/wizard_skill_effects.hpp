#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// What the wizard's skill missiles share: each flies along its own x axis and ends at its first relevant
// contact, bursting; on an enemy missile it shoots that down too. Each missile adds what it does to the boss.
class WizardSkillMissile : public Component {
 public:
  ObjRef cam;
  float Speed = 0;

  void update() override;
  void onTriggerEnter(Collider2D& other) override;

 protected:
  WizardSkillMissile() = default;
  WizardSkillMissile(const WizardSkillMissile&) = default;
  // What the missile does to the wizard's boss as it strikes it; the burst follows (or, for the
  // magic-resistance missile, comes after).
  virtual void strike() = 0;
  virtual const ObjRef& burstTemplate() const = 0;
  virtual const AudioClip& burstSound() const = 0;
  void burst();
};

// Skill 2: the charged energy missile; a magic hit of the skill's addDamage.
class Wizard_Skill_2_Destroyed : public ComponentOf<Wizard_Skill_2_Destroyed, WizardSkillMissile> {
  TT_COMPONENT(Wizard_Skill_2_Destroyed)
  ObjRef Skill_2_Destroy;
  AudioClip destroy;

 protected:
  void strike() override;
  const ObjRef& burstTemplate() const override { return Skill_2_Destroy; }
  const AudioClip& burstSound() const override { return destroy; }
};

// Skill 4: the stunning blast; the boss is stunned for the skill's Duration, afresh.
class Wizard_Skill_4_Destroyed : public ComponentOf<Wizard_Skill_4_Destroyed, WizardSkillMissile> {
  TT_COMPONENT(Wizard_Skill_4_Destroyed)
  ObjRef Skill_4_Destroy;
  AudioClip destroy;

 protected:
  void strike() override;
  const ObjRef& burstTemplate() const override { return Skill_4_Destroy; }
  const AudioClip& burstSound() const override { return destroy; }
};

// Skill 5: the mana-burn missile; a share of the boss's most mana burnt and given to the wizard. It hums
// every 0.7 s, the first time as it leaves.
class Wizard_Skill_5_Destroyed : public ComponentOf<Wizard_Skill_5_Destroyed, WizardSkillMissile> {
  TT_COMPONENT(Wizard_Skill_5_Destroyed)
  static constexpr float kHumEvery = 0.7f;
  ObjRef Skill_5_Destroy;
  AudioClip MissleSound;
  AudioClip destroy;

  void update() override;

 protected:
  void strike() override;
  const ObjRef& burstTemplate() const override { return Skill_5_Destroy; }
  const AudioClip& burstSound() const override { return destroy; }

 private:
  float MissleSoundTimer = kHumEvery;
};

// Skill 6: the magic-resistance missile; the boss's magic resistance lowered for the skill's Duration.
class WizardSkill_6_Destroyed : public ComponentOf<WizardSkill_6_Destroyed, WizardSkillMissile> {
  TT_COMPONENT(WizardSkill_6_Destroyed)
  ObjRef MagicResist_Destory;
  AudioClip destroy;

 protected:
  void strike() override;
  const ObjRef& burstTemplate() const override { return MagicResist_Destory; }
  const AudioClip& burstSound() const override { return destroy; }
};

// Skill 3: the lava flask, thrown by its creator; on the ground it leaves the lava pool (kept as the
// wizard's Lava); it leaves nothing on walls, water or lava, and shoots an enemy missile down.
class WizardSkill_3_Destroyed : public ComponentOf<WizardSkill_3_Destroyed> {
  TT_COMPONENT(WizardSkill_3_Destroyed)
  ObjRef cam;
  ObjRef Skill_3_Destroy;
  ObjRef Skill_3_Lava;  // the pool template
  AudioClip destroy;

  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace tt
