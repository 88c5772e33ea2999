#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "test_support.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"

namespace tt {
namespace {

// The real game scene over an in-memory store seeded with some saved keys.
std::shared_ptr<const SoundBank> sharedSounds() {
  static auto bank = std::make_shared<const SoundBank>();
  return bank;
}

struct GameScene {
  testing::TestEngine f;
  GameContent content{sharedSounds()};
  explicit GameScene(const std::vector<std::pair<std::string, int>>& keys = {}) {
    for (auto& [k, v] : keys) f.store.setInt(k, v);
    f.store.commit();
    content.registerScenes(f.engine);
    f.engine.loadScene(1);
    f.frames(1);
  }
  ToLevel_1& flow() { return *f.scene().mainCamera()->getComponent<ToLevel_1>(); }
  bool open(const Ref<Button>& b) { return b && b->interactable; }
};

std::vector<std::pair<std::string, int>> allWonUpTo9() {
  std::vector<std::pair<std::string, int>> k;
  for (int n = 1; n <= 9; ++n)
    for (int m = 1; m <= 3; ++m) k.push_back({levelKey(n, m), 1});
  return k;
}

TEST(LevelSelect, FreshInstallOpensOnlyLevelOneModeOne) {
  GameScene g;
  auto& t = g.flow();
  for (int n = 1; n <= 10; ++n) {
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
  EXPECT_TRUE(g.open(t.Level_Type_3[5])) << "a badge lights for its own mode only";
  EXPECT_FALSE(g.open(t.Level_Type_3_Chose[5]));
  EXPECT_FALSE(g.open(t.Level[7])) << "a key holding 2 counts as not won";
}

TEST(LevelSelect, LevelTenOpensOnlyWhenEveryModeOfLevelsOneToNineIsWon) {
  {
    GameScene g(allWonUpTo9());
    EXPECT_TRUE(g.open(g.flow().Level[10]));
    EXPECT_TRUE(g.flow().level10Opened());
    EXPECT_FALSE(g.open(g.flow().Level_Type_2_Chose[10]));
    // Winning level 10's first mode then opens its choosers, without a restart.
    g.flow().openAfterWin(10, 1);
    EXPECT_TRUE(g.open(g.flow().Level_Type_2_Chose[10]));
  }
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

bool click(GameScene& g, const std::string& path) {
  GameObject* o = g.f.scene().find(path);
  if (!o || !o->getComponent<Button>()) return false;
  std::string why;
  bool ok = g.f.scene().ui().clickButton(*o->getComponent<Button>(), why);
  g.f.frames(1);
  return ok;
}

TEST(Resets, DeleteLevelsAsksFirstThenErasesOnlyLevelProgress) {
  GameScene g({{"Level_1_Type_1", 1}, {"Level_2_Type_3", 1}, {"Titles", 1}, {"WarriorGold", 500}, {"difLevel", 2},
               {"DLevelChose", 1}, {"rewards", 3}, {"AdvertGold", 250}, {"WarriorSword_4", 1}, {"WizardSkill_2_Level", 3}});
  g.f.store.setFloat("MusicV", 0.25f);
  g.f.store.commit();
  ASSERT_TRUE(click(g, "Canvas/Menu/SettingsButton"));
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/DeleteLevels"));
  EXPECT_EQ(g.f.store.getInt("Level_1_Type_1"), 1) << "nothing is erased before the player confirms";
  EXPECT_TRUE(g.f.scene().find("Canvas/ConfirmDeleteLevels")->activeSelf());
  ASSERT_TRUE(click(g, "Canvas/ConfirmDeleteLevels/Yes"));
  g.f.frames(1);
  for (int n = 1; n <= 10; ++n)
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(g.f.store.getInt(levelKey(n, m)), 0);
  EXPECT_EQ(g.f.store.getInt("Titles"), 0);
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
  ASSERT_TRUE(click(g, "Canvas/Settings/Panel/DeleteKeys"));
  ASSERT_TRUE(click(g, "Canvas/ConfirmDeleteKeys/Yes"));
  g.f.frames(1);
  EXPECT_FALSE(g.f.store.hasKey("WarriorGold"));
  EXPECT_FALSE(g.f.store.hasKey("Level_1_Type_1"));
  EXPECT_FALSE(g.f.store.crashed().hasKey("Level_1_Type_1"));
  EXPECT_EQ(g.f.engine.time().timeScale(), 1.0f);
}

TEST(HeroChoice, BothHeroesStandAtTheMenuPlaceAndTheChosenOneIsShown) {
  GameScene g;
  auto* hub = g.f.scene().mainCamera();
  auto* heroes = hub->getComponent<ChoesnHero>();
  Vec3 place = g.flow().characterMenuPlace->position();
  EXPECT_EQ(heroes->warrior->position(), place);
  EXPECT_EQ(heroes->wizard->position(), place);
  EXPECT_FALSE(heroes->Hero);
  ASSERT_TRUE(click(g, "Canvas/Menu/Play"));
  std::string why;
  auto* next = g.f.scene().find("Canvas/HeroChoice/ToLevels")->getComponent<Button>();
  EXPECT_FALSE(g.f.scene().ui().clickButton(*next, why)) << "no hero chosen yet";
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WizardCard"));
  EXPECT_TRUE(heroes->isWizard());
  EXPECT_TRUE(heroes->wizard->activeSelf());
  EXPECT_FALSE(heroes->warrior->activeSelf());
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/WarriorCard"));
  EXPECT_TRUE(heroes->isWarrior());
  EXPECT_FALSE(heroes->wizard->activeSelf());
  ASSERT_TRUE(click(g, "Canvas/HeroChoice/ToLevels"));
  EXPECT_TRUE(g.f.scene().find("Canvas/LevelSelect")->activeSelf());
  // A level button chooses the level; a locked one refuses the press.
  ASSERT_TRUE(click(g, "Canvas/LevelSelect/Level_1"));
  EXPECT_EQ(g.flow().ChosingLevel, 1);
  EXPECT_FALSE(click(g, "Canvas/LevelSelect/Level_2"));
  EXPECT_EQ(g.flow().ChosingLevel, 1);
}

}  // namespace
}  // namespace tt
