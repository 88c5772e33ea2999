#pragma once

namespace tt {

// What a wizard skill button (the component behind the controller's Skill_N button) offers the
// controller. A skill object without it makes the controller play the skill without a cooldown or a
// cost.
class WizardSkillHook {
 public:
  virtual ~WizardSkillHook() = default;
  // On_cooldown := true, the cooldown image filled to 1, cooldown_Text shown, cooldown_On_Text := cooldown.
  virtual void startSkillCooldown() = 0;
  virtual float needMana() const = 0;
  // The end of a held skill (the snowstorm's UpSkill_1): its countdown starts and its use flag drops.
  // Nothing for the skills that are not held.
  virtual void endHold() {}
  // What the level flow puts back when a fight is left or restarted: the cooldown fill emptied.
  virtual void resetForFlow() = 0;
};

}  // namespace tt
