#pragma once
// Every key of the saved-progress store, in one place. Keys are fixed texts (never built from input) so
// that a typo is a compile error here rather than a silently missing value somewhere else.
#include <string>

#include "platform/store/prefs_store.hpp"

namespace tt::keys {

inline constexpr const char* kWarriorGold = "WarriorGold";
inline constexpr const char* kWizardGold = "WizardGold";
inline constexpr const char* kAdvertTokens = "rewards";
inline constexpr const char* kAdvertGold = "AdvertGold";
inline constexpr const char* kDifficultyChosen = "DLevelChose";
inline constexpr const char* kDifficulty = "difLevel";
inline constexpr const char* kTitles = "Titles";
inline constexpr const char* kMusicVolume = "MusicV";
inline constexpr const char* kEffectsVolume = "GameV";
// The player's language: 0 follows the system, 1 Russian, 2 English.
inline constexpr const char* kLanguage = "Language";

// Every saved key is a whole number but the two volumes: a row of the other kind is a bad row.
inline KeyKinds savedKinds() { return KeyKinds{{kMusicVolume, kEffectsVolume}, true}; }

// A level's mode: "Level_<n>_Type_<m>".
inline std::string level(int levelNumber, int mode) {
  return "Level_" + std::to_string(levelNumber) + "_Type_" + std::to_string(mode);
}

// A hero's best win of a level's mode, kept beside the mode's own key: the fastest, in whole milliseconds
// of game time from the entry to the result ("WarriorLevel_3_Type_2_BestTime", "WizardLevel_3_Type_2_BestTime"),
// and the most health left, in whole points ("WarriorLevel_3_Type_2_BestHealth"). 0 or missing: no win yet;
// the level reset writes 0 to them with the level keys.
inline std::string bestTime(bool wizard, int levelNumber, int mode) {
  return (wizard ? "Wizard" : "Warrior") + level(levelNumber, mode) + "_BestTime";
}
inline std::string bestHealth(bool wizard, int levelNumber, int mode) {
  return (wizard ? "Wizard" : "Warrior") + level(levelNumber, mode) + "_BestHealth";
}

// A hero's skill (1..6): the quick slot it sits in, "WarriorSkill_<n>" / "WizardSkill_<n>" (0 none, 1..3),
// and its learned level, "WarriorSkill_<n>_Level" / "WizardSkill_<n>_Level" (0 not learned, 1..10).
inline std::string skillSlot(bool wizard, int skill) {
  return std::string(wizard ? "WizardSkill_" : "WarriorSkill_") + std::to_string(skill);
}
inline std::string skillLevel(bool wizard, int skill) { return skillSlot(wizard, skill) + "_Level"; }

// Equipment, by slot (the shops' ItemType values 0..6) and a piece's number in its slot (1..15).
// What each slot is called in the keys: the warrior's helm, sword, shield, armour, shoulder guards, boots
// and bracers; the wizard's hat, rod, staff, armour, shoulder guards, boots and bracers. Null outside 0..6.
inline const char* equipmentSlotWord(bool wizard, int slot) {
  static constexpr const char* warrior[] = {"Helm", "Sword", "Shield", "Armor", "Shoulder", "Boots", "Bracer"};
  static constexpr const char* wizard_[] = {"Hat", "Rod", "Staff", "Armor", "Shoulder", "Boots", "Bracer"};
  return slot >= 0 && slot < 7 ? (wizard ? wizard_ : warrior)[slot] : nullptr;
}
// A piece owned (1) or sold (0): the warrior's "WarriorSword_7"; the wizard's pieces carry their key as
// their ItemName, which the game gives in the same form ("WizardRod_7"; his starters "WizardRod_1" and
// "WizardStaff_1").
inline std::string equipmentItem(bool wizard, int slot, int number) {
  const char* word = equipmentSlotWord(wizard, slot);
  return word ? std::string(wizard ? "Wizard" : "Warrior") + word + "_" + std::to_string(number) : std::string();
}
// The number of the piece worn in a slot (0 none): "WarriorEnquipSword", "WizardEnquipRod".
inline std::string equipmentWorn(bool wizard, int slot) {
  const char* word = equipmentSlotWord(wizard, slot);
  return word ? std::string(wizard ? "WizardEnquip" : "WarriorEnquip") + word : std::string();
}

}  // namespace tt::keys
