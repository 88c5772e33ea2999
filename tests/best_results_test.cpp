// Each hero's best win of each level's mode: kept where a win beats it, saved in the one commit of the
// win's pay, shown on the result panel and the level cards, and forgotten with the levels.
#include <gtest/gtest.h>

#include <string>

#include "commit_log.hpp"
#include "enemies/enemy_stats.hpp"
#include "game_scene.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/store/memory_prefs.hpp"
#include "progress/best_results.hpp"
#include "progress/save_keys.hpp"
#include "progress/to_level_1.hpp"

namespace tt {
namespace {

// One row of the table. A stored value of 0 means the key is not written at all, so such a row
// starts with nothing saved; ms and hp are what must be readable afterwards.
struct Keep {
  const char* what;
  int storedMs, storedHealth;
  float seconds, health;
  bool newTime, newHealth;
  int ms, hp;  // saved afterwards
};

TEST(BestResults, EachBestIsKeptOnItsOwnWhereAWinBeatsIt) {
  // Seconds are kept as whole milliseconds: 12.3456 s is 12345.6 ms and is saved as 12346, and
  // 80.4 health as 80. The last row gives the lower bounds: 0.0001 s is 0.1 ms yet is kept as 1,
  // since a time of 0 would read as no time, and a health of -3 is kept as 0.
  const Keep rows[] = {
      {"the first win", 0, 0, 12.3456f, 80.4f, true, true, 12346, 80},
      {"faster and healthier", 20000, 50, 12.3f, 80, true, true, 12300, 80},
      {"slower and hurt more", 10000, 90, 12.3f, 80, false, false, 10000, 90},
      {"faster but hurt more", 20000, 90, 12.3f, 80, true, false, 12300, 90},
      {"slower but healthier", 10000, 50, 12.3f, 80, false, true, 10000, 80},
      {"the same again", 12300, 80, 12.3f, 80, false, false, 12300, 80},
      {"a stored time that is no time", -5, 999, 12.3f, 80, true, true, 12300, 80},
      {"a win in no time with no health left", 0, 0, 0.0001f, -3, true, true, 1, 0},
  };
  for (const Keep& r : rows) {
    SCOPED_TRACE(r.what);
    MemoryPrefs store;
    // The flag true picks the wizard's keys. The test is for non-zero and not for positive, so the
    // -5 row does reach the store and has to be rejected on reading.
    if (r.storedMs) store.setInt(keys::bestTime(true, 4, 2), r.storedMs);
    if (r.storedHealth) store.setInt(keys::bestHealth(true, 4, 2), r.storedHealth);
    const NewBest news = keepBest(store, true, 4, 2, r.seconds, r.health);
    EXPECT_EQ(news.time, r.newTime);
    EXPECT_EQ(news.health, r.newHealth);
    const BestResult now = bestResult(store, true, 4, 2);
    EXPECT_EQ(now.milliseconds, r.ms);
    EXPECT_EQ(now.health, r.hp);
    EXPECT_FALSE(bestResult(store, false, 4, 2).known()) << "the warrior's best is his own";
    EXPECT_FALSE(bestResult(store, true, 4, 1).known()) << "and each mode's";
  }
  MemoryPrefs store;
  // Level 11 and mode 0 lie just outside the ranges. Both calls must report nothing new and leave
  // no key behind.
  EXPECT_FALSE(keepBest(store, false, 11, 1, 5, 5).any());
  EXPECT_FALSE(keepBest(store, false, 1, 0, 5, 5).any());
  EXPECT_TRUE(store.entries().empty()) << "no level or mode outside the game's";
}

// Plays the real scene by its buttons, with the first-run difficulty answered in the saved keys.
// The language is set before the scene is loaded, so texts filled in during the load already use
// it.
struct Game : testing::GameScene {
  explicit Game(const std::string& language = "en", testing::SavedKeys keys = {})
      : testing::GameScene(withChoice(std::move(keys))) {
    f.app.language = language;
    f.engine.loadScene(1);
    f.frames(3);
  }
  static testing::SavedKeys withChoice(testing::SavedKeys keys) {
    keys.push_back({"DLevelChose", 1});
    return keys;
  }
  ToLevel_1& flow() { return *f.scene().mainCamera()->getComponent<ToLevel_1>(); }
  // A failed ASSERT leaves just this helper and not the calling test, so the message names the
  // path that could not be clicked. The frame afterwards lets the click take effect before the
  // next press.
  void press(const std::string& path) {
    std::string why;
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
    f.frames(1);
  }
  // A wrong path gives "(none)", which differs from the empty text expected of a card with no
  // best, so a missing object cannot pass for an empty one.
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->getComponent<Text>() ? o->getComponent<Text>()->text : "(none)";
  }
  // Level 1's ordinary fight won `seconds` after the entry with `health` left; the result panel up.
  void win(float seconds, float health) {
    ASSERT_EQ(flow().state(), ToLevel_1::State::Fighting);
    // At 64 frames a second, a 20 s win runs 19 * 64 - 1 = 1215 frames here and 66 more below,
    // about 20 s in all. The seconds given must therefore be well above 1.
    f.frames(static_cast<int>((seconds - 1) * 64) - 1);  // the victory pause is the last second
    // Set just before the kill, so the health recorded is this value whatever the golem did to the
    // hero meanwhile.
    find("Warrior")->getComponent<WarriorStats>()->Health = health;
    find("Golem")->getComponent<EnemyStats>()->Health = 0;
    f.frames(64 + 2);
    ASSERT_EQ(flow().state(), ToLevel_1::State::Result);
  }
  void enterLevelOne() {
    for (const char* b : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels",
                          "Canvas/LevelSelect/Level_1", "Canvas/Level_1_Type/Play"})
      press(b);
    // Together with the frame that the last press ran, this makes 32 frames, half a second.
    f.frames(31);  // the entry's half second of black
  }
  void retry() {
    press("Canvas/Rewards/Again");
    f.frames(63);
  }
};

TEST(BestResults, AWinIsKeptInTheOneCommitOfItsPayAndTheResultPanelSaysWhenItIsANewBest) {
  Game g;
  g.enterLevelOne();
  // Put in place after the level is entered, so commits made on the way in are not counted with
  // the win's.
  testing::CommitLog log(g.f.store);
  g.f.engine.setStore(log);
  g.win(20, 64);
  ASSERT_EQ(log.commits.size(), 1u) << "one event, one commit";
  const MemoryPrefs& saved = log.commits[0];
  EXPECT_EQ(saved.getInt("Level_1_Type_1"), 1);
  EXPECT_EQ(saved.getInt("WarriorGold"), 50);
  const int firstMs = saved.getInt(keys::bestTime(false, 1, 1));
  // A frame lasts about 15.6 ms, so the tolerance allows for two frames of difference in where the
  // fight's clock starts and stops.
  EXPECT_NEAR(firstMs, 20000, 40);
  EXPECT_EQ(saved.getInt(keys::bestHealth(false, 1, 1)), 64);
  EXPECT_EQ(g.text("Canvas/Rewards/Best"), "New best: " + g.text("Canvas/Rewards/Time") + " · ♥ 64")
      << "the panel's time is the one kept";

  // Slower and hurt more: the best stands.
  g.retry();
  g.win(30, 40);
  EXPECT_EQ(g.text("Canvas/Rewards/Best"), "Best: 20.0 s · ♥ 64");
  EXPECT_EQ(log.getInt(keys::bestTime(false, 1, 1)), firstMs);
  // Slower but with more health left: that best alone is new.
  g.retry();
  // 25 s loses to 20 s but 90 health beats 64, so the line says "New best" while still showing the
  // old time.
  g.win(25, 90);
  EXPECT_EQ(g.text("Canvas/Rewards/Best"), "New best: 20.0 s · ♥ 90");
  // Faster: the time is new, the health kept.
  g.retry();
  g.win(12, 10);
  EXPECT_EQ(g.text("Canvas/Rewards/Best"), "New best: 12.0 s · ♥ 90");
  // A defeat shows the best to beat, and keeps nothing.
  g.retry();
  g.find("Warrior")->getComponent<WarriorStats>()->Health = 0;
  g.f.frames(64 + 8);
  EXPECT_EQ(g.text("Canvas/Rewards/Best"), "Best: 12.0 s · ♥ 90");
  // The log is destroyed before the game is, so the engine must go back to the store that outlives
  // it.
  g.f.engine.setStore(g.f.store);
}

TEST(BestResults, TheLevelCardsShowTheChosenHerosBestInEitherLanguageAndTheLevelResetClearsThem) {
  // 83500 ms is shown as 1:23, the half second dropped, while 9000 ms is under a minute and shows
  // tenths. The wizard's best is on another level, so a card that mixed up the heroes would show
  // it on Level_2.
  Game g("ru", {{"Level_1_Type_1", 1},
                {"Level_1_Type_3", 1},
                {"WarriorGold", 321},
                {keys::bestTime(false, 1, 1), 83500},
                {keys::bestHealth(false, 1, 1), 71},
                {keys::bestTime(false, 1, 3), 9000},
                {keys::bestHealth(false, 1, 3), 1},
                {keys::bestTime(true, 2, 1), 61000},
                {keys::bestHealth(true, 2, 1), 150}});
  for (const char* b : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels"})
    g.press(b);
  EXPECT_EQ(g.text("Canvas/LevelSelect/Level_1/Best"), "Рекорд: 1:23 · ♥ 71");
  EXPECT_EQ(g.text("Canvas/LevelSelect/Level_2/Best"), "") << "the wizard's best is not the warrior's";
  g.press("Canvas/LevelSelect/Level_1");
  EXPECT_EQ(g.text("Canvas/Level_1_Type/Level_1_Type_1_Best"), "Рекорд: 1:23 · ♥ 71");
  EXPECT_EQ(g.text("Canvas/Level_1_Type/Level_1_Type_2_Best"), "");
  // Finding the text at position 0 means it starts with it; the rest of the line is left
  // unchecked.
  EXPECT_EQ(g.text("Canvas/Level_1_Type/Level_1_Type_3_Best").rfind("Рекорд: 9.0", 0), 0u);

  g.flow().DeleteLevels();
  g.f.frames(3);
  for (bool wizard : {false, true})
    for (int m = 1; m <= 3; ++m) {
      // Reads what a kill at this moment would leave, so the reset must have been committed and
      // not just made in memory.
      EXPECT_FALSE(bestResult(g.f.store.crashed(), wizard, wizard ? 2 : 1, m).known()) << wizard << m;
    }
  EXPECT_EQ(g.f.store.getInt("WarriorGold"), 321) << "the gold stays";
  // The wizard is chosen this time because Level_2 held his best: its card is empty now through
  // the reset and not through the choice of hero.
  for (const char* b : {"Canvas/Menu/Play", "Canvas/HeroChoice/WizardCard", "Canvas/HeroChoice/ToLevels"})
    g.press(b);
  EXPECT_EQ(g.text("Canvas/LevelSelect/Level_2/Best"), "");
}

}  // namespace
}  // namespace tt
