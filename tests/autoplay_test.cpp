/*
 * Plays whole fights with the autoplay bot and checks what the player would see and what is saved.
 * The Autoplay tests run the game in this process over an in-memory store: console lines press the
 * buttons, frames are advanced until the result panel shows, and a copy of the store as a crash
 * would leave it tells what was really committed. The AutoplayBinary tests start the built program
 * on a temporary save folder and judge it by its last output line and exit status.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "content/autoplay.hpp"
#include "enemies/boss_fight.hpp"
#include "game_scene.hpp"
#include "content/content_tables.hpp"
#include "platform/console/console.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_hero.hpp"
#include "progress/to_level_1.hpp"
#include "store_temp_folder.hpp"

namespace tt {
namespace {

// The whole game from its start screen over an in-memory store, driven through the console.
struct Game : testing::ConsoleGame {
  using ConsoleGame::ConsoleGame;
  // Plays one fight from the start screen and returns its result line, or a line starting with
  // "error:" when the fight cannot be entered. An empty difficulty leaves the choice to the
  // default preset.
  std::string fight(int level, int mode, const std::string& difficulty, const std::string& hero = "warrior") {
    return runAutoplayFight(f.engine, console, hero, level, mode, difficulty);
  }
  // A missing button and one that cannot be pressed both give false, so a wrong path reads as
  // locked.
  bool open(const std::string& path) {
    Button* b = button(path);
    return b && b->interactable;
  }
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(Autoplay, TheBotWinsLevelOneOnEasyWithTheStartingGearAndTheWinIsSaved) {
  for (const char* hero : {"warrior", "wizard"}) {
    SCOPED_TRACE(hero);
    Game g;
    std::string line = g.fight(1, 1, "easy", hero);
    // Taken from the tables in use, so a change of the reward data does not break the test.
    const int reward = bossRewards(1).mode1;
    ASSERT_TRUE(startsWith(line, "Победа ")) << line;
    EXPECT_NE(line.find(" " + std::to_string(reward) + " gold"), std::string::npos) << line;
    EXPECT_TRUE(g.find("Canvas/Rewards")->activeSelf());
    EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
    // Written and committed: a store killed now keeps the win, paid to the hero who won it.
    MemoryPrefs saved = g.f.store.crashed();
    EXPECT_EQ(saved.getInt("difLevel"), 0);
    EXPECT_EQ(saved.getInt(levelKey(1, 1)), 1);
    const bool warrior = std::string(hero) == "warrior";
    EXPECT_EQ(saved.getInt("WarriorGold"), warrior ? reward : 0);
    EXPECT_EQ(saved.getInt("WizardGold"), warrior ? 0 : reward);
    EXPECT_EQ(saved.getInt("rewards"), 1);
    EXPECT_TRUE(g.open("Canvas/Level_1_Type/Level_1_Type_2_Chose"));
    EXPECT_TRUE(g.open("Canvas/Level_1_Type/Level_1_Type_3_Chose"));
    EXPECT_EQ(g.run("autoplay state"), "off") << "the bot lets go once the result is shown";
  }
}

// Worked out in floats, 2,147,483,637 and the saturated 2,147,483,647 are the same number: "0 gold".
TEST(Autoplay, TheResultLineCountsThePayInWholeNumbersNearTheGoldLimit) {
  // Starts 10 below the largest 32-bit int, so the pay is cut off at 2147483647 and the line must
  // report the 10 actually added, not the reward from the table.
  Game g({{"WarriorGold", 2147483637}});
  std::string line = g.fight(1, 1, "easy");
  ASSERT_TRUE(startsWith(line, "Победа ")) << line;
  EXPECT_NE(line.find(" s 10 gold,"), std::string::npos) << line;
  EXPECT_EQ(g.f.store.crashed().getInt("WarriorGold"), 2147483647);
}

// The wizard's bot used to lose every fight to a held E: the keyboard raised the mana shield again each
// frame the bot lowered it, and the wizard never cast. The bot takes the controls over, and gives back
// what is still held, key or touch, when it lets go.
TEST(Autoplay, TheBotPlaysOverHeldKeysAndTouchesAndGivesThemBack) {
  Game g({{"DLevelChose", 1}});
  ASSERT_EQ(g.autoplayInto("WizardCard", 1), "");
  auto shielding = [&] { return g.run("get hub:ChoesnHero.Hero WizardController.shielding"); };
  g.run("autoplay off");
  g.run("wait 1");
  g.run("key down E");
  g.run("frames 2");
  // Shows first that E raises the shield without the bot; otherwise the win below would prove
  // nothing about held keys.
  ASSERT_EQ(shielding(), "true");
  g.run("autoplay on");
  GameObject* result = g.find("Canvas/Rewards");
  // Goes one frame at a time to stop as soon as the result shows. 120 * 64 frames at 64 a second
  // give the fight 120 s of game time before the check below fails.
  for (int i = 0; i < 120 * 64 && !result->activeSelf(); ++i) g.console.advanceFrames(1);
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа") << "with E held all along";

  for (const char* held : {"key", "touch"}) {
    SCOPED_TRACE(held);
    Game h({{"DLevelChose", 1}});
    ASSERT_EQ(h.autoplayInto("WizardCard", 1), "");
    auto shieldUp = [&] { return h.run("get hub:ChoesnHero.Hero WizardController.shielding"); };
    h.run("wait 2");  // past the black screen that covers the buttons as the level is entered
    ASSERT_EQ(h.run(std::string(held) == "key" ? "key down E" : "press Canvas/Fight/Shield"), "ok");
    h.run("wait 2");
    h.run("autoplay off");
    // One frame lets the hero read the controls again after the bot lets go. The shield must then
    // be up because of the held input, and the release that follows proves it by bringing the
    // shield down.
    h.run("frames 1");
    EXPECT_EQ(shieldUp(), "true") << "given back still held";
    h.run(std::string(held) == "key" ? "key up E" : "release Canvas/Fight/Shield");
    h.run("frames 1");
    EXPECT_EQ(shieldUp(), "false");
  }
}

// Found by fuzzing: after a wizard fight left for the menu, and the warrior's bot on for a moment on
// level 2, the bot switched on in a fight of level 1 used to stand off and never win.
TEST(Autoplay, TheBotWinsAfterAnyChangeOfHeroLevelAndSwitches) {
  Game g({{"DLevelChose", 1}, {levelKey(1, 1), 1}});
  // Runs console lines until one is not answered with ok. ASSERT leaves just this lambda, so the
  // test itself goes on after a failure and later checks may fail as well.
  auto steps = [&](std::initializer_list<std::string> lines) {
    for (const std::string& l : lines) {
      const std::string answer = g.run(l);
      ASSERT_EQ(answer.rfind("ok", 0), 0u) << l << ": " << answer;
    }
  };
  auto into = [&](const std::string& card, int level) {
    const std::string l = "Level_" + std::to_string(level);
    steps({"click Canvas/Menu/Play", "click Canvas/HeroChoice/" + card, "click Canvas/HeroChoice/ToLevels",
           "click Canvas/LevelSelect/" + l, "click Canvas/" + l + "_Type/" + l + "_Type_1_Chose",
           "click Canvas/" + l + "_Type/Play", "wait 2"});
  };
  auto toMenu = [&] { steps({"click Canvas/Fight/Pause", "click Canvas/PauseCollider/Menu", "wait 3"}); };
  steps({"click Canvas/DefaultQuality", "wait 0.2"});
  // The order matters: the wizard's fight is left first, then the warrior's bot runs for 3 s on
  // level 2 and is switched off, and the fight that must be won is the second one the warrior
  // enters. The saved win on level 1 lets the script into level 2.
  into("WizardCard", 1);
  toMenu();
  into("WarriorCard", 2);
  steps({"autoplay on", "wait 3", "autoplay off"});
  toMenu();
  into("WarriorCard", 1);
  steps({"autoplay on"});
  GameObject* result = g.find("Canvas/Rewards");
  for (int i = 0; i < 120 * 64 && !result->activeSelf(); ++i) g.console.advanceFrames(1);
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
}

TEST(Autoplay, AnIdleHeroLosesModeThreeAndNothingIsPaidOrWritten) {
  // The saved win in mode 1 opens mode 3, and DLevelChose at 1 spares the script the difficulty
  // panel.
  Game g({{levelKey(1, 1), 1}, {"WarriorGold", 50}, {"rewards", 1}, {"DLevelChose", 1}, {"difLevel", 0}});
  for (const char* step : {"click Canvas/DefaultQuality", "wait 0.2", "click Canvas/Menu/Play",
                           "click Canvas/HeroChoice/WarriorCard", "click Canvas/HeroChoice/ToLevels",
                           "click Canvas/LevelSelect/Level_1", "click Canvas/Level_1_Type/Level_1_Type_3_Chose",
                           "click Canvas/Level_1_Type/Play"})
    ASSERT_EQ(g.run(step).rfind("ok", 0), 0u) << step;
  GameObject* result = g.find("Canvas/Rewards");
  for (int i = 0; i < 64 * 30 && !result->activeSelf(); ++i) g.console.advanceFrames(1);
  ASSERT_TRUE(result->activeSelf()) << "the golem should have reached the idle hero within 30 s";
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Поражение");
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Text"), "0");
  MemoryPrefs saved = g.f.store.crashed();
  EXPECT_EQ(saved.getInt("WarriorGold"), 50);
  EXPECT_EQ(saved.getInt("rewards"), 1);
  EXPECT_FALSE(saved.hasKey(levelKey(1, 3)));
  // Looks at the live store too, since a write not yet committed would be absent from the crashed
  // copy.
  EXPECT_FALSE(g.f.store.hasKey(levelKey(1, 3)));
}

TEST(Autoplay, TheBotsUseTheSkillsInTheirSlotsAndWin) {
  struct Case {
    const char* hero;
    const char* card;
    std::vector<int> slotted;
    std::vector<int> mustUse;  // skills the bot is expected to use against the golem
  };
  // The wizard has 5 in a slot but need not use it; the reverse check below still refuses any
  // skill that is not slotted.
  for (const Case& c : {Case{"warrior", "WarriorCard", {1, 2, 4}, {1, 2, 4}},
                        Case{"wizard", "WizardCard", {4, 5, 6}, {4, 6}}}) {
    SCOPED_TRACE(c.hero);
    testing::SavedKeys keys{{levelKey(1, 1), 1}, {"DLevelChose", 1}, {"difLevel", 1}};
    for (auto& k : testing::slottedSkills(std::string(c.hero) == "wizard", c.slotted)) keys.push_back(k);
    Game g(keys);
    ASSERT_EQ(g.autoplayInto(c.card, 1), "");
    const std::set<int> used = g.skillsUsedUntilResult(120);
    ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
    EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
    for (int n : c.mustUse) EXPECT_TRUE(used.count(n)) << "skill " << n << " was never used";
    for (int n : used)
      EXPECT_NE(std::find(c.slotted.begin(), c.slotted.end(), n), c.slotted.end()) << "skill " << n << " is not slotted";
  }
}

TEST(Autoplay, FightsItCannotPlayEndInAClearError) {
  struct Case {
    const char* hero;
    int level, mode;
    const char* error;
  };
  const Case cases[] = {
      {"wizard", 1, 3, "error: mode 3 of level 1 is locked"},
      {"warrior", 1, 2, "error: mode 2 of level 1 is locked"},
      {"warrior", 2, 1, "error: level 2 "},  // no boss yet, or locked once it has one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Game g;
    std::string line = g.fight(c.level, c.mode, "", c.hero);
    EXPECT_TRUE(startsWith(line, c.error)) << line;
    // Without a difficulty the first-run panel is answered with the default preset.
    EXPECT_EQ(g.f.store.getInt("difLevel"), 1);
  }
}

TEST(Autoplay, TheConsoleCommandSwitchesTheBotOnTheCurrentHero) {
  Game g;
  EXPECT_EQ(g.run("autoplay state"), "off");
  EXPECT_TRUE(startsWith(g.run("autoplay on"), "refused: ")) << "no hero is chosen yet";
  EXPECT_TRUE(startsWith(g.run("autoplay sideways"), "refused: "));
  g.run("click Canvas/DefaultQuality");
  g.run("wait 0.2");
  g.run("click Canvas/DiffLevelChose/Easy");
  g.run("click Canvas/Menu/Play");
  g.run("click Canvas/HeroChoice/WizardCard");
  EXPECT_EQ(g.run("autoplay on"), "ok");
  EXPECT_EQ(g.run("autoplay state"), "on");
  EXPECT_EQ(g.run("set hub:ChoesnHero.Hero WizardBot.reaction 0.3"), "ok");
  // The bot belongs to a hero, not to the game: the state asked for is that of the hero now
  // chosen.
  g.run("click Canvas/HeroChoice/WarriorCard");
  EXPECT_EQ(g.run("autoplay state"), "off") << "the warrior has no bot yet";
  EXPECT_EQ(g.run("autoplay on"), "ok");
  EXPECT_EQ(g.run("autoplay state"), "on");

  // Switched on mid-script, it plays the fight the script entered.
  for (const char* step : {"click Canvas/HeroChoice/ToLevels", "click Canvas/LevelSelect/Level_1",
                           "click Canvas/Level_1_Type/Level_1_Type_1_Chose", "click Canvas/Level_1_Type/Play"})
    ASSERT_EQ(g.run(step), "ok") << step;
  GameObject* result = g.find("Canvas/Rewards");
  for (int i = 0; i < 64 * 120 && !result->activeSelf(); ++i) g.console.advanceFrames(1);
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  EXPECT_EQ(g.run("autoplay off"), "ok");
  EXPECT_EQ(g.run("autoplay state"), "off");
}

// The real binary on a save folder: its last line and its exit status.
struct GameRun {
  // Stays -1 when the program cannot be started, and is -1 when a signal ends it, which keeps a
  // crash apart from the exit codes 0, 1 and 2.
  int status = -1;
  std::string last;
};
// Starts the program with SDL's dummy sound and offscreen video, so it needs no devices, and drops
// stderr, so the last line is what it printed to stdout.
GameRun runGame(const std::string& args, const testing::StoreTempFolder& saves) {
  std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + std::string(TT_GAME_LAUNCHER) + " '" +
                    TT_GAME_EXE + "' --headless --save-dir '" + saves.path() + "' " + args + " 2>/dev/null";
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) {
    // Each read replaces the one before, so the last line is what remains. A line over 511 bytes
    // arrives in pieces and leaves its final piece.
    r.last = buf;
    while (!r.last.empty() && (r.last.back() == '\n' || r.last.back() == '\r')) r.last.pop_back();
  }
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// The temporary folder lives until the call returns, so it is there for the whole run, and nothing
// is carried over to the next.
GameRun runGame(const std::string& args) { return runGame(args, testing::StoreTempFolder{}); }

TEST(AutoplayBinary, PlaysOneFightFromTheMenuAndExitsByItsResult) {
  // Exit status 0 is a win, 1 a fight that could not be entered, 2 an argument out of range. The
  // seed is fixed so that runs can be compared.
  GameRun win = runGame("--autoplay --hero warrior --level 1 --mode 1 --difficulty easy --seed 3");
  EXPECT_EQ(win.status, 0) << win.last;
  EXPECT_TRUE(startsWith(win.last, "Победа ")) << win.last;

  GameRun locked = runGame("--autoplay --hero warrior --level 1 --mode 3 --difficulty easy --seed 3");
  EXPECT_EQ(locked.status, 1) << locked.last;
  EXPECT_TRUE(startsWith(locked.last, "error: mode 3 of level 1 is locked")) << locked.last;

  GameRun late = runGame("--autoplay --reaction 3");
  EXPECT_EQ(late.status, 2) << "a reaction past two seconds is refused";
}

TEST(AutoplayBinary, TheWizardWinsModeOneOnNormalThenModeThreeOnEasyWithThatSave) {
  // Both runs share this folder: the win of the first unlocks mode 3 for the second, so they
  // cannot be swapped or run apart.
  testing::StoreTempFolder saves;
  GameRun first = runGame("--autoplay --hero wizard --level 1 --mode 1 --difficulty normal --seed 5", saves);
  EXPECT_EQ(first.status, 0) << first.last;
  EXPECT_TRUE(startsWith(first.last, "Победа ")) << first.last;
  GameRun one = runGame("--autoplay --hero wizard --level 1 --mode 3 --difficulty easy --seed 5 --reaction 0.3", saves);
  EXPECT_EQ(one.status, 0) << one.last;
  EXPECT_TRUE(startsWith(one.last, "Победа ")) << one.last;
  EXPECT_NE(one.last.find("hero health 1/100"), std::string::npos) << "mode 3 leaves one point, and he kept it";
}

}  // namespace
}  // namespace tt
