// What every boss must do, run for each one the catalogue holds: a boss is covered by being registered.
// A boss's own test file keeps only what it alone does.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/autoplay.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "content/content_tables.hpp"
#include "content/gear_purchase.hpp"
#include "content/sound_bank.hpp"
#include "enemies/difficulty_level.hpp"
#include "game_scene.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/console/console.hpp"
#include "platform/core/config.hpp"
#include "platform/core/reflection.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/save_keys.hpp"
#include "progress/to_level_1.hpp"
#include "recording_canvas.hpp"
#include "shared_sounds.hpp"
#include "world/enemy_attack.hpp"

namespace tt::test {
namespace {

constexpr float kDt = 1.0f / 64;

std::vector<int> builtLevels() {
  std::vector<int> out;
  for (const BossDefinition* def : bossDefinitions()) out.push_back(def->level);
  return out;
}

std::string levelName(const ::testing::TestParamInfo<int>& info) {
  return std::string(bossDefinition(info.param)->controller);
}

// What opens `level` won (mode 1 of every level before it; for level 10 every mode), and the first-run
// difficulty answered.
testing::SavedKeys opened(int level, bool modeOneWon = false) {
  testing::SavedKeys keys = {{"DLevelChose", 1}};
  for (const auto& [n, m] : winsOpening(level)) keys.push_back({levelKey(n, m), 1});
  if (modeOneWon) keys.push_back({levelKey(level, 1), 1});
  return keys;
}

// The level's fight through the real game: the menus, the hero dressed as by then through his shop, the
// level card, the mode and Fight!.
struct LevelGame : testing::ConsoleGame {
  int level;
  LevelGame(int n, bool modeOneWon = false) : ConsoleGame(opened(n, modeOneWon), 1), level(n) { f.frames(2, kDt); }
  void press(const std::string& path) {
    std::string why;
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
    f.frames(1, kDt);
  }
  ToLevel_1& flow() { return *f.scene().mainCamera()->getComponent<ToLevel_1>(); }
  GameObject& boss() { return *flow().Level_Enemy[level]; }
  BossFight& frame() { return *boss().getComponent<BossFight>(); }
  EnemyStats& stats() { return *boss().getComponent<EnemyStats>(); }
  HeroStats& heroStats() {
    return *f.scene().mainCamera()->getComponent<ChoesnHero>()->Hero->getComponent<HeroStats>();
  }
  std::string text(const std::string& path) { return find(path)->getComponent<Text>()->text; }
  std::string card() { return "Canvas/Level_" + std::to_string(level) + "_Type/"; }
  void enter(const char* hero, int mode) {
    press("Canvas/Menu/Play");
    press(std::string("Canvas/HeroChoice/") + hero);
    const std::string dressed = wearGearThroughShop(f.engine, console, testing::gearByThen(level));
    ASSERT_EQ(dressed, "");
    press("Canvas/HeroChoice/ToLevels");
    press("Canvas/LevelSelect/Level_" + std::to_string(level));
    press(card() + "Level_" + std::to_string(level) + "_Type_" + std::to_string(mode) + "_Chose");
    press(card() + "Play");
    f.frames(64, kDt);
  }
  // The boss's blows and everything it throws made harmless, so the hero lives through its kills whatever
  // it does meanwhile (the later bosses hit for more than a hero in his starter gear has).
  void harmless() {
    stats().Damage = 0;
    for (auto& o : f.scene().objects())
      if (auto* d = o->getComponent<difficultyLevel>())
        for (const PresetRow& row : d->rows)
          if (!row.boss && row.object)
            if (auto* attack = row.object->getComponent<EnemyAttack>()) attack->StoneDamage = 0;
  }
  // Past the boss's opening pause, then its health run out: whatever guards it, the fight is over.
  void kill() {
    f.frames(64 * 2, kDt);
    stats().Health = 0;
    f.frames(2, kDt);
  }
  void toMenu() {
    press("Canvas/Rewards/ToMenu");
    f.frames(64 * 3, kDt);
  }
  bool resultShown() { return find("Canvas/Rewards")->activeSelf(); }
};

class EveryBoss : public ::testing::TestWithParam<int> {
 protected:
  int level() const { return GetParam(); }
  const BossDefinition& def() const { return *bossDefinition(level()); }
};

TEST_P(EveryBoss, ModeOneWonThroughTheResultPanelPaysSavesAndOpensWhatItOpens) {
  LevelGame g(level());
  g.enter("WarriorCard", 1);
  ASSERT_TRUE(g.boss().activeInHierarchy());
  GameObject* hero = g.f.scene().mainCamera()->getComponent<ChoesnHero>()->warrior.get();
  EXPECT_EQ(hero->getComponent<HeroControllerBase>()->enemy.get(), &g.boss());
  EXPECT_FLOAT_EQ(g.stats().MaxHealth, presetValue(def().presetRow, "MaxHealth", difficultyLevel::kNormal));
  g.kill();
  // The result comes after the boss's victory pause, 3.5 s at most.
  for (int i = 0; i < 64 * 5 && !g.resultShown(); ++i) g.f.frames(1, kDt);
  ASSERT_TRUE(g.resultShown());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Text"), std::to_string(bossRewards(level()).mode1));
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Rewards"), "1");
  MemoryPrefs saved = g.f.store.crashed();
  EXPECT_EQ(saved.getInt(levelKey(level(), 1)), 1);
  EXPECT_EQ(saved.getInt("WarriorGold"), bossRewards(level()).mode1);
  // Level 9 opens no next level: the last one opens by the count of modes won.
  if (level() < 9) {
    EXPECT_TRUE(g.button("Canvas/LevelSelect/Level_" + std::to_string(level() + 1))->interactable);
  }
  EXPECT_TRUE(g.button(g.card() + "Level_" + std::to_string(level()) + "_Type_2_Chose")->interactable);
  // Back to the menu: held idle at its place, its level gone out with it, refilled for the next time.
  g.toMenu();
  EXPECT_FALSE(g.boss().activeInHierarchy());
  EXPECT_FLOAT_EQ(g.stats().Health, g.stats().MaxHealth);
  EXPECT_TRUE(g.frame().idleFlag());
}

TEST_P(EveryBoss, ModeTwoTakesThreeKillsAndModeThreeEntersWithOneHealthPoint) {
  LevelGame g(level(), true);
  g.enter("WizardCard", 2);
  g.harmless();
  for (int kill = 1; kill <= 2; ++kill) {
    g.kill();
    EXPECT_EQ(g.text("Canvas/Fight/Mode2Kills"), std::to_string(kill) + "/3");
    EXPECT_FLOAT_EQ(g.stats().Health, g.stats().MaxHealth) << "it stands up again";
    g.f.frames(64, kDt);
    EXPECT_FALSE(g.resultShown());
  }
  g.kill();
  for (int i = 0; i < 64 * 5 && !g.resultShown(); ++i) g.f.frames(1, kDt);
  ASSERT_TRUE(g.resultShown());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Text"), std::to_string(bossRewards(level()).mode2));
  EXPECT_EQ(g.f.store.getInt(levelKey(level(), 2)), 1);

  g.toMenu();
  g.enter("WizardCard", 3);
  EXPECT_FLOAT_EQ(g.heroStats().Health, 1);
  g.harmless();
  g.kill();
  for (int i = 0; i < 64 * 5 && !g.resultShown(); ++i) g.f.frames(1, kDt);
  ASSERT_TRUE(g.resultShown());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Text"), std::to_string(bossRewards(level()).mode3));
  EXPECT_EQ(g.f.store.getInt(levelKey(level(), 3)), 1);
}

TEST_P(EveryBoss, BothBotsWinModeOneOnNormalAnsweringLikeAPlayerDressedAsByThen) {
  for (const char* hero : {"warrior", "wizard"}) {
    SCOPED_TRACE(hero);
    testing::ConsoleGame g(opened(level()), 0);
    const std::string line =
        runAutoplayFight(g.f.engine, g.console, hero, level(), 1, "normal", 0.3f, testing::gearByThen(level()));
    EXPECT_EQ(line.rfind("Победа ", 0), 0u) << line;
    EXPECT_NE(line.find(" " + std::to_string(bossRewards(level()).mode1) + " gold"), std::string::npos)
        << line;
  }
}

// Its rig as the level builds it, then every part its controller refers to taken away (animator, templates,
// markers, areas, place, arena ends) but the hub. The fight still starts, moves, ends in a death that pays,
// and resets.
class BareBoss : public BossScene, public ::testing::WithParamInterface<int> {};

TEST_P(BareBoss, MissingItsPartsItStillRunsItsCourse) {
  const BossDefinition& def = *bossDefinition(GetParam());
  BossFight* boss = nullptr;
  buildBoss = [&](Scene& sc) {
    BuiltBoss built = def.build(BossBuild{sc, hub, nullptr, {}, nullptr, ContentTables::dataFolder()});
    ASSERT_NE(built.boss, nullptr);
    built.boss->setActive(true);
    boss = built.boss->getComponent<BossFight>();
  };
  build();
  ASSERT_NE(boss, nullptr);
  for (const FieldInfo& f : boss->type().fields)
    if ((f.kind == FieldKind::Object || f.kind == FieldKind::ComponentRef) && !f.isPrivate)
      setFieldObject(boss, f.name, nullptr);
  boss->cam = hub;
  warriorCtl->enemy = &boss->gameObject();
  boss->stats()->MaxHealth = 100;
  boss->stats()->refill();
  boss->startFight();
  boss->ChoseMode(1);
  std::set<BossMove> moves;
  for (int i = 0; i < 64 * 30; ++i) {
    frames(1);
    moves.insert(boss->move());
  }
  for (BossMove rest : {BossMove::Idle, BossMove::Held, BossMove::Intro, BossMove::Pause, BossMove::Down})
    moves.erase(rest);
  EXPECT_FALSE(moves.empty()) << "it did something besides waiting";
  boss->stats()->Health = 0;
  frames(64 * 4);  // past the longest victory pause
  EXPECT_TRUE(boss->dead) << "paid, with no result panel to show it on";
  boss->resetFight(true);
  EXPECT_TRUE(boss->idleFlag());
}

// What it brings besides its fight: its rows in every preset, its look in every pose its animator
// declares, its emblem and place, its clips and its level's tune.
TEST_P(EveryBoss, ItsRowsLookAndSoundsAreAllThere) {
  const PresetTable& presets = dataFolderPresets();
  for (int preset : {0, 1, 2})
    for (const char* field : {"Damage", "Armor", "MagicResist", "MaxHealth"})
      EXPECT_NO_THROW(presets.value(def().presetRow, field, preset)) << field;
  EXPECT_EQ(presets.entries.count(std::string(def().presetRow) + ".MaxMana") == 1, def().presetMana)
      << "the row sets mana exactly for a boss that spends it";
  testing::GameScene g;
  GameObject& boss = *g.f.scene().mainCamera()->getComponent<ToLevel_1>()->Level_Enemy[level()];
  const auto* difficulty = [&]() -> const difficultyLevel* {
    for (auto& o : g.f.scene().objects())
      if (auto* d = o->getComponent<difficultyLevel>()) return d;
    return nullptr;
  }();
  ASSERT_NE(difficulty, nullptr);
  for (const PresetRow& row : difficulty->rows) {
    if (row.boss) continue;
    for (int preset : {0, 1, 2}) EXPECT_NO_THROW(presets.value(row.name, "StoneDamage", preset)) << row.name;
  }

  const look::BossLook* l = bossLook(level());
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(l->draw && l->emblem && l->backdrop);
  const Animator* anim = boss.getComponentInChildren<Animator>();
  ASSERT_NE(anim, nullptr);
  for (const auto& [flag, on] : anim->state().bools()) {
    AnimState a;
    a.setBool(flag, true);
    testing::RecordingCanvas canvas;
    Painter p(canvas);
    l->draw(p, a, {});
    EXPECT_GT(canvas.pts_.size(), 0u) << flag;
  }
  EXPECT_NE(testing::sharedSounds()->get("level_" + std::to_string(level()) + "_music"), nullptr);
  for (const sound::ClipRecipe& clip : bossDefinition(level())->sounds.clips)
    EXPECT_NE(testing::sharedSounds()->get(clip.name), nullptr) << clip.name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryBoss, ::testing::ValuesIn(builtLevels()), levelName);
INSTANTIATE_TEST_SUITE_P(Catalogue, BareBoss, ::testing::ValuesIn(builtLevels()), levelName);

// Levels whose boss is still to come show it asleep, on its card and in its place, and play its tune.
TEST(BossCatalogue, EveryLevelHasItsLookAndTuneBuiltOrStillToCome) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    const look::BossLook* l = bossLook(level);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->draw && l->emblem && l->backdrop);
    EXPECT_NE(testing::sharedSounds()->get("level_" + std::to_string(level) + "_music"), nullptr);
  }
  std::set<std::string> names;
  for (const BossDefinition* def : bossEntries())
    for (const sound::ClipRecipe& clip : def->sounds.clips)
      EXPECT_TRUE(names.insert(clip.name).second) << clip.name;
}

}  // namespace
}  // namespace tt::test
