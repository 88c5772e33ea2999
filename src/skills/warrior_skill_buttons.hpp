#pragma once
#include <vector>

#include "heroes/warrior_skill_hook.hpp"
#include "skills/skill_button.hpp"

namespace tt {

class SkillShop;
class WarriorController;
class WarriorStats;

// What the warrior's six skill buttons share: he pays in will; the controller starts the cooldown and
// charges the will at the skill's strike, except for skill 4, which charges at the press.
class WarriorSkillButton : public SkillButton, public WarriorSkillHook {
 public:
  WarriorStats* warriorStats() const;
  WarriorController* controller() const;

  void startSkillCooldown() override { showCooldownStart(); }
  float needWill() const override { return cost; }
  void resetForFlow() override { emptyCooldownFill(); }

 protected:
  WarriorSkillButton() = default;
  WarriorSkillButton(const WarriorSkillButton&) = default;
  float heroResource() const override;
  // Whether the warrior is free for skills 1 to 4 (none of attack, the staggers, the stun, the shield and
  // skills 1 to 4 running); skills 5 and 6 also need both of theirs at rest.
  bool warriorFree(bool alsoFiveAndSix) const;
  // The frame of skills 1, 2, 3, 5 and 6: addDamage kept at the warrior's damage times the factor (when
  // given), the cost, the countdown and the blocker.
  void frame(float* addDamage, float factor, bool alsoFiveAndSix);
  // Raises the controller's use flag of this skill.
  void raiseUse(bool WarriorController::*flag);
};

// Skill 1: a stunning strike of the sword.
class WarriorSkill_1 : public ComponentOf<WarriorSkill_1, WarriorSkillButton> {
  TT_COMPONENT(WarriorSkill_1)
  float addDamage = 0;
  float factorDamage = 0;
  float disabledDuration = 0;
  void UseSkill_1();
  void update() override;
  float* number(SkillNumber n) override;
  float strikeDamage() const override { return addDamage; }
  float stunDuration() const override { return disabledDuration; }
};

// Skill 2: a thrown dagger.
class WarriorSkill_2 : public ComponentOf<WarriorSkill_2, WarriorSkillButton> {
  TT_COMPONENT(WarriorSkill_2)
  float addDamage = 0;
  float factorDamage = 0;
  void UseSkill_2();
  void update() override;
  float* number(SkillNumber n) override;
  float strikeDamage() const override { return addDamage; }
};

// Skill 3: a thrown flask that leaves a ground fire; its damage is a fixed number. The will is paid from
// this button's own Warrior.
class WarriorSkill_3 : public ComponentOf<WarriorSkill_3, WarriorSkillButton> {
  TT_COMPONENT(WarriorSkill_3)
  float Damage = 0;
  void UseSkill_3();
  void update() override;
  float* number(SkillNumber n) override;
  WarriorStats* payingStats() const override { return warriorStats(); }
};

// Skill 4: a set of axes, chosen by the skill's level, sent out at the press; the countdown starts only
// once the set has spent its axes.
class WarriorSkill_4 : public ComponentOf<WarriorSkill_4, WarriorSkillButton> {
  TT_COMPONENT(WarriorSkill_4)
  static constexpr int kGroups = 9;

  Ref<SkillShop> Skill_4_Shop;
  float addDamage = 0;
  float factorDamage = 0;
  std::vector<ObjRef> axes = std::vector<ObjRef>(10);

  void UseSkill_4();
  void update() override;
  float* number(SkillNumber n) override;
  float strikeDamage() const override { return addDamage; }
  // Puts every axe set back, ready, without starting a cooldown.
  void resetForFlow() override;
  // The axe set a level sends out (levels 1 to 8 their own, 9 and 10 the ninth), or null when the level
  // is not learned or the set is missing.
  GameObject* groupFor(int level) const;
};

// Skill 5: a strike that leaves the boss part of its armour for a while.
class WarriorSkill_5 : public ComponentOf<WarriorSkill_5, WarriorSkillButton> {
  TT_COMPONENT(WarriorSkill_5)
  float addDamage = 0;
  float factorDamage = 0;
  float MinusArmor = 0;
  float Duration = 0;
  void UseSkill_5();
  void update() override;
  float* number(SkillNumber n) override;
  float strikeDamage() const override { return addDamage; }
  float minusArmor() const override { return MinusArmor; }
  float reductionDuration() const override { return Duration; }
};

// Skill 6: a strike that heals the warrior by a share of the damage it deals.
class WarriorSkill_6 : public ComponentOf<WarriorSkill_6, WarriorSkillButton> {
  TT_COMPONENT(WarriorSkill_6)
  float Heal = 0;
  void UseSkill_6();
  void update() override;
  float* number(SkillNumber n) override;
  float healPercent() const override { return Heal; }
};

}  // namespace tt
