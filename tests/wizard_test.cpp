// The wizard on his real rig in a tiny fight scene: the cast and its fireball, the mana shield, hits,
// stagger and stun.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/rigs/missile_templates.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "enemies/enemy_stats.hpp"
#include "hero_fixture.hpp"
#include "heroes/rod_skills_position.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_fire_ball.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "progress/to_level_1.hpp"
#include "test_support.hpp"

namespace tt {

// A boss's fight that turns spells aside while asked to.
class SpellTurner : public ComponentOf<SpellTurner, FightBoss> {
  TT_COMPONENT(SpellTurner)
  bool turning = false;
  void startFight() override {}
  void ChoseMode(int) override {}
  void resetFight(bool) override {}
  void leaveLater(bool) override {}
  bool blocksHit(HeroAttack a) const override { return turning && a == HeroAttack::Spell; }
};
void SpellTurner::reflect(TypeBuilder<SpellTurner>&) {}
TT_REGISTER(SpellTurner)

// A hero who is not the wizard, to be the current hero with the same boss.
class OtherHero : public ComponentOf<OtherHero, HeroControllerBase> {
  TT_COMPONENT(OtherHero)
};
void OtherHero::reflect(TypeBuilder<OtherHero>&) {}
TT_REGISTER(OtherHero)

namespace {

using test::namedClip;
constexpr float kDt = 1.0f / 64;

class Wizard : public ::testing::Test {
 protected:
  testing::TestEngine te;
  GameObject* hub = nullptr;
  ChoesnHero* choice = nullptr;
  ToLevel_1* flow = nullptr;
  WizardRig rig;
  WizardController* ctrl = nullptr;
  WizardStats* stats = nullptr;
  GameObject* boss = nullptr;
  EnemyStats* bossStats = nullptr;
  GameObject* stone = nullptr;  // a stone template (off), for the scenarios that throw one

  void SetUp() override {
    te.build([this](Scene& s) {
      hub = &test::fightHub(s);
      choice = hub->getComponent<ChoesnHero>();
      // The fight screen's mana bar, shown: the boss's body hurts only while it is.
      flow = &hub->addComponent<ToLevel_1>();
      flow->cam = hub;
      flow->Mana = &s.create("ManaBar");
      test::fightGround(s);

      rig = buildWizard(s, hub, {0, 0, 0});
      ctrl = rig.wizard->getComponent<WizardController>();
      stats = rig.wizard->getComponent<WizardStats>();
      stats->ManaRegeneration = 0;  // mana moves only by what a test does
      stats->Mana = 50;
      for (auto [clip, name] : {std::pair{&ctrl->pain, "wizard_pain"}, {&ctrl->RodSwipe, "rod_swipe"},
                                {&ctrl->FireBall_Cast, "fireball_cast"}, {&ctrl->ManaShieldBlock, "mana_shield_block"}})
        *clip = namedClip(name);
      auto* ball = rig.fireBall->getComponent<WizardFireBall>();
      ball->destroy = namedClip("fireball_burst");
      ball->Propeller = namedClip("fireball_fly");
      choice->wizard = rig.wizard;
      choice->Hero = rig.wizard;

      boss = &s.create("Boss");
      boss->tag = "Enemy";
      boss->setPosition({6, 0, 0});
      auto& body = boss->addComponent<BoxCollider2D>();
      body.size = {0.6f, 3};
      body.offset = {0, 1.5f};
      bossStats = &boss->addComponent<EnemyStats>();
      bossStats->cam = hub;
      bossStats->Armor = 0;
      bossStats->MagicResist = 50;
      bossStats->Damage = 20;
      boss->addComponent<SpellTurner>();
      ctrl->enemy = boss;

      stone = &buildStoneTemplate(s, hub, namedClip("stone_break"), missileShape("golemStone"));
    });
    te.frames(8);  // standing on the ground, the numbers derived
    te.audio.clearLog();
  }

  void frames(int n) { te.frames(n, kDt); }
  int played(const std::string& name) const {
    int n = 0;
    for (auto& p : te.audio.log())
      if (p.clip == name) ++n;
    return n;
  }
  // Live copies (not the switched-off templates) of an object at the root of the scene.
  int copies(const std::string& name) {
    int n = 0;
    for (auto& o : te.engine.scene().objects())
      if (o->name == name && !o->parent() && o->activeSelf() && !o->destroyed()) ++n;
    return n;
  }
  GameObject* firstCopy(const std::string& name) {
    for (auto& o : te.engine.scene().objects())
      if (o->name == name && !o->parent() && o->activeSelf() && !o->destroyed()) return o.get();
    return nullptr;
  }
  // A fireball as a cast leaves it, at `at` flying along the right axis of `euler`.
  GameObject& launch(Vec3 at, Vec3 euler = {}) {
    GameObject& ball = te.engine.scene().instantiate(*rig.fireBall, at, euler);
    ball.setActive(true);
    return ball;
  }
  void raiseShield() {
    ctrl->shield();
    frames(8);
    ASSERT_TRUE(ctrl->manaShieldActive());
  }
  Collider2D& body() { return *rig.wizard->getComponent<BoxCollider2D>(); }
};

TEST_F(Wizard, ACastRisesForThreeTenthsPaysAtThePeakAndFallsForThreeTenths) {
  boss->setPosition({60, 0, 0});  // out of the ball's way
  ASSERT_FLOAT_EQ(stats->NeedManaForAttack, 5);
  ctrl->attacking();
  frames(19);
  EXPECT_LT(ctrl->shieldFloat, 1.5f);
  EXPECT_EQ(copies("FireBall"), 0);
  EXPECT_FLOAT_EQ(stats->Mana, 50);
  frames(1);  // 20 x 5/64 = 1.5625: the peak, and the first step down in the same frame
  EXPECT_EQ(copies("FireBall"), 1);
  EXPECT_FLOAT_EQ(stats->Mana, 45);
  EXPECT_EQ(played("fireball_cast"), 1);
  EXPECT_EQ(played("rod_swipe"), 1);
  EXPECT_FLOAT_EQ(ctrl->animGetFloat("AttackType"), 3);
  // The ball leaves the rod's spell point, flying the way the wizard faces.
  GameObject* ball = firstCopy("FireBall");
  Vec3 spell = rig.rod->getComponent<RodSkillsPosition>()->SkillsPosition->position();
  EXPECT_NEAR(ball->position().y, spell.y, 1e-3f);
  EXPECT_NEAR(ball->position().x, spell.x, 0.6f);
  const float x0 = ball->position().x;
  frames(18);
  EXPECT_TRUE(ctrl->attack);
  EXPECT_GT(firstCopy("FireBall")->position().x, x0 + 5);
  frames(1);  // 20 steps down land exactly on 0, which ends the cast
  EXPECT_FALSE(ctrl->attack);
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, 0);
  EXPECT_FLOAT_EQ(ctrl->animGetFloat("AttackType"), 0);
  ctrl->attacking();  // and the next cast starts
  frames(1);
  EXPECT_GT(ctrl->shieldFloat, 0);
}

TEST_F(Wizard, NoCastBelowTheManaCostWithoutARodOrWhileHeCannotAct) {
  struct Row {
    const char* why;
    std::function<void()> set;
  };
  const Row rows[] = {
      {"mana below the cost", [&] { stats->Mana = 4.9f; }},
      {"no rod", [&] { ctrl->Rod.reset(); }},
      {"staggered", [&] { ctrl->DamageTaken = true; }},
      {"stunned", [&] { ctrl->Disabled = true; }},
      {"dead", [&] { ctrl->Dead = true; }},
      {"a skill casting", [&] { ctrl->Skill_4_Use = true; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    stats->Mana = 50;
    ctrl->Rod = rig.rod;
    ctrl->DamageTaken = ctrl->Disabled = ctrl->Dead = ctrl->Skill_4_Use = false;
    row.set();
    ctrl->attacking();
    EXPECT_FALSE(ctrl->attack);
  }
  stats->Mana = 5;  // exactly the cost is enough
  ctrl->Rod = rig.rod;
  ctrl->DamageTaken = ctrl->Disabled = ctrl->Dead = ctrl->Skill_4_Use = false;
  ctrl->attacking();
  EXPECT_TRUE(ctrl->attack);
}

TEST_F(Wizard, ARodTakenAwayMidCastCastsNothingAndCostsNothing) {
  ctrl->attacking();
  frames(10);
  ctrl->Rod.reset();
  frames(40);
  EXPECT_FALSE(ctrl->attack) << "the cast still runs its course";
  EXPECT_EQ(copies("FireBall"), 0);
  EXPECT_FLOAT_EQ(stats->Mana, 50);
}

TEST_F(Wizard, TheManaShieldNeedsAWornStaffAndIsUpOnlyAtMinusOne) {
  ctrl->shield();
  frames(6);  // 6 x 10/64 = 0.94: not yet fully up
  EXPECT_FALSE(ctrl->manaShieldActive());
  frames(1);
  EXPECT_TRUE(ctrl->manaShieldActive());
  ctrl->RunForward();
  EXPECT_FALSE(ctrl->runForward) << "no running behind the shield";
  ctrl->shieldOff();
  frames(2);
  EXPECT_GT(ctrl->shieldFloat, -1);
  EXPECT_FALSE(ctrl->manaShieldActive());
  frames(20);
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, 0);

  rig.staff->setActive(false);
  ctrl->shield();
  EXPECT_FALSE(ctrl->shielding) << "a staff taken off";
  rig.staff->setActive(true);
  ctrl->Staff.reset();
  ctrl->shield();
  EXPECT_FALSE(ctrl->shielding) << "no staff worn";

  ctrl->Staff = rig.staff;
  raiseShield();
  rig.staff->setActive(false);  // taken off while held: the shield comes down
  frames(3);
  EXPECT_FALSE(ctrl->shielding);
  EXPECT_FALSE(ctrl->manaShieldActive());
}

TEST_F(Wizard, TheRaisedShieldPaysAStoneFromManaAndTheBareBodyFromHealth) {
  for (bool shielded : {true, false}) {
    SCOPED_TRACE(shielded ? "shield up" : "shield down");
    stats->Mana = 50;
    stats->Health = 100;
    if (shielded) raiseShield();
    te.audio.clearLog();
    GameObject& thrown = te.engine.scene().instantiate(*stone, {9, 1, 0}, {});
    thrown.getComponent<RigidBody2D>()->setVelocity({-50, 0});
    thrown.setActive(true);
    const ObjRef s(&thrown);  // reads empty once the stone is gone
    frames(20);
    EXPECT_FALSE(s);
    const float D = 8;  // the stone's damage without a preset
    EXPECT_FLOAT_EQ(stats->Mana, shielded ? 50 - D : 50) << "the shield pays D, unreduced";
    EXPECT_NEAR(stats->Health, shielded ? 100 : 100 - D * stats->damageResistEnd / 100, 0.51f);
    EXPECT_EQ(played("mana_shield_block"), shielded ? 1 : 0);
    EXPECT_EQ(played("wizard_pain"), shielded ? 0 : 1);
    ctrl->shieldOff();
    frames(30);  // any stagger over
  }
}

TEST_F(Wizard, TheBossBodyOnTheShieldIsPaidFromManaBehindAGuardAndOverflowsWithoutHealing) {
  raiseShield();
  stats->Mana = 30;
  auto touch = [&] {
    boss->setPosition({1.5f, 0, 0});  // inside the bubble, clear of the body
    frames(2);
    boss->setPosition({20, 0, 0});
    frames(2);
  };
  touch();
  EXPECT_FLOAT_EQ(stats->Mana, 10);
  EXPECT_FLOAT_EQ(stats->Health, 100);
  EXPECT_EQ(played("mana_shield_block"), 1);
  EXPECT_TRUE(ctrl->manaShieldGuarded());
  touch();  // within 0.35 s: the guard holds
  EXPECT_FLOAT_EQ(stats->Mana, 10);
  frames(20);
  EXPECT_FALSE(ctrl->manaShieldGuarded());
  touch();  // 10 mana against 20: what armour lets through beyond the mana reaches health
  EXPECT_FLOAT_EQ(stats->Mana, 0);
  EXPECT_FLOAT_EQ(stats->Health, roundHalfEven(100 - (20 * stats->damageResistEnd / 100 - 10)));
  EXPECT_TRUE(ctrl->DamageTaken);
  EXPECT_EQ(played("mana_shield_block"), 1) << "only a hit paid in full is heard on the shield";
  EXPECT_FALSE(ctrl->manaShieldGuarded());

  // Mana that covers more than the armoured amount: the loss is nothing, never a gain.
  frames(30);  // the stagger over, the shield back up
  ASSERT_TRUE(ctrl->manaShieldActive());
  stats->Mana = 15;
  stats->Armor = 100;  // a third gets through: 6.7 against 15 mana
  frames(1);
  const float before = stats->Health;
  touch();
  EXPECT_FLOAT_EQ(stats->Health, before);
  EXPECT_FLOAT_EQ(stats->Mana, 0);
}

TEST_F(Wizard, TheBossBodyOnTheBareWizardHurtsOnlyWhileTheFightShowsHisMana) {
  for (bool barShown : {false, true}) {
    SCOPED_TRACE(barShown ? "mana bar shown" : "mana bar hidden");
    flow->Mana->setActive(barShown);
    stats->Health = 100;
    te.audio.clearLog();
    boss->setPosition({0.8f, 0, 0});  // against the body
    frames(2);
    boss->setPosition({20, 0, 0});
    frames(30);
    EXPECT_NEAR(stats->Health, barShown ? 100 - 20 * stats->damageResistEnd / 100 : 100, 0.51f);
    EXPECT_EQ(played("wizard_pain"), barShown ? 1 : 0);
  }
}

TEST_F(Wizard, AHitCancelsTheCastKnocksHimBackALittleAndLeavesAStunRunning) {
  ctrl->camFollow = true;  // in a fight: facing and knock-back on
  ctrl->attacking();
  frames(10);
  ASSERT_GT(ctrl->shieldFloat, 0.5f);
  const float x0 = rig.wizard->position().x;
  heroHit(hub, body(), 10, DamageKind::Physical);
  ASSERT_TRUE(ctrl->DamageTaken);
  frames(1);
  EXPECT_FALSE(ctrl->attack);
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, 0);
  EXPECT_FLOAT_EQ(ctrl->animGetFloat("AttackType"), 0);
  EXPECT_TRUE(ctrl->animGetBool("DamageTaken"));
  frames(21);  // 22/64 = 0.34 s
  EXPECT_TRUE(ctrl->DamageTaken);
  frames(1);
  EXPECT_FALSE(ctrl->DamageTaken);
  frames(40);
  EXPECT_EQ(copies("FireBall"), 0) << "the cancelled cast never reached its peak";
  // Speed x 0.5 against the warrior's 35000: a step or two away from the boss, where the warrior is thrown
  // about seven units.
  const float moved = rig.wizard->position().x - x0;
  EXPECT_LT(moved, -0.5f);
  EXPECT_GT(moved, -2.5f);

  ctrl->Disabled = true;
  ctrl->DisabledDuration = 0.5f;
  ctrl->DamageTaken = true;
  frames(1);
  EXPECT_TRUE(ctrl->Disabled) << "unlike the warrior's, his stagger leaves the stun";
  EXPECT_TRUE(ctrl->animGetBool("Disabled"));
  frames(31);
  EXPECT_FALSE(ctrl->Disabled);
  EXPECT_TRUE(ctrl->animGetBool("Idle"));
}

TEST_F(Wizard, DeathStopsTheCastButNoSkillAndTheNextFightCastsAgain) {
  ctrl->attacking();
  frames(25);  // past the peak, on the way down
  ctrl->Skill_6_Use = true;
  stats->Health = 0;
  frames(1);
  EXPECT_TRUE(ctrl->Dead);
  EXPECT_TRUE(ctrl->animGetBool("Dead"));
  EXPECT_FALSE(ctrl->attack);
  EXPECT_TRUE(ctrl->Skill_6_Use);
  ctrl->resetForRetry();
  ctrl->Skill_6_Use = false;
  frames(1);
  stats->Mana = 50;
  ctrl->attacking();
  frames(20);
  EXPECT_EQ(copies("FireBall"), 1) << "the cast after the retry rises and casts";
}

TEST_F(Wizard, AFireBallHitsTheCurrentBossOnceWithTheWizardsSpellDamage) {
  // A second enemy collider on the boss, over its body: the ball touches both in one step.
  GameObject& arm = te.engine.scene().create("Arm", boss);
  arm.tag = "Enemy";
  auto& armBox = arm.addComponent<BoxCollider2D>();
  armBox.isTrigger = true;
  armBox.size = {0.6f, 3};
  armBox.offset = {0, 1.5f};
  GameObject& stray = te.engine.scene().create("Stray");
  stray.tag = "Enemy";
  stray.setPosition({-6, 0, 0});
  auto& strayBox = stray.addComponent<BoxCollider2D>();
  strayBox.size = {0.6f, 3};
  strayBox.offset = {0, 1.5f};
  GameObject& other = te.engine.scene().create("OtherHero");
  auto& otherHero = other.addComponent<OtherHero>();
  otherHero.enemy = boss;

  struct Row {
    const char* why;
    Vec3 euler;  // 0: toward the boss at +x; 180: toward the stray enemy at -x
    std::function<void()> set;
    float loss;
  };
  const float hit = 10 * 50 / 100.0f;  // SpellDamage 10 through MagicResist 50
  const Row rows[] = {
      {"the boss", {}, [] {}, hit},
      {"another enemy: the current boss is hurt", {0, 180, 0}, [] {}, hit},
      {"no current boss", {}, [&] { ctrl->enemy.reset(); }, 0},
      {"a current hero who is not the wizard", {}, [&] { choice->Hero = &other; }, 0},
      {"the boss turning spells aside", {}, [&] { boss->getComponent<SpellTurner>()->turning = true; }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    ctrl->enemy = boss;
    choice->Hero = rig.wizard;
    boss->getComponent<SpellTurner>()->turning = false;
    bossStats->Health = 100;
    row.set();
    te.audio.clearLog();
    const ObjRef ball(&launch({row.euler.y == 0 ? 2.0f : -2.0f, 2, 0}, row.euler));
    frames(30);
    EXPECT_FALSE(ball);
    EXPECT_FLOAT_EQ(bossStats->Health, roundHalfEven(100 - row.loss));
    EXPECT_EQ(played("fireball_burst"), 1);
    frames(40);  // the burst gone
  }
}

TEST_F(Wizard, AFireBallBurstsOnGroundAndWallsShootsDownMissilesAndPassesThroughTheWizard) {
  boss->setPosition({60, 0, 0});  // out of every path
  for (auto [tag, x] : {std::pair{"RightWall", 8.0f}, {"LeftWall", -8.0f}}) {
    GameObject& w = te.engine.scene().create(tag);
    w.tag = tag;
    w.setPosition({x, 2, 0});
    w.addComponent<BoxCollider2D>().size = {1, 10};
  }
  struct Row {
    const char* why;
    Vec3 at, euler;
    bool missile;  // a stone waits in the ball's path
    int frames;
    bool bursts;
  };
  const Row rows[] = {
      {"the ground", {3, 2.5f, 0}, {0, 0, -90}, false, 30, true},
      {"the right wall", {3, 2.5f, 0}, {}, false, 30, true},
      {"the left wall", {-3, 2.5f, 0}, {0, 180, 0}, false, 30, true},
      {"a missile", {-3, 10, 0}, {}, true, 20, true},
      {"nothing: its lifetime ends it", {-3, 10, 0}, {0, 0, 90}, false, 140, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    te.audio.clearLog();
    ObjRef s;
    if (row.missile) {
      GameObject& waiting = te.engine.scene().instantiate(*stone, {1, 10, 0}, {});
      waiting.getComponent<RigidBody2D>()->gravityScale = 0;
      waiting.setActive(true);
      s = &waiting;
    }
    const ObjRef ball(&launch(row.at, row.euler));
    frames(row.frames);
    EXPECT_FALSE(ball);
    EXPECT_EQ(played("fireball_burst"), row.bursts ? 1 : 0);
    if (row.missile) {
      EXPECT_FALSE(s);
      EXPECT_EQ(copies("golemStoneBreak"), 1) << "the stone's own break effect, where it was";
      EXPECT_EQ(played("stone_break"), 0) << "shot down silently";
    }
    frames(60);  // the bursts gone
  }

  // Cast from inside the wizard and his raised shield, a ball flies out of both.
  raiseShield();
  te.audio.clearLog();
  const ObjRef ball(&launch({0, 2, 0}));
  frames(4);
  ASSERT_TRUE(ball);
  EXPECT_EQ(played("fireball_burst"), 0);
  EXPECT_GT(ball->position().x, 1.5f);
}

}  // namespace
}  // namespace tt
