/*
 * Drives the game's menus, level select, settings, adverts and pause through presses on named
 * canvas buttons, then checks what the player would see and what the store holds. Each test builds
 * a scene from its own list of saved keys, so nothing carries over from one test to the next. A
 * press through click is followed by one frame, since screens and texts are checked after the
 * scene has moved on. Results are read from live components, or from store.crashed() where the
 * point is that a value had already been committed. Order matters inside a test: the level select
 * is reached by buttons only once a hero card has been pressed.
 */
#include <gtest/gtest.h>

#include "content/bosses/boss_catalog.hpp"
#include "game_scene.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/warrior_stats.hpp"
#include "shell/reclam_rewards.hpp"

namespace tt {
namespace {

// The real game scene over an in-memory store seeded with some saved keys, one frame run.
// Unless the test is about the very first run, the difficulty was chosen before.
testing::SavedKeys chosenDifficultyAnd(const testing::SavedKeys& keys, bool firstRun) {
  testing::SavedKeys all;
  // Without this record the difficulty panel lies over the menu and presses on the menu are
  // refused, so nearly any test that starts with a menu button depends on it.
  if (!firstRun) all.push_back({"DLevelChose", 1});
  // A test that lists DLevelChose itself passes the key twice, as the level reset test does. Both
  // entries hold 1 there, so it makes no difference which of them counts.
  all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

struct GameScene : testing::GameScene {
  // The base class gets the completed key list before this body runs, so the scene starts with its
  // saved state in place, and tests see it only after its first frame.
  explicit GameScene(const testing::SavedKeys& keys = {}, bool firstRun = false)
      : testing::GameScene(chosenDifficultyAnd(keys, firstRun)) {
    f.frames(1);
  }
  // Looks the component up on each call instead of keeping it, so it still gives the current one
  // after the scene has been loaded again, as happens on a level reset.
  ToLevel_1& flow() { return *f.scene().mainCamera()->getComponent<ToLevel_1>(); }
  // An empty slot counts as locked. Only the interactable flag is read, so a button on a hidden
  // screen can be open; pressable, further down, asks for visibility too.
  bool open(const Ref<Button>& b) { return b && b->interactable; }
};

// Makes 27 records, 9 levels by 3 modes, each holding 1. That is the exact set that opens level
// 10, whose own keys are left out.
testing::SavedKeys allWonUpTo9() {
  testing::SavedKeys k;
  for (int n = 1; n <= 9; ++n)
    for (int m = 1; m <= 3; ++m) k.push_back({levelKey(n, m), 1});
  return k;
}

TEST(LevelSelect, FreshInstallOpensOnlyLevelOneModeOne) {
  GameScene g;
  auto& t = g.flow();
  for (int n = 1; n <= 10; ++n) {
    // Level 1's button is the one that must be open, so its slot is left out here and the button
    // is looked up by its path after the loop. Its badges and choosers are locked like the others.
    if (n > 1) {
      EXPECT_FALSE(g.open(t.Level[n])) << n;
    }
    EXPECT_FALSE(g.open(t.Level_Type_1[n])) << n;
    EXPECT_FALSE(g.open(t.Level_Type_2[n])) << n;
    EXPECT_FALSE(g.open(t.Level_Type_3[n])) << n;
    EXPECT_FALSE(g.open(t.Level_Type_2_Chose[n])) << n;
    EXPECT_FALSE(g.open(t.Level_Type_3_Chose[n])) << n;
  }
  EXPECT_TRUE(g.f.scene().find("Canvas/LevelSelect/Level_1")->getComponent<Button>()->interactable);
}

TEST(LevelSelect, EachLevelsKeysOpenOnlyWhatTheyName) {
  // Level 3 won without level 2: level 3's choosers and level 4 open, level 3's own button stays locked.
  GameScene g({{"Level_3_Type_1", 1}, {"Level_5_Type_3", 1}, {"Level_6_Type_1", 2}});
  auto& t = g.flow();
  EXPECT_FALSE(g.open(t.Level[3]));
  EXPECT_TRUE(g.open(t.Level_Type_1[3]));
  EXPECT_TRUE(g.open(t.Level_Type_2_Chose[3]));
  EXPECT_TRUE(g.open(t.Level_Type_3_Chose[3]));
  EXPECT_TRUE(g.open(t.Level[4]));
  EXPECT_FALSE(g.open(t.Level_Type_2[3]));
  // Level_Type_3 is a badge for a won mode, Level_Type_3_Chose the button that chooses it. The
  // choosers wait for a win in the level's first mode, so a lone win in mode 3 lights the badge
  // and leaves the chooser locked.
  EXPECT_TRUE(g.open(t.Level_Type_3[5])) << "a badge lights for its own mode only";
  EXPECT_FALSE(g.open(t.Level_Type_3_Chose[5]));
  EXPECT_FALSE(g.open(t.Level[7])) << "a key holding 2 counts as not won";
}

TEST(LevelSelect, LevelTenOpensOnlyWhenEveryModeOfLevelsOneToNineIsWon) {
  {
    GameScene g(allWonUpTo9());
    EXPECT_TRUE(g.open(g.flow().Level[10]));
    EXPECT_TRUE(g.flow().level10Opened());
    // All 27 wins open the level itself but not its second and third modes, which follow level
    // 10's own first win.
    EXPECT_FALSE(g.open(g.flow().Level_Type_2_Chose[10]));
    // Winning level 10's first mode then opens its choosers, without a restart.
    g.flow().openAfterWin(10, 1);
    EXPECT_TRUE(g.open(g.flow().Level_Type_2_Chose[10]));
  }
  // Each round starts from the full set and turns one win into 0. The three samples take a
  // different mode each, so a rule that looked at the first modes alone would fail here.
  for (auto missing : {"Level_1_Type_3", "Level_9_Type_2", "Level_2_Type_1"}) {
    auto keys = allWonUpTo9();
    for (auto& [k, v] : keys)
      if (k == missing) v = 0;
    GameScene g(keys);
    EXPECT_FALSE(g.open(g.flow().Level[10])) << missing;
  }
  GameScene onlyNine({{"Level_9_Type_1", 1}});
  EXPECT_FALSE(onlyNine.open(onlyNine.flow().Level[10])) << "winning level 9 alone never opens level 10";
}

// Clicks, then runs a frame.
bool click(GameScene& g, const std::string& path) {
  std::string why;
  bool ok = g.click(path, why);
  // The frame runs after a refused press as well, so a test can expect false and still go on from
  // an updated scene. The reason is dropped; tests that need it call g.click themselves.
  g.f.frames(1);
  return ok;
}

TEST(Resets, DeleteLevelsAsksFirstThenErasesOnlyLevelProgress) {
  GameScene g({{"Level_1_Type_1", 1}, {"Level_2_Type_3", 1}, {"Titles", 1}, {"WarriorGold", 500}, {"difLevel", 2},
               {"DLevelChose", 1}, {"rewards", 3}, {"AdvertGold", 250}, {"WarriorSword_4", 1}, {"WizardSkill_2_Level", 3}});
  // The volume is written and committed after the scene has started, so it is a saved setting by
  // the time the erase runs and must come through it.
  g.f.store.setFloat("MusicV", 0.25f);
  g.f.store.commit();
  ASSERT_TRUE(click(g, "Canvas/Menu/SettingsButton"));
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/DeleteLevels"));
  EXPECT_EQ(g.f.store.getInt("Level_1_Type_1"), 1) << "nothing is erased before the player confirms";
  EXPECT_TRUE(g.f.scene().find("Canvas/ConfirmDeleteLevels")->activeSelf());
  ASSERT_TRUE(click(g, "Canvas/ConfirmDeleteLevels/Yes"));
  g.f.frames(1);
  // All 30 level keys are read, seeded or not. A key that was never stored also reads as 0, so
  // this holds for erased keys and for keys that were never there.
  for (int n = 1; n <= 10; ++n)
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(g.f.store.getInt(levelKey(n, m)), 0);
  // Titles goes together with the level records, unlike the gold, gear, skill and advert keys in
  // the list below.
  EXPECT_EQ(g.f.store.getInt("Titles"), 0);
  // Every seeded value outside level progress must come back unchanged. A new save key that a
  // level reset has to spare belongs in both this list and the seed at the top of the test.
  for (auto [k, v] : std::vector<std::pair<std::string, int>>{{"WarriorGold", 500}, {"difLevel", 2}, {"DLevelChose", 1},
                                                               {"rewards", 3}, {"AdvertGold", 250}, {"WarriorSword_4", 1},
                                                               {"WizardSkill_2_Level", 3}})
    EXPECT_EQ(g.f.store.getInt(k), v) << k;
  EXPECT_FLOAT_EQ(g.f.store.getFloat("MusicV"), 0.25f);
  // The scene was loaded again from the store: level 2 is locked once more.
  EXPECT_FALSE(g.open(g.flow().Level[2]));
  EXPECT_EQ(g.f.store.crashed().getInt("Level_1_Type_1"), 0) << "the erase was committed";
}

TEST(Resets, DeleteKeysCancelKeepsEverythingAndConfirmErasesAll) {
  GameScene g({{"Level_1_Type_1", 1}, {"WarriorGold", 500}});
  ASSERT_TRUE(click(g, "Canvas/Menu/SettingsButton"));
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/DeleteKeys"));
  ASSERT_TRUE(click(g, "Canvas/ConfirmDeleteKeys/No"));
  EXPECT_EQ(g.f.store.getInt("WarriorGold"), 500);
  // After No the settings panel must still be usable, so the same button asks the question a
  // second time.
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/DeleteKeys"));
  ASSERT_TRUE(click(g, "Canvas/ConfirmDeleteKeys/Yes"));
  g.f.frames(1);
  // hasKey is used here and not getInt, because the keys must be gone and not merely hold 0.
  EXPECT_FALSE(g.f.store.hasKey("WarriorGold"));
  EXPECT_FALSE(g.f.store.hasKey("Level_1_Type_1"));
  EXPECT_FALSE(g.f.store.crashed().hasKey("Level_1_Type_1"));
  // The game must come out of the erase at normal speed; a scale of 0 would leave it frozen as in
  // a pause.
  EXPECT_EQ(g.f.engine.time().timeScale(), 1.0f);
}

TEST(HeroChoice, BothHeroesStandAtTheMenuPlaceAndTheChosenOneIsShown) {
  GameScene g;
  auto* hub = g.f.scene().mainCamera();
  auto* heroes = hub->getComponent<ChoesnHero>();
  Vec3 place = g.flow().characterMenuPlace->position();
  // Both woke for the start-up pass and stand on the menu's floor at the place.
  for (GameObject* h : {heroes->warrior.get(), heroes->wizard.get()}) {
    // The x position must match exactly, while y is given 0.05 of play, since the heroes rest on
    // the floor there.
    EXPECT_EQ(h->position().x, place.x) << h->name;
    EXPECT_NEAR(h->position().y, place.y, 0.05f) << h->name;
  }
  // Both heroes exist and stand in the scene, yet neither is the current one until a card is
  // pressed.
  EXPECT_FALSE(heroes->Hero);
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  std::string why;
  auto* next = g.button("Canvas/HeroChoice/ToLevels");
  EXPECT_FALSE(g.f.scene().ui().clickButton(*next, why)) << "no hero chosen yet";
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WizardCard"));
  EXPECT_TRUE(heroes->isWizard());
  EXPECT_TRUE(heroes->wizard->activeSelf());
  EXPECT_FALSE(heroes->warrior->activeSelf());
  // A second card replaces the first choice: the warrior becomes current and the wizard is hidden
  // again, so exactly one of them stands at the place.
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  EXPECT_TRUE(heroes->isWarrior());
  EXPECT_FALSE(heroes->wizard->activeSelf());
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  EXPECT_TRUE(g.f.scene().find("Canvas/LevelSelect")->activeSelf());
  // A level button chooses the level; a locked one refuses the press.
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  EXPECT_EQ(g.flow().ChosingLevel, 1);
  EXPECT_FALSE(click(g, "Canvas/LevelSelect/Level_2"));
  // A refused press must leave the earlier choice alone, so this still reads 1.
  EXPECT_EQ(g.flow().ChosingLevel, 1);
}

bool shown(GameScene& g, const std::string& path) {
  // An object counts as shown only if its parents are active too, so a mark inside a hidden screen
  // is not shown. A path that finds nothing gives false without an error, so take care with the
  // spelling in checks that expect false.
  GameObject* o = g.find(path);
  return o && o->activeInHierarchy();
}

TEST(Difficulty, TheFirstRunAsksFirstAndTheChoiceSurvivesACrash) {
  GameScene g({}, /*firstRun=*/true);
  ASSERT_TRUE(shown(g, "Canvas/DiffLevelChose"));
  EXPECT_FALSE(click(g, "Canvas/Menu/Play")) << "the panel covers the menu";
  ASSERT_TRUE(click(g, "Canvas/DiffLevelChose/Hard"));
  EXPECT_FALSE(shown(g, "Canvas/DiffLevelChose"));
  // The "chosen" record is written before the preset, whose commit carries both to disk.
  EXPECT_EQ(g.f.store.crashed().getInt("DLevelChose"), 1);
  EXPECT_EQ(g.f.store.crashed().getInt("difLevel"), 2);
  EXPECT_TRUE(shown(g, "Canvas/Menu/Difficulty/HardMark"));
  EXPECT_FALSE(shown(g, "Canvas/Menu/Difficulty/NormalMark"));
  // Hard gives the first level's enemy 150 health, against 125 on normal and 100 on easy, so this
  // proves the preset reached the enemy and not just the marks.
  auto* golem = g.flow().Level_Enemy[1]->getComponent<EnemyStats>();
  EXPECT_FLOAT_EQ(golem->MaxHealth, 150);

  // Stands for the next start of the game, seeded with the two records the first scene left on
  // disk. firstRun is true so that the helper adds no record of its own and the panel stays away
  // because of the listed key alone.
  GameScene again({{"DLevelChose", 1}, {"difLevel", 2}}, true);
  EXPECT_FALSE(shown(again, "Canvas/DiffLevelChose"));
  EXPECT_TRUE(shown(again, "Canvas/Menu/Difficulty/HardMark"));
  EXPECT_FLOAT_EQ(again.flow().Level_Enemy[1]->getComponent<EnemyStats>()->MaxHealth, 150);
}

TEST(Difficulty, MenuButtonsSwitchThePresetAndExactlyOneMarkShows) {
  GameScene g;
  EXPECT_TRUE(shown(g, "Canvas/Menu/Difficulty/NormalMark")) << "normal is the preset before any choice";
  // Both tables are indexed by the value saved as difLevel: 0 for easy, 1 for normal, 2 for hard.
  const char* names[3] = {"Easy", "Normal", "Hard"};
  const float health[3] = {100, 125, 150};
  // The scene starts on normal, so going easy, hard, normal makes each press a real change.
  // Pressing normal first would prove nothing.
  for (int p : {0, 2, 1}) {
    ASSERT_TRUE(click(g, std::string("Canvas/Menu/Difficulty/") + names[p]));
    // With p = 2 only HardMark may be visible, and EasyMark and NormalMark must both be hidden.
    for (int q = 0; q < 3; ++q)
      EXPECT_EQ(shown(g, std::string("Canvas/Menu/Difficulty/") + names[q] + "Mark"), p == q) << names[p];
    EXPECT_EQ(g.f.store.crashed().getInt("difLevel"), p);
    EXPECT_FLOAT_EQ(g.flow().Level_Enemy[1]->getComponent<EnemyStats>()->MaxHealth, health[p]);
  }
}

TEST(Adverts, TheWatchButtonLivesPastTheHeroChoiceAndPaysTheHero) {
  GameScene g({{"rewards", 2}, {"WarriorGold", 10}});
  auto* rr = g.f.scene().mainCamera()->getComponent<ReclamRewards>();
  ASSERT_TRUE(rr);
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  EXPECT_EQ(g.f.scene().find("Canvas/LevelSelect/AdvertCorner/rewardsText")->getComponent<Text>()->text, "2");
  // AdvertGold is not seeded, so the pay starts at 150. The advert then turns 10 gold into 160,
  // takes the adverts left from 2 to 1 and raises the next pay by 50 to 200.
  EXPECT_EQ(g.f.scene().find("Canvas/LevelSelect/AdvertCorner/AdvertGoldText")->getComponent<Text>()->text, "150");
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/AdvertCorner/Advert"));
  // The payment is checked three frames after the press, one run by click and two here; by then
  // the advert must have been shown and paid for.
  g.f.frames(2);
  ASSERT_EQ(g.f.ads.shown.size(), 1u);
  EXPECT_EQ(g.f.ads.shown[0], ReclamRewards::kRewardedPlacement);
  auto* gold = g.f.scene().find("Warrior")->getComponent<WarriorStats>();
  EXPECT_EQ(gold->Gold, 160);
  // The gold must be on disk as well as in the hero, so that a crash right after the advert does
  // not lose it.
  EXPECT_EQ(g.f.store.crashed().getInt("WarriorGold"), 160);
  EXPECT_EQ(g.f.scene().find("Canvas/LevelSelect/AdvertCorner/rewardsText")->getComponent<Text>()->text, "1");
  EXPECT_EQ(g.f.scene().find("Canvas/LevelSelect/AdvertCorner/AdvertGoldText")->getComponent<Text>()->text, "200");

  // No advert ready: the message panel shows, and its own button hides it.
  g.f.ads.ready = false;
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/AdvertCorner/Advert"));
  EXPECT_TRUE(shown(g, "Canvas/errorNotReady"));
  ASSERT_TRUE(click(g, "Canvas/errorNotReady/Ok"));
  EXPECT_FALSE(shown(g, "Canvas/errorNotReady"));
  // ready is still false here, so when both problems hold the message about support is the one
  // that shows. The press also works only because the failed try before it did not use up the last
  // advert.
  g.f.ads.supported = false;
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/AdvertCorner/Advert"));
  EXPECT_TRUE(shown(g, "Canvas/errorNotSup"));
  EXPECT_EQ(g.f.ads.shown.size(), 1u);
}

TEST(Adverts, WithNoneLeftTheWatchButtonIsOffAndSaysHowToEarnOneAsItSaidWhyThePayGrows) {
  GameScene g({{"rewards", 1}});
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  // Reads the text again on each call, because one line on screen carries both messages: how the
  // pay grows while adverts are left, and how to earn one when none are.
  auto why = [&] { return g.f.scene().find("Canvas/LevelSelect/AdvertCorner/Why")->getComponent<Text>()->text; };
  EXPECT_EQ(why(), "Each advert pays 50 gold more than the last");
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/AdvertCorner/Advert"));
  g.f.frames(2);
  EXPECT_EQ(g.f.ads.shown.size(), 1u);
  EXPECT_FALSE(g.f.scene().find("Canvas/LevelSelect/AdvertCorner/Advert")->getComponent<Button>()->interactable);
  EXPECT_FALSE(click(g, "Canvas/LevelSelect/AdvertCorner/Advert")) << "no advert left: nothing to press";
  EXPECT_EQ(why(), "Each mode's first win earns one advert");
}

TEST(Adverts, WithoutAHeroTheWatchButtonIsOff) {
  GameScene g({{"rewards", 1}});
  // The screen is switched on directly, since the buttons do not lead past the hero choice until a
  // hero is chosen.
  g.f.scene().find("Canvas/LevelSelect")->setActive(true);
  EXPECT_FALSE(click(g, "Canvas/LevelSelect/AdvertCorner/Advert"));
  EXPECT_TRUE(g.f.ads.shown.empty());
}

TEST(Privacy, TheMenuLinkOpensTheConfiguredHttpsPage) {
  GameScene g;
  ASSERT_TRUE(click(g, "Canvas/Menu/Privacy"));
  ASSERT_EQ(g.f.app.urls.size(), 1u);
  EXPECT_EQ(g.f.app.urls[0].rfind("https://", 0), 0u);
}

TEST(HeroStats, TheChosenHerosNumbersShowAndFollowChanges) {
  GameScene g({{"WarriorGold", 320}});
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  EXPECT_TRUE(shown(g, "Canvas/HeroChoice/HeroStats/Hint"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  g.f.frames(1);
  EXPECT_FALSE(shown(g, "Canvas/HeroChoice/HeroStats/Hint"));
  EXPECT_FALSE(shown(g, "Canvas/HeroChoice/HeroStats/Wizard"));
  auto value = [&](const std::string& path) { return g.f.scene().find(path)->getComponent<Text>()->text; };
  EXPECT_EQ(value("Canvas/HeroChoice/HeroStats/Warrior/Value_Gold"), "320");
  // The field is changed directly, with no press and no saving, so the text can follow only if the
  // screen reads the hero again in a later frame.
  g.f.scene().find("Warrior")->getComponent<WarriorStats>()->Gold = 95;
  g.f.frames(1);
  EXPECT_EQ(value("Canvas/HeroChoice/HeroStats/Warrior/Value_Gold"), "95");
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WizardCard"));
  g.f.frames(1);
  EXPECT_TRUE(shown(g, "Canvas/HeroChoice/HeroStats/Wizard"));
  EXPECT_FALSE(shown(g, "Canvas/HeroChoice/HeroStats/Warrior"));
}

// Up to the level select with the warrior chosen.
void toTheLevels(GameScene& g) {
  // ASSERT_TRUE leaves only this helper when a press fails, and it needs a function that returns
  // void. The calling test carries on from whatever screen was reached.
  for (const char* p : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels"})
    ASSERT_TRUE(click(g, p)) << p;
}

// Stricter than open, since the button must also be visible. It does not ask whether a panel lies
// on top, so it can be true where a real press would be refused.
bool pressable(GameScene& g, const std::string& path) {
  Button* b = g.button(path);
  return b && b->interactable && b->gameObject().activeInHierarchy();
}

TEST(ModePanel, OpensWithTheLastModeChosenThatIsOpenThereOrElseTheFirstAndFightNeedsOne) {
  GameScene g({{"Level_1_Type_1", 1}});  // level 1's modes and level 2 open
  toTheLevels(g);
  ToLevel_1& t = g.flow();
  ASSERT_EQ(t.ChosingMode, 0) << "nothing chosen before any panel opened";
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  EXPECT_EQ(t.ChosingMode, 1) << "a fresh panel opens with the ordinary fight chosen";
  EXPECT_TRUE(pressable(g, "Canvas/Level_1_Type/Play"));
  ASSERT_TRUE(click(g, "Canvas/Level_1_Type/Level_1_Type_3_Chose"));
  ASSERT_TRUE(click(g, "Canvas/Level_1_Type/Close"));
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  EXPECT_EQ(t.ChosingMode, 3) << "the last mode chosen, open here, stays chosen";
  ASSERT_TRUE(click(g, "Canvas/Level_1_Type/Close"));
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_2"));
  EXPECT_EQ(t.ChosingLevel, 2);
  EXPECT_EQ(t.ChosingMode, 1) << "mode 3 of level 2 is locked: the first open mode instead";

  // However the mode got lost, Fight! waits for one.
  ASSERT_TRUE(click(g, "Canvas/Level_2_Type/Close"));
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  // Modes run from 1 to 3, so 0 stands for none and 4 lies past the end. The field is written
  // directly, and a frame has to pass before the Play button follows it.
  for (int bad : {0, 4}) {
    t.ChosingMode = bad;
    g.f.frames(1);
    EXPECT_FALSE(pressable(g, "Canvas/Level_1_Type/Play")) << bad;
  }
  // Mode 2 is open on this level because its first mode is already won, so Fight comes back on.
  t.ChosingMode = 2;
  g.f.frames(1);
  EXPECT_TRUE(pressable(g, "Canvas/Level_1_Type/Play"));
}

TEST(ModePanel, ALevelWhoseBossIsToComeKeepsItsLockAndSaysSoWithFightOff) {
  {
    GameScene fresh;
    toTheLevels(fresh);
    EXPECT_FALSE(click(fresh, "Canvas/LevelSelect/Level_2")) << "locked until level 1 is won";
  }
  // A level still without its boss (the latest of them, as bosses arrive in order), opened by the win
  // before it, beside level 1.
  int toCome = 0;
  // Counts down and stops at the first level without a boss, which is therefore the highest one.
  // Level 10 is left out because a single win does not open it, and level 1 because it is expected
  // to have its boss.
  for (int n = 9; n >= 2 && !toCome; --n)
    if (!bossDefinition(n)) toCome = n;
  if (!toCome) GTEST_SKIP() << "every level up to 9 has its boss";
  // If toCome were 7, the one seeded win would be Level_6_Type_1, which opens level 7 and nothing
  // beyond it.
  GameScene g({{"Level_" + std::to_string(toCome - 1) + "_Type_1", 1}});
  toTheLevels(g);
  // Level 1 serves as the comparison: the same steps must show no notice and an active Play button
  // there, and the opposite on the level whose boss is to come.
  for (int n : {1, toCome}) {
    SCOPED_TRACE(n);
    const std::string panel = "Canvas/Level_" + std::to_string(n) + "_Type";
    const bool built = bossDefinition(n) != nullptr;
    EXPECT_EQ(built, n == 1);
    ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_" + std::to_string(n)));
    EXPECT_EQ(shown(g, panel + "/BossToCome"), !built);
    EXPECT_EQ(pressable(g, panel + "/Play"), built);
    if (!built) {
      std::string why;
      EXPECT_FALSE(g.click(panel + "/Play", why));
      // The reason is checked because the press must fail on the button's own lock, and not on a
      // wrong path or on something covering it.
      EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
      EXPECT_TRUE(pressable(g, panel + "/Level_" + std::to_string(n) + "_Type_1_Chose"))
          << "the modes keep their own rules";
    }
    ASSERT_TRUE(click(g, panel + "/Close"));
  }
}

TEST(FloatingPanels, ShadeTheWholeScreenBehindThemAndTakeItsTouches) {
  struct Case {
    const char* screen;  // shown under the panel
    const char* panel;
    const char* behind;  // a button of that screen
  } cases[] = {
      {"Canvas/LevelSelect", "Canvas/Level_1_Type", "Canvas/LevelSelect/Back"},
      {"Canvas/LevelSelect", "Canvas/errorNotReady", "Canvas/LevelSelect/Back"},
      {"Canvas/LevelSelect", "Canvas/errorNotSup", "Canvas/LevelSelect/Back"},
      {"Canvas/Settings", "Canvas/ConfirmDeleteLevels", "Canvas/Settings/Panel/Back"},
      {"Canvas/Settings", "Canvas/ConfirmDeleteKeys", "Canvas/Settings/Panel/Back"},
      {"Canvas/Fight", "Canvas/Rewards", "Canvas/Fight/Pause"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    GameScene g;
    // The screens are switched by hand so that nothing but the panel being tested can lie over the
    // button.
    g.find("Canvas/Menu")->setActive(false);
    g.find(c.screen)->setActive(true);
    g.f.frames(1);
    UiSystem& ui = g.f.scene().ui();
    Button* behind = g.button(c.behind);
    ASSERT_TRUE(behind);
    // The middle of the button is the one point probed before and after the panel shows. The
    // panel's own contents must not reach it, since the shade is expected to be the topmost
    // element there.
    Vec2 at = ui.referenceRect(*behind->gameObject().getComponent<RectTransform>()).centre();
    ASSERT_EQ(ui.buttonAtReference(at), behind) << "reachable before the panel shows";
    g.find(c.panel)->setActive(true);
    g.f.frames(1);
    GameObject* shade = g.find(std::string(c.panel) + "/Shade");
    ASSERT_TRUE(shade);
    EXPECT_EQ(ui.elementAtReference(at), shade);
    std::string why;
    EXPECT_FALSE(ui.clickButton(*behind, why)) << "a player's press does not reach it";
    Rect all = ui.screen().referenceRect();
    Rect r = ui.referenceRect(*shade->getComponent<RectTransform>());
    // Both areas are upright rectangles, so holding two opposite corners of the screen is enough
    // to hold all of it.
    EXPECT_TRUE(r.contains(all.min()) && r.contains(all.max())) << "the whole screen";
    auto* img = shade->getComponent<Image>();
    EXPECT_GT(img->color.a, 100) << "dim enough that nothing bleeds through";
    EXPECT_LT(img->color.a, 255) << "the screen behind still shows";
  }
}

TEST(Gold, EachHeroShowsHisOwnGoldAndTheAdvertsGoldSaysWhatItIs) {
  // The wizard's gold is on his card before his numbers have ever loaded.
  GameScene g({{"WarriorGold", 320}, {"WizardGold", 45}, {"AdvertGold", 250}});
  auto text = [&](const std::string& path) { return g.find(path)->getComponent<Text>()->text; };
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  EXPECT_EQ(text("Canvas/HeroChoice/WarriorCard/Gold"), "320");
  EXPECT_EQ(text("Canvas/HeroChoice/WizardCard/Gold"), "45");
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WizardCard"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  EXPECT_EQ(text("Canvas/LevelSelect/HeroGold/Gold"), "45");
  EXPECT_EQ(text("Canvas/LevelSelect/HeroGold/Label"), "Hero's gold");
  // The saved AdvertGold is what the next advert pays. It belongs to neither hero, so it must not
  // turn up in either purse.
  EXPECT_EQ(text("Canvas/LevelSelect/AdvertCorner/AdvertGoldText"), "250");
  EXPECT_EQ(text("Canvas/LevelSelect/AdvertCorner/GoldLabel"), "Advert pays");
  g.find("Wizard")->getComponent<WizardStats>()->Gold = 60;
  g.f.frames(1);
  EXPECT_EQ(text("Canvas/LevelSelect/HeroGold/Gold"), "60") << "follows the hero's purse";
  // Going back and taking the other hero must swap the purse shown here: 320 for the warrior, not
  // the 60 just given to the wizard.
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Back"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  EXPECT_EQ(text("Canvas/LevelSelect/HeroGold/Gold"), "320");
}

TEST(Settings, LeavingKeepsWhatTheSlidersShowAndSaveSaysItSaved) {
  GameScene g;
  ASSERT_TRUE(click(g, "Canvas/Menu/SettingsButton"));
  auto* music = g.f.scene().find("Canvas/Settings/Panel/MusicVolume")->getComponent<Slider>();
  auto* effects = g.f.scene().find("Canvas/Settings/Panel/GameVolume")->getComponent<Slider>();
  auto saved = [&] { return g.f.scene().find("Canvas/Settings/Panel/Saved")->getComponent<Text>()->text; };
  music->setValue(0.3f);
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/Save"));
  EXPECT_EQ(saved(), "Saved");
  EXPECT_FLOAT_EQ(g.f.store.crashed().getFloat("MusicV"), 0.3f);
  // Counted at 64 frames a second, this is two seconds.
  g.f.frames(64 * 2);
  EXPECT_EQ(saved(), "") << "the word goes after a moment";
  // Moved and left by Back, as a player leaves a screen: what the sliders show is what stays.
  effects->setValue(0.2f);
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/Back"));
  // Save was not pressed after this slider moved, so Back has to commit by itself, and it must do
  // so without losing the music volume saved earlier.
  EXPECT_FLOAT_EQ(g.f.store.crashed().getFloat("GameV"), 0.2f);
  EXPECT_FLOAT_EQ(g.f.store.crashed().getFloat("MusicV"), 0.3f);
}

TEST(BackKey, EscapeTakesTheTopMostWayOut) {
  GameScene g;
  // Sends one full press: the key goes down for one frame and up for the next, then another frame
  // lets the screens settle. The release matters, because a key still held would not make the next
  // call a new press.
  auto escape = [&] {
    g.f.engine.input().beginFrame();
    g.f.engine.input().keyDown(Key::Escape);
    g.f.engine.frame(1.0f / 64.0f);
    g.f.engine.input().beginFrame();
    g.f.engine.input().keyUp(Key::Escape);
    g.f.engine.frame(1.0f / 64.0f);
    g.f.frames(1);
  };
  ASSERT_TRUE(click(g, "Canvas/Menu/SettingsButton"));
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/DeleteKeys"));
  escape();
  EXPECT_FALSE(shown(g, "Canvas/ConfirmDeleteKeys")) << "the question closes first, without erasing";
  EXPECT_TRUE(shown(g, "Canvas/Settings"));
  escape();
  EXPECT_TRUE(shown(g, "Canvas/Menu"));
  EXPECT_FALSE(shown(g, "Canvas/Settings"));
  // On the main menu the key (a phone's back button) asks whether to quit; again, and the game stays.
  escape();
  EXPECT_TRUE(shown(g, "Canvas/ConfirmQuit"));
  EXPECT_FALSE(g.f.app.quitAsked);
  escape();
  EXPECT_FALSE(shown(g, "Canvas/ConfirmQuit"));
  EXPECT_TRUE(shown(g, "Canvas/Menu"));
  EXPECT_FALSE(g.f.app.quitAsked);
  // The question is opened once more so that Yes can be pressed. The app used here only notes the
  // request, so the same scene can go on with the checks below.
  escape();
  ASSERT_TRUE(click(g, "Canvas/ConfirmQuit/Yes"));
  EXPECT_TRUE(g.f.app.quitAsked);
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  escape();
  EXPECT_FALSE(shown(g, "Canvas/Level_1_Type"));
  EXPECT_TRUE(shown(g, "Canvas/LevelSelect"));
  escape();
  EXPECT_TRUE(shown(g, "Canvas/HeroChoice"));

  // In a fight the key pauses, and again resumes.
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  ASSERT_TRUE(click(g, "Canvas/Level_1_Type/Level_1_Type_1_Chose"));
  ASSERT_TRUE(click(g, "Canvas/Level_1_Type/Play"));
  // Lets the fight run for a while first, so the key meets a fight in progress and not its opening
  // frames.
  g.f.frames(128);
  escape();
  EXPECT_TRUE(shown(g, "Canvas/PauseCollider"));
  EXPECT_EQ(g.f.engine.time().timeScale(), 0.0f);
  escape();
  EXPECT_FALSE(shown(g, "Canvas/PauseCollider"));
  EXPECT_EQ(g.f.engine.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace tt
