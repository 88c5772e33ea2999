#pragma once
// The numbers a skill's level sets, as the skill shops write them into the skill buttons.
#include <array>
#include <optional>

namespace tt {

// Every number a level table may set. Axes is the warrior's axe count, shown by its shop only.
enum class SkillNumber : int {
  FactorDamage,
  Cost,  // Need_Will or Need_Mana
  Cooldown,
  DisabledDuration,
  Damage,
  MinusArmor,
  Duration,
  Heal,
  ManaBurn,
  MagicResistReduce,
  Axes,
  Count
};
constexpr int kSkillNumberCount = static_cast<int>(SkillNumber::Count);
constexpr int kMaxSkillLevel = 10;

// What one level writes (nothing where the level keeps the scene's number) and the gold of the next step
// from it (none at the top).
struct SkillLevelRow {
  std::array<std::optional<float>, kSkillNumberCount> numbers{};
  std::optional<int> next;
  const std::optional<float>& operator[](SkillNumber n) const { return numbers[static_cast<int>(n)]; }
  std::optional<float>& operator[](SkillNumber n) { return numbers[static_cast<int>(n)]; }
};

// Levels 1 to 10 of one skill.
struct SkillLevelTable {
  std::array<SkillLevelRow, kMaxSkillLevel + 1> levels{};  // index 0 unused
  // The row of a level, or null outside 1..10.
  const SkillLevelRow* row(int level) const {
    return level >= 1 && level <= kMaxSkillLevel ? &levels[static_cast<std::size_t>(level)] : nullptr;
  }
};

// A stored level or slot read as the nearest value the game knows, so that it is never used out of range.
constexpr int clampStored(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace tt
