#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "progress/best_results.hpp"

namespace tt {

class Button;
class Animator;
class FightBoss;
class Text;

// Level select, level entry, retry, return to the menu and the two resets. Lives on the hub object.
// Per-level fields are arrays indexed by the level number 1..10 (index 0 unused) and are reflected
// under their own names (Level_4_Type_2_Chose, level_7_place, ...). The moves between the menus and a
// fight are one state (State), which the console reads as `state`.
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

  // The black screen that covers every move between the menus and a fight.
  Ref<Animator> blackScreenAnim;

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

  // Where the level flow is. Each state is entered in one place (enter); the black screen's timings are
  // counted inside it. A move that lifts the black screen 0.5 s after its switch (the entry, the retry's
  // reset) does it from its own count, which the next move cancels.
  enum class State {
    Menu,       // the menus; a level's play button starts the entry
    Entering,   // the black screen comes in; at 0.5 s the level is entered
    Fighting,   // in a level, until the boss's frame shows the result
    Result,     // the result panel of the fight
    Retrying,   // the black screen comes in; at 0.5 s the fight is put back and entered again
    Returning,  // the black screen comes in; at 0.5 s the fight is put back for the menu
    Leaving,    // behind the black screen: from 0.1 s the hero stands at the menu place, at 0.5 s the menu
  };
  State state() const { return state_; }
  // Game time in the current fight, from its entry up to its result (the time scale's pauses left out).
  float fightSeconds() const;
  // The boss's frame has shown the fight's result (won or lost) on the result panel.
  void fightDecided();
  // The boss's frame pays a win of the level's mode: the fight's time and the hero's health left are
  // kept where they beat his best. Called inside the pay's group, whose commit saves them with the gold.
  void keepWin(int level, int mode);
  // The last win kept in this scene: whose, where, and what it beat.
  struct Win {
    int level = 0, mode = 0;
    bool wizard = false;
    NewBest news;
  };
  const Win& lastWin() const { return lastWin_; }

  // Opens what a won mode opens: the same buttons the start-up opens for a level key holding 1.
  void openAfterWin(int level, int mode);
  bool level10Opened() const { return Level_10_false; }

 private:
  void setInteractable(const Ref<Button>& b, bool on);
  bool interactable(const Ref<Button>& b) const;
  void levelTenRule();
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

  // The flow's one way into a state, with what that state does on entry.
  void enter(State s);
  // A move asked for by a button, the titles or the console: taken unless another move's black screen
  // is still coming in (that move goes on); what the last switch still had to do is done first.
  void request(State s);
  // Into a state from outside the flow's own count: the way back to the menu finished, a pending lift
  // cancelled, then the state entered.
  void go(State s);
  void liftLater(bool afterRetry);
  void leavingStep();
  void enterLevel();
  void putBackForRetry();
  void putBackForMenu();

  bool Level_10_false = false;
  State state_ = State::Menu;
  float stateTime_ = 0;
  // The black screen's lift after a switch: counted from the switch's own frame, as the 0.5 s delay.
  bool lifting_ = false;
  bool liftAfterRetry_ = false;  // the retry's own lift (its reset), which the entry's black screen keeps
  float liftTime_ = 0;
  Win lastWin_;
  double fightFrom_ = 0;      // the game time of the entry
  float fightSeconds_ = 0;    // the fight's time, once decided
};

// The state's word, as the console shows it ("menu", "entering", ...).
const char* stateName(ToLevel_1::State s);

// The saved key of a level's mode: "Level_<n>_Type_<m>".
std::string levelKey(int level, int mode);
// The wins (level, mode) that open a level's card the way a player gets there: mode 1 of every level
// before it; level 10 opens only once every mode of levels 1 to 9 is won.
std::vector<std::pair<int, int>> winsOpening(int level);


}  // namespace tt
