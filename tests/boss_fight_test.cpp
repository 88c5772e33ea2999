/*
 * Checks how a fight is started, decided and paid, with a boss that has little more than its stats
 * and the fight component. A test calls start(), which builds the scene, wires the boss into it,
 * starts the fight and then picks the mode. It then puts a health to zero and steps frames past
 * the one-second pause that separates a death from its result. The outcome is read from the result
 * panel, the hero's gold, the ads counters and the store. Tests that loop over cases call fresh()
 * before each start(), so one case's keys and gold do not reach the next.
 */
#include <gtest/gtest.h>

#include <limits>

#include "boss_fixture.hpp"
#include "commit_log.hpp"

namespace tt::test {
namespace {

class FightFrame : public BossScene {
 protected:
  // These point into the built scene and own nothing. They are null until start() has run, and
  // each start() sets them again.
  GameObject* boss = nullptr;
  TestBoss* fight = nullptr;
  EnemyStats* s = nullptr;

  // Left empty because start() does the building, after a test has put its keys into the store or
  // picked the hero.
  void SetUp() override {}

  // Mode 0 starts a fight with no mode chosen. The frame run at the end counts towards the times
  // measured by the tests.
  void start(int mode, bool warriorHero = true) {
    chooseWarrior = warriorHero;
    // Runs inside build(), so the boss and its fight exist only after that call, and wiring must
    // follow it. The three rewards differ, so a payment shows which mode it was made for.
    buildBoss = [this](Scene& sc) {
      boss = &sc.create("Boss");
      s = &boss->addComponent<EnemyStats>();
      fight = &boss->addComponent<TestBoss>();
      fight->reward_mode_1 = 50;
      fight->reward_mode_2 = 125;
      fight->reward_mode_3 = 100;
    };
    build();
    wireFrame(*fight);
    fight->StartFight();
    fight->ChoseMode(mode);
    frames(1);
  }
  // Only empties the health; the fight notices on its next update, so a frame has to run before
  // anything can be checked.
  void killBoss() { s->Health = 0; }
  int losses() const { return ads->Losses; }
};

TEST_F(FightFrame, ChoseModeSetsTheFlagsAndTheHero) {
  struct Case {
    int mode;
    bool warriorHero;
    float health, willOrMana;
    bool counterShown;
  };
  // Modes 1 and 2 fill health to 100, and mode 3 sets it to 1. The warrior's will starts at 0 and
  // the wizard's mana at 100, except in mode 3, which leaves the 37 set below as it was.
  const Case cases[] = {
      {1, true, 100, 0, false}, {2, true, 100, 0, true}, {3, true, 1, 37, false},
      {1, false, 100, 100, false}, {3, false, 1, 37, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    chooseWarrior = c.warriorHero;
    fresh();
    start(0, c.warriorHero);  // no mode yet
    // 40 and 37 are values that no mode sets, so anything ChoseMode writes or leaves alone can be
    // told apart.
    warriorStats->Health = wizardStats->Health = 40;
    warriorStats->Will = wizardStats->Mana = 37;
    fight->ChoseMode(c.mode);
    EXPECT_EQ(fight->mode_1, c.mode == 1);
    EXPECT_EQ(fight->mode_2, c.mode == 2);
    EXPECT_EQ(fight->mode_3, c.mode == 3);
    EXPECT_EQ(flow->ChosingMode, c.mode);
    EXPECT_EQ(killCounter->gameObject().activeSelf(), c.counterShown);
    if (c.warriorHero) {
      EXPECT_FLOAT_EQ(warriorStats->Health, c.health);
      EXPECT_FLOAT_EQ(warriorStats->Will, c.willOrMana);
    } else {
      EXPECT_FLOAT_EQ(wizardStats->Health, c.health);
      EXPECT_FLOAT_EQ(wizardStats->Mana, c.willOrMana);
    }
  }
}

TEST_F(FightFrame, UnknownModeChangesNothing) {
  start(1);
  // A known mode would have changed this 40, so its survival shows that the hero was not touched
  // either.
  warriorStats->Health = 40;
  fight->ChoseMode(4);
  fight->ChoseMode(0);
  EXPECT_TRUE(fight->mode_1);
  EXPECT_EQ(flow->ChosingMode, 1);
  EXPECT_FLOAT_EQ(warriorStats->Health, 40);
}

TEST_F(FightFrame, FirstWinOfEachModePaysWritesTheKeyGrantsATokenAndOpensButtons) {
  struct Case {
    int mode;
    int gold;
  };
  for (Case c : {Case{1, 50}, Case{2, 125}, Case{3, 100}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    fresh();
    start(c.mode);
    // Each kill needs its own frame: the boss stands up again during the update, and zeroing its
    // health twice before one would count once.
    for (int kill = 0; kill < (c.mode == 2 ? 3 : 1); ++kill) {
      killBoss();
      frames(1);
    }
    EXPECT_GE(fight->deaths, 1);
    // The kill's own frame has already run, so this stops one frame short of a full second; the
    // two frames below step past it.
    frames(framesIn(1.0f) - 2);
    EXPECT_FALSE(fight->dead) << "paid before the pause ended";
    frames(2);
    EXPECT_TRUE(fight->dead);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(winLose->text, "Победа");
    EXPECT_EQ(rewardText->text, std::to_string(c.gold));
    EXPECT_EQ(rewardTokens->text, "1");
    EXPECT_EQ(warriorStats->Gold, c.gold);
    EXPECT_EQ(ads->rewards, 1);
    // Durable: a kill right now would keep the key, the token and the gold.
    MemoryPrefs after = te->store.crashed();
    EXPECT_EQ(after.getInt(levelKey(1, c.mode)), 1);
    EXPECT_EQ(after.getInt("rewards"), 1);
    EXPECT_EQ(after.getInt("WarriorGold"), c.gold);
    // Winning mode 1 opens the next level and enables the badge; modes 2 and 3 leave both as they
    // were.
    EXPECT_EQ(nextLevel->interactable, c.mode == 1);
    EXPECT_EQ(mode1Badge->interactable, c.mode == 1);
    EXPECT_EQ(losses(), 0);
  }
}

// A kill between the level key and the gold used to leave the level won and its gold gone: every commit
// of a win holds the key, the token and the gold together, or none of them.
TEST_F(FightFrame, AFirstWinIsSavedInOneCommitWithItsKeyTokenAndGold) {
  for (bool warriorHero : {true, false}) {
    SCOPED_TRACE(warriorHero ? "warrior" : "wizard");
    const std::string gold = warriorHero ? "WarriorGold" : "WizardGold";
    fresh();
    // Committed before the scene is built, so the hero starts with 7 gold and must end with 7 + 50
    // = 57. Starting above zero also shows that the pay is added and does not replace the sum.
    te->store.setInt(gold, 7);
    te->store.commit();
    start(1, warriorHero);
    testing::CommitLog log(te->store);
    te->engine.setStore(log);
    killBoss();
    frames(framesIn(1.0f) + 1);
    ASSERT_TRUE(fight->dead);
    ASSERT_EQ(log.commits.size(), 1u) << "one event, one commit";
    const MemoryPrefs& saved = log.commits[0];
    EXPECT_EQ(saved.getInt(levelKey(1, 1)), 1);
    EXPECT_EQ(saved.getInt("rewards"), 1);
    EXPECT_EQ(saved.getInt(gold), 57);
    // The log ends with this pass of the loop, so the engine is given its own store back first.
    te->engine.setStore(te->store);
  }
}

TEST_F(FightFrame, ReplayedModePaysGoldButNoTokenAndWritesNoKey) {
  te->store.setInt(levelKey(1, 1), 1);
  te->store.setInt("rewards", 4);
  start(1);
  // The counter in the scene is set to match the stored 4, so a token granted by mistake would
  // show in either place.
  ads->rewards = 4;
  warriorStats->Gold = 10;
  killBoss();
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(rewardTokens->text, "0");
  EXPECT_EQ(rewardText->text, "50");
  EXPECT_EQ(warriorStats->Gold, 60);
  EXPECT_EQ(te->store.getInt("WarriorGold"), 60);
  EXPECT_EQ(ads->rewards, 4);
  EXPECT_EQ(te->store.getInt("rewards"), 4);
  EXPECT_EQ(te->store.getInt(levelKey(1, 1)), 1);
}

TEST_F(FightFrame, TamperedLevelKeyShowsVictoryButPaysNothing) {
  // A level key of 2 is neither unwon nor won. The panel still says victory, but no gold is added
  // or saved and the key keeps its value.
  te->store.setInt(levelKey(1, 1), 2);
  start(1);
  killBoss();
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(winLose->text, "Победа");
  EXPECT_EQ(warriorStats->Gold, 0);
  EXPECT_EQ(te->store.getInt(levelKey(1, 1)), 2);
  EXPECT_FALSE(te->store.hasKey("WarriorGold"));
}

TEST_F(FightFrame, WizardVictoryPaysTheWizardAndSaturatesAtTheGoldLimit) {
  start(1, false);
  // 50 more would pass the largest int by 40, so the sum must stop at the limit instead of
  // wrapping to a negative one.
  wizardStats->Gold = std::numeric_limits<int>::max() - 10;
  killBoss();
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(wizardStats->Gold, std::numeric_limits<int>::max());
  EXPECT_EQ(te->store.getInt("WizardGold"), std::numeric_limits<int>::max());
  EXPECT_FALSE(te->store.hasKey("WarriorGold"));
}

TEST_F(FightFrame, ModeTwoNeedsThreeKillsAndCountsThem) {
  start(2);
  killBoss();
  frames(1);
  EXPECT_EQ(killCounter->text, "1/3");
  EXPECT_FLOAT_EQ(s->Health, s->MaxHealth);
  EXPECT_EQ(fight->deaths, 0);
  killBoss();
  frames(1);
  EXPECT_EQ(killCounter->text, "2/3");
  EXPECT_EQ(fight->deaths, 0);
  // Twice the length of the victory pause: had the second kill started it, the fight would be paid
  // by now.
  frames(framesIn(2.0f));
  EXPECT_FALSE(fight->dead);
  killBoss();
  frames(1);
  // The third kill puts the count back to zero and hides the counter at once, before the pause has
  // run out.
  EXPECT_EQ(killCounter->text, "0/3");
  EXPECT_FALSE(killCounter->gameObject().activeSelf());
  EXPECT_EQ(fight->deaths, 1);
  EXPECT_EQ(fight->mode_2_kills, 0);
  frames(framesIn(1.0f) + 1);
  EXPECT_TRUE(fight->dead);
  EXPECT_EQ(fight->deaths, 1);  // the boss stood up at full health: its death runs once
  EXPECT_EQ(winLose->text, "Победа");
}

TEST_F(FightFrame, DefeatShowsTheResultRaisesLossesAndPaysNothing) {
  start(1);
  killHero();
  // The result comes on exactly the last frame of the second: one frame earlier the boss is
  // already idle but the panel is still hidden.
  frames(framesIn(1.0f) - 1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(fight->Idle);
  frames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(control->activeSelf());
  EXPECT_EQ(winLose->text, "Поражение");
  EXPECT_EQ(rewardText->text, "0");
  EXPECT_EQ(rewardTokens->text, "0");
  EXPECT_EQ(losses(), 1);
  frames(framesIn(2.0f));
  EXPECT_EQ(losses(), 1);  // shown once
  EXPECT_FALSE(te->store.hasKey(levelKey(1, 1)));
}

// One fight has one result: whichever outcome comes first stands until the next start.
TEST_F(FightFrame, BossDeathFirstThenHeroDeathKeepsTheVictory) {
  start(1);
  killBoss();
  // Halfway through the victory pause, so the hero dies when the win is decided but not yet paid.
  frames(framesIn(0.5f));
  killHero();
  frames(framesIn(2.0f));
  EXPECT_EQ(winLose->text, "Победа");
  EXPECT_EQ(warriorStats->Gold, 50);
  EXPECT_EQ(losses(), 0);
  // A defeat switches the controls off, so finding them on shows that no part of the defeat ran.
  EXPECT_TRUE(control->activeSelf());
}

TEST_F(FightFrame, HeroDeathFirstThenBossDeathKeepsTheDefeat) {
  start(1);
  killHero();
  frames(framesIn(0.5f));
  killBoss();  // a lingering effect finishes the boss
  frames(framesIn(2.0f));
  EXPECT_EQ(winLose->text, "Поражение");
  // The boss's death handling must not run at all, or it could still lead to pay once the defeat
  // is settled.
  EXPECT_EQ(fight->deaths, 0);
  EXPECT_FALSE(fight->dead);
  EXPECT_EQ(warriorStats->Gold, 0);
  EXPECT_FALSE(te->store.hasKey(levelKey(1, 1)));
  EXPECT_EQ(ads->rewards, 0);
  EXPECT_EQ(losses(), 1);
}

TEST_F(FightFrame, BothInTheSameFrameIsAVictoryAndTheNextStartClearsTheResult) {
  start(1);
  killBoss();
  killHero();
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(winLose->text, "Победа");
  EXPECT_EQ(losses(), 0);

  // A new start re-arms both outcomes.
  s->Health = s->MaxHealth;
  warriorStats->Health = 100;
  warriorCtl->Dead = false;
  fight->StartFight();
  EXPECT_FALSE(fight->dead);
  EXPECT_FALSE(fight->heroLost());
  killHero();
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(winLose->text, "Поражение");
  EXPECT_EQ(losses(), 1);
}

TEST_F(FightFrame, AHeroOfAnotherBossDoesNotLoseThisFight) {
  start(1);
  GameObject& other = te->scene().create("Other");
  // A hero's death counts for the boss his controller names as its enemy, so pointing it elsewhere
  // must leave this fight undecided.
  warriorCtl->enemy = &other;
  killHero();
  frames(framesIn(1.5f));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(losses(), 0);
}

TEST_F(FightFrame, StartArmsTheDelayAndClearsStunAndArmourReduction) {
  start(1);
  EXPECT_TRUE(fight->start);
  // With the frame run by start() this makes one less than a full second, so the next frame is the
  // one that ends the delay.
  frames(framesIn(1.0f) - 2);
  EXPECT_FALSE(fight->started);
  frames(1);
  EXPECT_TRUE(fight->started);
  EXPECT_FALSE(fight->start);
  // Starting again must drop effects left over from before, or the boss would enter the new fight
  // stunned and with less armour.
  s->disabledDuration = 3;
  s->ArmorReducedDuration = 3;
  fight->StartFight();
  EXPECT_FLOAT_EQ(s->disabledDuration, 0);
  EXPECT_FLOAT_EQ(s->ArmorReducedDuration, 0);
  EXPECT_FALSE(fight->Idle);
}

TEST_F(FightFrame, SideTestNeedsAHeroAndHealthAboveOne) {
  start(1);
  GameObject& l = te->scene().create("L");
  GameObject& r = te->scene().create("R");
  // With the ends at -10 and 10, a boss at 4 is 14 from the left and 6 from the right.
  l.setPosition({-10, 0, 0});
  r.setPosition({10, 0, 0});
  fight->leftPoint = &l;
  fight->RightPoint = &r;
  boss->setPosition({4, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(fight->distanceToLeft, 14);
  EXPECT_FLOAT_EQ(fight->distanceToRight, 6);
  s->Health = 1;
  // Measured afresh, the left distance would be 6 here; it stays 14 because health must be above 1
  // and not just equal to it.
  boss->setPosition({-4, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(fight->distanceToLeft, 14);  // unchanged at exactly 1 health
}

}  // namespace
}  // namespace tt::test
