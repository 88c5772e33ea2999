#pragma once

namespace tt {

class WarriorStats;

// What a warrior skill button (the component behind the controller's Skill_N image) offers the
// controller and the sword. The skill components derive from it next to their Component base; a skill
// object without it makes the controller animate the skill without starting a cooldown or paying.
class WarriorSkillHook {
 public:
  virtual ~WarriorSkillHook() = default;
  // On_cooldown := true, the cooldown image filled to 1, cooldown_Text shown, cooldown_On_Text := cooldown.
  virtual void startSkillCooldown() = 0;
  virtual float needWill() const = 0;
  // Who pays: the skill's own Warrior stats when it has them (skill 3), otherwise the controller's.
  virtual WarriorStats* payingStats() const { return nullptr; }
  // Strike numbers read by the sword: addDamage as strikeDamage (skills 1 and 5), disabledDuration (skill 1),
  // MinusArmor and Duration (skill 5), Heal (skill 6).
  virtual float strikeDamage() const { return 0; }
  virtual float stunDuration() const { return 0; }
  virtual float minusArmor() const { return 100; }
  virtual float reductionDuration() const { return 0; }
  virtual float healPercent() const { return 0; }
  // What the level flow puts back when a fight is left or restarted: the cooldown fill emptied (the
  // countdown then ends on the next frame) and whatever the skill left out put away (skill 4's axes).
  virtual void resetForFlow() = 0;
};

}  // namespace tt
