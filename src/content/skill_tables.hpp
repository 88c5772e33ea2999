#pragma once
#include <array>
#include <optional>

#include "skills/skill_levels.hpp"

namespace tt {

class Config;
class SkillButton;
class SkillShop;

// One skill as data/skills.cfg gives it: its level tables, the numbers its button starts with (a skill
// not yet learned shows its level-1 numbers) and the price of its first step.
struct SkillContent {
  SkillLevelTable table;
  std::array<std::optional<float>, kSkillNumberCount> start{};
  int firstPrice = 0;  // learning (skills 2 to 6), or level 1 to 2 (skill 1)
};

// Both heroes' six skills, by number 1..6 (index 0 unused).
struct SkillTables {
  std::array<SkillContent, 7> warrior, wizard;
  const SkillContent& of(bool wizardSkill, int n) const { return (wizardSkill ? wizard : warrior)[static_cast<std::size_t>(n)]; }
};

// Reads every skill's section; throws DataError naming the file, line and field of the first bad value
// (a number missing, a row not of one or ten values, a cooldown not above 0, a price not a whole amount).
SkillTables readSkillTables(const Config& skills);

// The button's start numbers and the entry's table and first price, as the scene sets them.
void applySkillContent(const SkillContent& c, SkillButton& button, SkillShop& shop);

}  // namespace tt
