/*
 * Drives the golem boss frame by frame and checks its state flags, movement, throws, animation and
 * fight results. The scene tests build a fresh scene with make(), force one state flag through
 * only(), step frames and read the result back through state() or thrownStones(). The damage area
 * is checked twice: by a table that calls its update directly, and in a duel that builds the real
 * warrior and feeds his colliders to the area by hand. Flags and positions have to be set after
 * the build, since they live in objects the build creates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/content_tables.hpp"
#include "content/autoplay.hpp"
#include "enemies/golem_controller.hpp"
#include "enemies/difficulty_level.hpp"
#include "content/bosses/golem_rig.hpp"
#include "heroes/warrior_controller.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

class GolemScene : public BossScene {
 public:  // the state table's rows reach in through a reference
  GolemRig rig;
  // This pointer and the two below point into the current scene. Each make() replaces them, so a
  // copy kept from before the call must not be used after it.
  GolemController* g = nullptr;
  EnemyStats* s = nullptr;
  BoxCollider2D* rightWall = nullptr;

  // Can be called several times in one test: fresh() comes first, then build() runs the stored
  // lambda, which fills rig and the raw pointers. Nothing may touch g or s before build() returns.
  void make(std::uint64_t seed = 1) {
    fresh();
    buildBoss = [this](Scene& sc) {
      GameObject& ground = sc.create("Ground");
      ground.tag = "Ground";
      // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the tests use
      // when they place the golem.
      ground.setPosition({0, -0.5f, 0});
      ground.addComponent<BoxCollider2D>().size = {80, 1};
      GolemRigOptions o;
      o.cam = hub;
      rig = buildGolem(sc, o);
      rig.golem->setActive(true);
      g = rig.controller;
      s = rig.stats;
      rightWall = rig.rightWall->getComponent<BoxCollider2D>();
    };
    build();
    wireFrame(*g);
    warrior->setPosition({-12, 1.5f, 0});
    g->startGolemFight();
    g->ChoseMode(1);
    // Seeding comes last, so draws made while building or starting the fight do not shift the
    // sequence. The first draw a test sees is the first one of its seed.
    te->engine.random().seed(seed);
  }
  bool anim(const char* flag) { return g->Golem_Anim->getBool(flag); }
  using BossScene::frames;
  // The one attack state that is set, by its flag's name ("none" when none is).
  std::string state() {
    return flagsOn({{"StartGolem", g->StartGolem},
                    {"attackingGolem", g->attackingGolem},
                    {"attackGolem", g->attackGolem},
                    {"contrAttack", g->contrAttack},
                    {"ContrSpell", g->ContrSpell},
                    {"UseSpell", g->UseSpell},
                    {"cooldown", g->cooldown}});
  }
  // Clears the intro flag alone, not the other states. It gives a single state when called on a
  // freshly made scene still in its intro; called later, it could leave an older flag set beside
  // the new one.
  void only(bool GolemController::*flag) {
    g->StartGolem = false;
    g->*flag = true;
  }
  // Offsets count from where the golem stands now, so a test that moves the golem must do so
  // before placing the hero.
  void heroAt(float dx, float dy = 1.5f) {
    Vec3 p = rig.golem->position();
    warrior->setPosition({p.x + dx, p.y + dy, 0});
  }
  // Collects live root objects that carry the stone component, leaving out the template the rig
  // holds. The scene owns them, so the pointers serve for checks made before more frames run.
  std::vector<GameObject*> thrownStones() {
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && !o->parent() && o->getComponent<StoneDestroyed>() && o.get() != rig.stoneTemplate)
        out.push_back(o.get());
    return out;
  }
};

// Each state, what it is left by, and where it goes. Draws come from a seed whose first draw is known.
TEST_F(GolemScene, StatesAndTheirExits) {
  // A row gives its name, the wanted first draw, a setup, the frames to run, the state expected
  // then, further frames, and the state after them. With 64 frames a second, the 0.55 s swing
  // takes 35.2 frames: after 35 it still holds, and one more ends it.
  const std::vector<MoveRow<GolemScene>> rows = {
      {"intro lasts 3 s", 0, [](GolemScene&) {}, 190, "StartGolem", 1, "attackingGolem"},
      {"chase swings within 11", 0,
       [](GolemScene& t) { t.only(&GolemController::attackingGolem);
         // 10.5 is just inside the swing range of 11, so the very next frame must leave the chase.
         t.heroAt(-10.5f, 1.5f); }, 0, "attackingGolem", 1,
       "attackGolem"},
      {"chase swings with the hero above it", 0,
       [](GolemScene& t) { t.only(&GolemController::attackingGolem);
         // The hero is 30 up but 2.5 to the side. A straight-line distance would be over 30 and
         // out of range, so this row fails if height starts to count.
         t.heroAt(-2.5f, 30); }, 0, "attackingGolem", 1,
       "attackGolem"},
      {"swing lasts 0.55 s, draw 1 backs off", 1, [](GolemScene& t) { t.only(&GolemController::attackGolem); }, 35,
       "attackGolem", 1, "contrAttack"},
      {"swing, draw 2 backs off to throw", 2, [](GolemScene& t) { t.only(&GolemController::attackGolem); }, 35,
       "attackGolem", 1, "ContrSpell"},
      {"back off lasts its drawn time", 0,
       [](GolemScene& t) {
         t.only(&GolemController::contrAttack);
         // Replaces the random length with a known one: 1.0 s is 64 frames, so 63 hold the state
         // and the 64th leaves it.
         t.g->contrAttackTimeRandom = 1.0f;
       },
       63, "contrAttack", 1, "attackingGolem"},
      {"back off to throw lasts 1.4 s", 0, [](GolemScene& t) { t.only(&GolemController::ContrSpell); }, 89,
       "ContrSpell", 1, "UseSpell"},
      {"throw releases at 0.18 s, draw 1 chases", 1,
       [](GolemScene& t) {
         t.only(&GolemController::UseSpell);
         // Setting UseSpell directly skips chooseNextAction(), which raises spellInst when it
         // picks the throw, so the setup has to raise it itself. The release at 0.18 s is 11.5
         // frames, hence 11 and then one.
         t.g->spellInst = true;
       },
       11, "UseSpell", 1, "attackingGolem"},
      {"throw, draw 2 pauses", 2,
       [](GolemScene& t) {
         t.only(&GolemController::UseSpell);
         t.g->spellInst = true;
       },
       11, "UseSpell", 1, "cooldown"},
      {"pause lasts 1.5 s and throws again", 0, [](GolemScene& t) { t.only(&GolemController::cooldown); }, 95,
       "cooldown", 1, "UseSpell"},
      {"stun clears the state, its end draws 2", 2,
       [](GolemScene& t) {
         t.only(&GolemController::contrAttack);
         // 0.25 s is 16 frames: the state reads none for 15, and the 16th ends the stun and draws
         // the next move.
         t.s->stun(0.25f);
       },
       15, "none", 1, "ContrSpell"},
      {"stun's end draws 1", 1,
       [](GolemScene& t) {
         t.only(&GolemController::UseSpell);
         t.s->stun(0.25f);
       },
       15, "none", 1, "contrAttack"},
      {"a wall ends the back off", 0,
       [](GolemScene& t) {
         t.only(&GolemController::contrAttack);
         t.g->contrAttackTimeRandom = 1.3f;
         // With the clock at 0.5 against a length of 1.3, one frame of 1/64 s cannot use up the
         // time, so the exit can be put down to the wall.
         t.g->contrAttackTime = 0.5f;
         t.g->onCollisionEnter(*t.rightWall);
       },
       0, "contrAttack", 1, "attackingGolem"},
      {"a wall brings the throw within 0.1 s", 0,
       [](GolemScene& t) {
         t.only(&GolemController::ContrSpell);
         t.g->ContrSpellTime = 0.5f;
         // The handler is called directly, without a physical contact. At 0.5 of 1.4 s the state
         // would not end so soon by itself; the wall leaves 0.1 s, or 6.4 frames, so 6 hold and
         // the 7th throws.
         t.g->onCollisionEnter(*t.rightWall);
       },
       6, "ContrSpell", 1, "UseSpell"},
      {"held idle clears everything", 0,
       [](GolemScene& t) {
         t.only(&GolemController::attackingGolem);
         t.g->idleGolem = true;
       },
       0, "attackingGolem", 1, "none"},
  };
  runMoves<GolemScene>(*this, rows, 3);
}

TEST_F(GolemScene, NextActionIsEitherBackOffWithADrawnLengthOrBackOffToThrow) {
  make(3);
  frames(1);
  int backOffs = 0, throws = 0;
  for (int i = 0; i < 200; ++i) {
    // All three are cleared before the pick, so whatever is set afterwards comes from this call
    // and not from the previous round.
    g->contrAttack = g->ContrSpell = g->spellInst = false;
    g->chooseNextAction();
    // The two flags must differ, which means exactly one of the moves was picked.
    ASSERT_NE(g->contrAttack, g->ContrSpell);
    if (g->ContrSpell) {
      EXPECT_TRUE(g->spellInst);
      ++throws;
      continue;
    }
    ++backOffs;
    EXPECT_GE(g->contrAttackTimeRandom, 0.8f);
    EXPECT_LE(g->contrAttackTimeRandom, 1.3f);
  }
  // An even pick gives about 100 of each in 200 rounds, so 60 leaves wide room for chance. The
  // fixed seed makes the counts repeat from run to run.
  EXPECT_GT(backOffs, 60);
  EXPECT_GT(throws, 60);
}

TEST_F(GolemScene, ThrowSendsOneStoneAwayFromTheNearerPointAndNoneWhenCentred) {
  struct Case {
    float golemX;
    float vx;
    size_t stones;
  };
  // At x = 12 the stone flies toward -x, at -12 toward +x. At 0 neither side is nearer, and no
  // stone is expected.
  for (Case c : {Case{12, -50, 1}, Case{-12, 50, 1}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.golemX);
    make(seedFor(1));
    frames(1);
    rig.golem->setPosition({c.golemX, 0, 0});
    only(&GolemController::UseSpell);
    g->spellInst = true;
    // The release at 0.18 s falls in the 12th frame, so the stone is checked right as it leaves,
    // with its launch speed still whole.
    frames(12);
    auto stones = thrownStones();
    ASSERT_EQ(stones.size(), c.stones);
    if (stones.empty()) continue;
    EXPECT_TRUE(stones[0]->activeSelf());
    EXPECT_EQ(stones[0]->getComponent<StoneDestroyed>()->cam, hub);
    EXPECT_FLOAT_EQ(stones[0]->getComponent<RigidBody2D>()->velocity().x, c.vx);
    EXPECT_FLOAT_EQ(stones[0]->eulerAngles().y, rig.golem->eulerAngles().y);
  }
}

TEST_F(GolemScene, ChaseRunsTowardTheFarPointAndTurnsByTheNearerOne) {
  make();
  frames(1);
  only(&GolemController::attackingGolem);
  // 30 away is well outside the swing range of 11, so the golem stays in the chase while its run
  // is measured.
  heroAt(-30);
  frames(1);
  EXPECT_FLOAT_EQ(rig.golem->eulerAngles().y, 180);
  EXPECT_FLOAT_EQ(g->velocity.x, -g->speed);
  EXPECT_TRUE(anim("Run"));
  EXPECT_FLOAT_EQ(g->Golem_Anim->getFloat("RunType"), 0);
  float x0 = rig.golem->position().x;
  frames(32);
  EXPECT_LT(rig.golem->position().x, x0 - 1);  // the force ignores the facing: it moves toward -x

  rig.golem->setPosition({-12, 0, 0});
  // Counted from the golem's new place: -12 + 30 puts the hero at x = 18.
  heroAt(30);
  frames(1);
  EXPECT_FLOAT_EQ(rig.golem->eulerAngles().y, 0);
  EXPECT_FLOAT_EQ(g->velocity.x, g->speed);
}

TEST_F(GolemScene, SlowHalvesThePaceAndZeroTimeScaleWritesNoVelocity) {
  make();
  frames(1);
  s->Slow = true;
  frames(1);
  EXPECT_FLOAT_EQ(g->speed, s->SlowSpeed);
  only(&GolemController::attackingGolem);
  heroAt(-30);
  // Zeroed by hand so that a write during the stopped frames would show. The first frame after
  // time resumes must then set the full slowed speed.
  g->velocity.x = 0;
  te->engine.time().setTimeScale(0);
  frames(3);
  EXPECT_FLOAT_EQ(g->velocity.x, 0);
  te->engine.time().setTimeScale(1);
  frames(1);
  EXPECT_FLOAT_EQ(g->velocity.x, -s->SlowSpeed);
}

TEST_F(GolemScene, NoHeroOrNoTargetHoldsItIdle) {
  make();
  frames(1);
  only(&GolemController::attackGolem);
  warriorCtl->enemy.reset();
  frames(1);
  EXPECT_EQ(state(), "none");
  EXPECT_TRUE(anim("Idle"));
  // Losing the target idles the golem without raising idleGolem, while losing the hero, in the
  // second half, does raise it. Both clear the attack state.
  EXPECT_FALSE(g->idleGolem);

  make();
  frames(1);
  only(&GolemController::contrAttack);
  heroes->Hero.reset();
  frames(1);
  EXPECT_EQ(state(), "none");
  EXPECT_TRUE(g->idleGolem);
}

TEST_F(GolemScene, DeathClearsEverythingPlaysOnceAndPaysAfterASecond) {
  make();
  frames(1);
  only(&GolemController::attackGolem);
  // A second flag on top of the swing, so that reading none proves death clears more than the
  // current state.
  g->cooldown = true;
  s->Health = 0;
  frames(1);
  EXPECT_EQ(state(), "none");
  EXPECT_TRUE(g->deadPlay);
  EXPECT_TRUE(anim("Dead"));
  EXPECT_FALSE(anim("Idle") || anim("Attack") || anim("Run"));
  frames(framesIn(1.0f));
  EXPECT_EQ(winLose->text, "Победа");
  EXPECT_EQ(warriorStats->Gold, bossRewards(1).mode1);
}

TEST_F(GolemScene, AtOneHealthItKeepsItsFacingButStillAttacks) {
  make();
  frames(1);
  only(&GolemController::attackGolem);
  s->Health = 1;  // alive, but too weak to turn
  // Remembered before the golem is moved. If the distance were measured again at -15 it would
  // change, and the golem would turn to 0 as the chase test sees at -12.
  float left = g->distanceToLeft;
  rig.golem->setPosition({-15, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(g->distanceToLeft, left);
  EXPECT_FLOAT_EQ(rig.golem->eulerAngles().y, 180);
  EXPECT_EQ(state(), "attackGolem");
}

TEST_F(GolemScene, HeroDeathStartsThePauseAndTheDefeatRefillsTheGolem) {
  make();
  frames(1);
  only(&GolemController::attackingGolem);
  // Below the maximum, so that the refill after the defeat can be seen.
  s->Health = 40;
  killHero();
  frames(1);
  EXPECT_EQ(state(), "cooldown");
  frames(framesIn(1.0f));
  EXPECT_EQ(winLose->text, "Поражение");
  EXPECT_FLOAT_EQ(s->Health, s->MaxHealth);
  // Its throw cycle carries on until the level flow clears the hero's target.
  frames(framesIn(1.75f));
  // The 1.5 s pause and the 0.18 s throw end about 1.68 s after the hero's death, well inside the
  // 2.75 s run here.
  EXPECT_FALSE(thrownStones().empty());
}

TEST(GolemDamageAreaRules, EachSwingMayLandOnce) {
  struct Row {
    // damageDeal means the swing may still hit, damage that it has hit. During a swing the first
    // becomes the opposite of the second; outside a swing both drop to false.
    bool attack, spell, damage, deal;
    bool dealAfter, damageAfter;
  };
  const Row rows[] = {
      {true, false, false, false, true, false},  // a swing begins: it may hit
      {true, false, true, false, false, true},   // it has hit: no second hit
      {false, false, false, true, false, false}, // the swing ended unspent
      {false, false, true, false, false, false}, // the swing ended after a hit
      {false, true, false, true, false, false},  // a throw never hits through the area
  };
  for (const Row& r : rows) {
    testing::TestEngine te;
    GolemController* g = nullptr;
    GolemDamageArea* area = nullptr;
    te.build([&](Scene& s) {
      GameObject& golem = s.create("Golem");
      g = &golem.addComponent<GolemController>();
      area = &s.create("Area").addComponent<GolemDamageArea>();
      area->Golem = &golem;
    });
    g->attackGolem = r.attack;
    g->UseSpell = r.spell;
    area->damage = r.damage;
    area->damageDeal = r.deal;
    // Called directly instead of stepping frames, so the golem's own update cannot change the
    // flags the row has set.
    area->update();
    EXPECT_EQ(area->damageDeal, r.dealAfter);
    EXPECT_EQ(area->damage, r.damageAfter);
  }
}

}  // namespace
}  // namespace tt::test

namespace tt::test {
namespace {

// The real warrior against the real golem on an arena of ground and walls.
class GolemDuel : public ::testing::Test {
 protected:
  // A power of two, so summed frame times stay exact: 64 steps make 1 s without rounding drift.
  static constexpr float kDt = 1.0f / 64;
  // Declared ahead of the rigs and pointers, so it is destroyed after them; they refer to objects
  // in its scene.
  std::unique_ptr<testing::TestEngine> te = testing::makeEngine(11);
  GameObject* hub = nullptr;
  WarriorRig hero;
  WarriorController* w = nullptr;
  WarriorStats* ws = nullptr;
  GolemRig rig;
  GolemController* g = nullptr;

  // Creates the arena and both fighters, then writes the preset's numbers over the golem's stats,
  // and starts the fight last, so that it begins with those numbers and a target in place.
  void build(int preset) {
    te->build([&](Scene& s) {
      hub = &duelHub(s);
      auto& choice = *hub->getComponent<ChoesnHero>();
      GameObject& ground = s.create("Ground");
      ground.tag = "Ground";
      ground.setPosition({0, -0.5f, 0});
      ground.addComponent<BoxCollider2D>().size = {80, 1};
      hero = buildWarrior(s, hub, {-12, 1.5f, 0});
      w = hero.warrior->getComponent<WarriorController>();
      ws = hero.warrior->getComponent<WarriorStats>();
      choice.warrior = hero.warrior;
      choice.Hero = hero.warrior;
      GolemRigOptions o;
      o.cam = hub;
      rig = buildGolem(s, o);
      g = rig.controller;
      g->rewards = &s.create("Rewards");
      g->rewards->setActive(false);
      g->Win_Lose_Text = &s.create("WinLose").addComponent<Text>();
    });
    EnemyStats& st = *rig.stats;
    st.Damage = presetValue("golem", "Damage", preset);
    st.Armor = presetValue("golem", "Armor", preset);
    st.MagicResist = presetValue("golem", "MagicResist", preset);
    // Current and maximum health get the same value, so the golem starts full.
    st.MaxHealth = st.Health = presetValue("golem", "MaxHealth", preset);
    rig.stoneTemplate->getComponent<StoneDestroyed>()->StoneDamage = presetValue("golemStone", "StoneDamage", preset);
    // Level entry, as the flow does it.
    w->enemy = rig.golem;
    rig.golem->setActive(true);
    g->startGolemFight();
    g->ChoseMode(1);
  }
  void frames(int n) { te->frames(n, kDt); }
};

TEST_F(GolemDuel, ASwingLandsOnceAndTheRaisedShieldTakesIt) {
  build(difficultyLevel::kNormal);
  frames(2);
  auto* area = rig.damageArea->getComponent<GolemDamageArea>();
  auto* body = hero.warrior->getComponent<BoxCollider2D>();
  g->StartGolem = false;
  g->attackGolem = true;
  frames(1);
  ASSERT_TRUE(area->damageDeal);
  float before = ws->Health;
  area->onTriggerStay(*body);  // in the area on the swing's first frame: hit at once
  EXPECT_LT(ws->Health, before);
  EXPECT_TRUE(area->damage);
  float after = ws->Health;
  // The warrior's own flag is lowered so that it cannot be what stops the second hit; the area's
  // damage flag has to do it.
  w->DamageTaken = false;
  area->onTriggerStay(*body);  // the same swing never lands twice
  EXPECT_FLOAT_EQ(ws->Health, after);

  // Next swing, shield up: the shield pays, the body is untouched.
  g->attackGolem = false;
  // This frame between swings matters: with attackGolem down, the area clears damage, and the next
  // swing can arm again. Without it the area would still count as having hit.
  frames(1);
  g->attackGolem = true;
  frames(1);
  auto* shield = hero.shield->getComponent<WarriorShieldStats>();
  float shieldBefore = shield->Health;
  area->onTriggerStay(*hero.shield->getComponent<BoxCollider2D>());
  EXPECT_LT(shield->Health, shieldBefore);
  EXPECT_FLOAT_EQ(ws->Health, after);
}

}  // namespace
}  // namespace tt::test
