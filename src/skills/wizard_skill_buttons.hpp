#pragma once
#include "heroes/wizard_skill_hook.hpp"
#include "skills/skill_button.hpp"
#include "world/zone_skill.hpp"

namespace tt {

class WizardController;
class WizardStats;

// What the wizard's six skill buttons share: he pays in mana; the controller starts the cooldown and
// charges the mana at the skill's cast, except for skill 1, which charges at the press.
class WizardSkillButton : public SkillButton, public WizardSkillHook {
 public:
  WizardStats* wizardStats() const;
  WizardController* controller() const;

  void startSkillCooldown() override { showCooldownStart(); }
  float needMana() const override { return cost; }
  void resetForFlow() override { emptyCooldownFill(); }

 protected:
  WizardSkillButton() = default;
  WizardSkillButton(const WizardSkillButton&) = default;
  float heroResource() const override;
  // Whether the wizard is free for a rod cast: none of attack, a hit, the stun, the shield and the six
  // skills running, and a rod worn.
  bool wizardFree() const;
  // The frame of skills 2 to 6: addDamage kept at the spell damage times the factor (when given), the
  // cost, the countdown and the blocker (still cooling while the seconds label is up).
  void frame(float* addDamage, float factor);
  void raiseUse(bool WizardController::*flag);
};

// Skill 1: the snowstorm, held. The mana is paid at the press; the countdown starts at the release.
class WizardSkill_1 : public ComponentOf<WizardSkill_1, WizardSkillButton>, public ZoneSkill {
  TT_COMPONENT(WizardSkill_1)
  float addDamage = 0;
  float factorDamage = 0;
  void UseSkill_1();
  void UpSkill_1();
  void update() override;
  float* number(SkillNumber n) override;
  void endHold() override { UpSkill_1(); }
  float zoneDamage() const override { return addDamage; }
};

// Skill 2: an energy missile charged for 3 s and released.
class WizardSkill_2 : public ComponentOf<WizardSkill_2, WizardSkillButton> {
  TT_COMPONENT(WizardSkill_2)
  float addDamage = 0;
  float factorDamage = 0;
  void UseSkill_2();
  void update() override;
  float* number(SkillNumber n) override;
};

// Skill 3: a lava flask that leaves a burning pool for Duration seconds.
class WizardSkill_3 : public ComponentOf<WizardSkill_3, WizardSkillButton>, public ZoneSkill {
  TT_COMPONENT(WizardSkill_3)
  float addDamage = 0;
  float factorDamage = 0;
  float Duration = 0;
  void UseSkill_3();
  void update() override;
  float* number(SkillNumber n) override;
  float zoneDamage() const override { return addDamage; }
  float zoneDuration() const override { return Duration; }
};

// Skill 4: a blast that stuns the boss for Duration seconds.
class WizardSkill_4 : public ComponentOf<WizardSkill_4, WizardSkillButton> {
  TT_COMPONENT(WizardSkill_4)
  float Duration = 0;
  void UseSkill_4();
  void update() override;
  float* number(SkillNumber n) override;
};

// Skill 5: a missile that burns a share of the boss's mana and gives it to the wizard.
class WizardSkill_5 : public ComponentOf<WizardSkill_5, WizardSkillButton> {
  TT_COMPONENT(WizardSkill_5)
  float Mana_Burn = 0;
  void UseSkill_5();
  void update() override;
  float* number(SkillNumber n) override;
};

// Skill 6: a missile that leaves the boss more open to magic for a while.
class WizardSkill_6 : public ComponentOf<WizardSkill_6, WizardSkillButton> {
  TT_COMPONENT(WizardSkill_6)
  float MagicResistReduce = 0;
  float Duration = 0;
  void UseSkill_6();
  void update() override;
  float* number(SkillNumber n) override;
};

}  // namespace tt
