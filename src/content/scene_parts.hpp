#pragma once
// The pieces of the game scene that its builders hand each other. The game scene is built by one
// builder per screen (and one for the hub, the heroes and the levels), called in a fixed order by
// GameContent: the order of the canvas's children is the order in which the interface is drawn.
#include <array>
#include <string>
#include <vector>

#include "content/bosses/boss_catalog.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

class BackKey;
class Button;
class ChoesnHero;
class Config;
class SoundBank;
class SoundPlay;
class ToLevel_1;
struct ContentTables;

struct GameSceneParts {
  Scene& s;
  const SoundBank& snd;
  const ContentTables& data;
  std::string notice;

  // The hub and its services.
  GameObject* hub = nullptr;
  ToLevel_1* flow = nullptr;
  ChoesnHero* heroes = nullptr;
  SoundPlay* sound = nullptr;
  GameObject* menuPlace = nullptr;

  // The world.
  WarriorRig warriorRig;
  WizardRig wizardRig;
  GameObject* warrior = nullptr;
  GameObject* wizard = nullptr;
  std::array<BuiltBoss, 11> bosses{};  // by level; an empty boss where the level has none yet

  // The interface: the canvas and its screens.
  GameObject* canvas = nullptr;
  GameObject* menu = nullptr;
  GameObject* heroChoice = nullptr;
  GameObject* levels = nullptr;
  GameObject* settings = nullptr;
  GameObject* fight = nullptr;
  std::array<GameObject*, 11> modePanels{};
  // Each hero's skill screen: the screen, its six entries (1..6) and the three slot pictures.
  struct SkillScreen {
    GameObject* screen = nullptr;
    std::array<GameObject*, 7> entries{};
    std::array<GameObject*, 3> slotPictures{};
    GameObject* back = nullptr;
  };
  SkillScreen warriorSkills, wizardSkills;
  // Each hero's equipment shop: an always-on root holding the screen and the seven slot lists.
  struct EquipmentShop {
    GameObject* root = nullptr;
    GameObject* screen = nullptr;
    std::array<GameObject*, 7> lists{};
    GameObject* back = nullptr;
  };
  EquipmentShop warriorShop, wizardShop;

  // The ways out the back key presses, top-most first (filled as the screens are built).
  struct BackButtons {
    std::vector<GameObject*> confirmations, messages;
    GameObject* resume = nullptr;
    GameObject* resultToMenu = nullptr;
    GameObject* pause = nullptr;
    GameObject* levelsBack = nullptr;
    GameObject* heroBack = nullptr;
    GameObject* settingsBack = nullptr;
    GameObject* menuQuit = nullptr;  // the last resort: the back key on the main menu asks to quit
  } back;
  // The buttons that quit the game; each asks first.
  std::vector<Button*> quitButtons;
};

// The camera both scenes open on: the menu's view, 18 world units high.
GameObject& menuCamera(Scene& s);

// The world: the hub object with its services and the music, the menu's backdrop and place, both heroes.
void buildHub(GameSceneParts& p);
void buildHeroes(GameSceneParts& p);
// The ten levels (scenery, place, boss), from the boss definitions.
void buildLevels(GameSceneParts& p);

// The screens.
void buildScreens(GameSceneParts& p);  // the canvas and the empty screens
void buildMainMenu(GameSceneParts& p);
void buildHeroChoice(GameSceneParts& p);
// Each hero's skill screen, reached from the hero choice (built after it, drawn over it).
void buildSkillScreens(GameSceneParts& p);
// Each hero's equipment shop, reached from the hero choice beside the skills (built after the skill screens).
void buildEquipmentShops(GameSceneParts& p);
void buildLevelSelect(GameSceneParts& p);
void buildSettings(GameSceneParts& p);
// The question every quit button asks first (built after the screens they are on, so it lies over them).
void buildQuitQuestion(GameSceneParts& p);
void buildFightScreen(GameSceneParts& p);
// Each hero's quick-slot bar on the fight screen with his six skill buttons, wired to his controller and
// his skill screen, and the start-up pass that loads every hidden screen.
void buildSkillBars(GameSceneParts& p);
// Built after the fight screen, so that their panels lie over it: the difficulty choice (the menu's
// buttons and the first-run panel) and the rewarded-advert corner with its messages.
void buildDifficultyChoice(GameSceneParts& p);
void buildAdvertCorner(GameSceneParts& p);

}  // namespace tt
