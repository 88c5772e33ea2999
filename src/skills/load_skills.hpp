#pragma once
#include <array>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

// The start-up pass, on the hub object. The hero screens, skill screens and shop lists are hidden during
// play, and a hidden component never starts; so when the scene is created this component wakes all of
// them at once, lets a moment pass (more than 0.03 s) so that everything under them loads its saved state
// (gold, skill levels, quick slots, equipment), then hides them again and switches itself off. The skill
// buttons are not hidden again: they stay out of sight with their bars.
class LoadSkills : public ComponentOf<LoadSkills> {
  TT_COMPONENT(LoadSkills)
  static constexpr float kPassTime = 0.03f;
  static constexpr int kShopLists = 7;

  ObjRef WarriorSkills;
  std::array<ObjRef, 6> Warrior_Skill;
  ObjRef WizardSkills;
  std::array<ObjRef, 6> Wizard_Skill;
  std::array<ObjRef, kShopLists> warriorShops;  // HelmsShop, SwordsShop, ... BracersShop
  std::array<ObjRef, kShopLists> wizardShops;   // WizardHatsShop, ... WizardBracersShop
  ObjRef Control;
  ObjRef WarriorStats;
  ObjRef WarriorSkillsBackGround;
  std::array<ObjRef, 6> BackGround_Warrior_Skill;
  ObjRef WizardStats;
  ObjRef WizardSkillsBackGround;
  std::array<ObjRef, 6> BackGround_Wizard_Skill;
  float Timer = 0;

  void awake() override;
  void update() override;

 private:
  // Everything the pass wakes and later hides, in the order it wakes them.
  std::vector<ObjRef> woken() const;
};

}  // namespace tt
