#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Button;
class Animator;
class FightBoss;
class Text;

// Level select, level entry, retry, return to the menu and the two resets. Lives on the hub object.
// Per-level fields are arrays indexed by the level number 1..10 (index 0 unused) and are reflected
// under their own names (Level_4_Type_2_Chose, level_7_place, ...).
class ToLevel_1 : public ComponentOf<ToLevel_1> {
  TT_COMPONENT(ToLevel_1)
  static constexpr int kLevels = 10;
  template <class T>
  using PerLevel = std::array<T, kLevels + 1>;

  // Shared references.
  ObjRef cam;
  ObjRef control;
  Ref<Animator> control_Anim;
  ObjRef Will;
  ObjRef Mana;
  ObjRef ShieldHealth;
  ObjRef characterMenuPlace;

  // Level-select buttons; Level[1] does not exist (level 1 has no lock).
  PerLevel<Ref<Button>> Level, Level_Type_1, Level_Type_2, Level_Type_2_Chose, Level_Type_3, Level_Type_3_Chose;

  // Level places, bosses and scenery.
  PerLevel<ObjRef> level_place, Level_Enemy, LEVEL;

  float camSize = 12;

  // Black-screen transitions.
  Ref<Animator> blackScreenAnim;
  float blackScreenToMenuTimer = 0;
  bool blackScreenToMenu = false;
  bool blackScreenToMenuDelay = false;

  int ChosingLevel = 0;
  int ChosingMode = 0;

  ObjRef Level_Chose;
  PerLevel<ObjRef> Level_Type;
  PerLevel<AudioClip> Level_Music;

  ObjRef music;
  AudioClip Menu_Music;
  ObjRef PauseCollider;
  ObjRef HeroBackground;

  ObjRef warriorEquipments, warriorStats, warriorSkills, wizardEquipments, wizardStats, wizardSkills, rewards;
  Ref<Text> mode_2_kills_counter;
  std::array<ObjRef, 7> WarSkill_Col, WizSkill_Col;  // 1..6

  // Operations bound to buttons.
  void ChoseLevel(int level);
  void DeleteLevels();
  void DeleteKeys();
  void ToLevel_1_BlackScreen();
  void ToLevel_1_ToMenu_BlackScreen();
  void ToLevel_1_Again_BlackScreen();
  void Pause();
  void UnPause();
  void ToLevel1();
  void Level1ToMenu();
  void Again();

  void start() override;
  void update() override;

  // Opens what a won mode opens: the same buttons the start-up opens for a level key holding 1.
  void openAfterWin(int level, int mode);
  bool level10Opened() const { return Level_10_false; }

 private:
  void setInteractable(const Ref<Button>& b, bool on);
  bool interactable(const Ref<Button>& b) const;
  void levelTenRule();
  void transitions();
  void blackScreenIn();
  void blackScreenOut();
  void hideSkillOverlays();
  // What the retry and the return to the menu both put back: the hero unhurt and standing, the boss at
  // its place with full numbers, the warrior's shield or the wizard's lava, and the fight's panels.
  void resetFight(GameObject* hero, bool warrior, bool toMenu);
  void resetBoss(bool toMenu);
  void resetBossStats();
  void startBoss();
  GameObject* currentHero() const;
  // The fight of a level's boss, or null outside 1..10 or for a level without one.
  FightBoss* bossAt(int level) const;

  bool Level_10_false = false;
  float blackScreenTimer = 0;
  bool blackScreen = false;
  bool blackScreenDelay = false;
  float blackScreenAgainTimer = 0;
  bool blackScreenAgain = false;
  bool blackScreenAgainDelay = false;
};

// The saved key of a level's mode: "Level_<n>_Type_<m>".
std::string levelKey(int level, int mode);
// The wins (level, mode) that open a level's card the way a player gets there: mode 1 of every level
// before it; level 10 opens only once every mode of levels 1 to 9 is won.
std::vector<std::pair<int, int>> winsOpening(int level);


}  // namespace tt
