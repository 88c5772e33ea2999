// What only the lava golem does: its moves and their exits, its dive from place to place with the bubbles
// it erupts, the stale side a late stun leaves, its swing's blow, where its stone and its eruption come, its
// ambience, its pools out of the heroes' reach, and the rhythm it tells the bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/bosses/lava_golem_rig.hpp"
#include "enemies/lava_golem_controller.hpp"
#include "enemies/lava_golem_parts.hpp"
#include "game_scene.hpp"
#include "hero_fixture.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "progress/to_level_1.hpp"
#include "world/stone_destroyed.hpp"
#include "world/threat_forecast.hpp"

namespace tt::test {
namespace {

using L = LavaGolemController;

// The golem in its arena round the origin, the stand-in heroes of the boss fixture, the warrior between the
// pools.
class LavaGolemScene : public BossScene {
 public:  // the move table's rows reach in through a reference
  LavaGolemRig rig;
  L* g = nullptr;
  EnemyStats* s = nullptr;

  void make(std::uint64_t seed = 1) {
    fresh();
    buildBoss = [this](Scene& sc) {
      BossRigOptions o;
      o.cam = hub;
      rig = buildLavaGolem(sc, o);
      rig.golem->setActive(true);
      g = rig.controller;
      s = rig.stats;
      g->Swipe = namedClip("swipe");
      g->attackSound = namedClip("slam");
      g->LavaSplashSound = namedClip("eruption");
      g->LavaLoop = namedClip("ambience");
      g->Dead = namedClip("dead");
    };
    build();
    wireFrame(*g);
    warrior->setPosition({1, 0, 0});
    g->StartFight();
    g->ChoseMode(1);
    te->engine.random().seed(seed);
  }
  std::string state() const {
    return flagsOn({{"start", g->start},
                    {"dive", g->dive},
                    {"attack", g->attack},
                    {"Stone", g->Stone},
                    {"Cooldown", g->Cooldown}});
  }
  void only(bool L::*flag) {
    g->start = false;
    g->*flag = true;
  }
  // Live copies of a template (they keep its name).
  std::vector<GameObject*> copiesOf(const GameObject* tmpl) const {
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && o.get() != tmpl && o->name == tmpl->name && o->activeSelf())
        out.push_back(o.get());
    return out;
  }
  int played(const std::string& name) const {
    return static_cast<int>(std::count_if(te->audio.log().begin(), te->audio.log().end(),
                                          [&](const auto& p) { return p.clip == name; }));
  }
  float x() const { return g->gameObject().position().x; }
};

TEST_F(LavaGolemScene, MovesAndTheirExits) {
  using Row = MoveRow<LavaGolemScene>;
  const std::vector<Row> rows = {
      {"the opening wait lasts 1.5 s, then a dive on a 1", 1, nullptr, 94, "start", 1, "dive"},
      {"...or a swing on a 2", 2, nullptr, 94, "start", 1, "attack"},
      {"...and on a 3: it never opens with a stone", 3, nullptr, 94, "start", 1, "attack"},
      {"the swing lasts 1 s", 0, [](LavaGolemScene& t) { t.only(&L::attack); }, 63, "attack", 1, "Cooldown"},
      {"the stone drop lasts 1 s", 0, [](LavaGolemScene& t) { t.only(&L::Stone); }, 63, "Stone", 1,
       "Cooldown"},
      {"the dive lasts 1.4 s", 0, [](LavaGolemScene& t) { t.only(&L::dive); }, 89, "dive", 1, "Cooldown"},
      {"the pause lasts 0.8 s, then a stone on a 3", 3, [](LavaGolemScene& t) { t.only(&L::Cooldown); }, 51,
       "Cooldown", 1, "Stone"},
      {"...a swing on a 2", 2, [](LavaGolemScene& t) { t.only(&L::Cooldown); }, 51, "Cooldown", 1, "attack"},
      {"...a dive on a 1", 1, [](LavaGolemScene& t) { t.only(&L::Cooldown); }, 51, "Cooldown", 1, "dive"},
      {"a stun clears every move, and its end starts the pause", 0,
       [](LavaGolemScene& t) {
         t.only(&L::attack);
         t.s->stun(0.25f);
       },
       15, "none", 1, "Cooldown"},
      {"held idle clears everything", 0,
       [](LavaGolemScene& t) {
         t.only(&L::Stone);
         t.g->Idle = true;
       },
       0, "Stone", 1, "none"},
  };
  runMoves<LavaGolemScene>(*this, rows, 4);
  make();
  EXPECT_TRUE(LavaGolemController().left) << "it stands at Place from the start";
}

// From Place it erupts toward +x and comes up at RightPlace, and back; the dive from RightPlace also runs in
// the frame the dive from Place ends, so the next one's clock has a frame's start.
TEST_F(LavaGolemScene, ADiveEruptsFourBubblesAwayFromWhereItDivedAndBringsItUpAtTheOtherPlace) {
  make();
  frames(1);
  const float place = rig.place->position().x, rightPlace = rig.rightPlace->position().x;
  ASSERT_LT(place, rightPlace);
  struct Leg {
    float from, to, sign;
    int eruptAt;  // frames into the dive
    bool leftAfter;
  };
  for (const Leg& leg : {Leg{place, rightPlace, 1, 45, false}, Leg{rightPlace, place, -1, 44, true}}) {
    SCOPED_TRACE(leg.sign > 0 ? "from Place" : "from RightPlace");
    g->Cooldown = false;
    g->CooldownTimer = 0;
    g->dive = true;
    const std::size_t before = copiesOf(rig.bubbleTemplate).size();
    frames(leg.eruptAt - 1);
    EXPECT_EQ(copiesOf(rig.bubbleTemplate).size(), before);
    frames(1);
    std::vector<GameObject*> bubbles = copiesOf(rig.bubbleTemplate);
    ASSERT_EQ(bubbles.size(), before + 4);
    bubbles.erase(bubbles.begin(), bubbles.begin() + static_cast<std::ptrdiff_t>(before));
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec2 v = bubbles[i]->getComponent<RigidBody2D>()->velocity();
      EXPECT_FLOAT_EQ(v.x, leg.sign * L::kBubbleVelocity[i][0]) << i;
      EXPECT_FLOAT_EQ(v.y, L::kBubbleVelocity[i][1]) << i;
      EXPECT_EQ(bubbles[i]->getComponent<StoneDestroyed>()->cam.get(), hub);
    }
    EXPECT_FALSE(copiesOf(rig.splashTemplate).empty());
    EXPECT_NEAR(x(), leg.from, 1e-4f) << "still where it dived until 1 s";
    // From RightPlace its clock started a frame ahead: it moves and ends a frame sooner too.
    frames(64 - leg.eruptAt + (leg.sign > 0 ? 0 : -1));
    EXPECT_NEAR(x(), leg.to, 1e-4f);
    EXPECT_TRUE(g->dive);
    frames(26);
    EXPECT_FALSE(g->dive);
    EXPECT_EQ(g->left, leg.leftAfter);
    EXPECT_TRUE(g->Cooldown);
    EXPECT_FLOAT_EQ(g->diveTimer, leg.sign > 0 ? 1.0f / 64 : 0.0f)
        << "the dive from RightPlace ran in the frame the dive from Place ended";
  }
  EXPECT_EQ(played("eruption"), 2);
}

// A stun before the 1 s mark leaves it where it dived from; after it, at the other place with `left` as it
// was, so its next dive erupts as if from the old place and ends where it already stands.
TEST_F(LavaGolemScene, AStunLateInADiveLeavesItsSideStale) {
  struct Case {
    int stunAt;  // frames into the dive
    bool atRight, left;
  };
  for (const Case& c : {Case{40, false, true}, Case{70, true, true}}) {
    SCOPED_TRACE(c.stunAt);
    make();
    frames(1);
    only(&L::dive);
    frames(c.stunAt);
    s->stun(0.25f);
    frames(17);
    EXPECT_TRUE(g->Cooldown);
    EXPECT_NEAR(x(), (c.atRight ? rig.rightPlace : rig.place)->position().x, 1e-4f);
    EXPECT_EQ(g->left, c.left);
    if (!c.atRight) continue;
    g->Cooldown = false;
    g->CooldownTimer = 0;
    g->dive = true;
    frames(45);
    const std::vector<GameObject*> bubbles = copiesOf(rig.bubbleTemplate);
    ASSERT_FALSE(bubbles.empty());
    EXPECT_GT(bubbles.back()->getComponent<RigidBody2D>()->velocity().x, 0) << "erupting as if from Place";
    frames(50);
    EXPECT_NEAR(x(), rig.rightPlace->position().x, 1e-4f) << "and ending where it stands";
    EXPECT_FALSE(g->left);
  }
}

// The markers keep under the hero until the move that uses them begins, and hold while it lasts: the stone
// leaves 0.4 s in from high over where he stood, straight down at 30 a second.
TEST_F(LavaGolemScene, TheStoneAndTheEruptionComeWhereTheHeroStoodAsTheMoveBegan) {
  make();
  frames(1);
  g->start = false;
  warrior->setPosition({3, 0, 0});
  frames(2);
  EXPECT_FLOAT_EQ(rig.vent->position().x, 3);
  EXPECT_FLOAT_EQ(rig.stoneSpawn->position().x, 3);
  const float margin = rig.vent->getComponent<LavaGolemAim>()->minX - rig.leftPoint->position().x;
  warrior->setPosition({rig.leftPoint->position().x + 0.6f, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(rig.vent->position().x, rig.leftPoint->position().x + margin)
      << "the eruption keeps its distance from the rims";

  warrior->setPosition({3, 0, 0});
  frames(1);
  g->Stone = true;
  frames(1);
  warrior->setPosition({-2, 0, 0});
  frames(24);  // 0.39 s
  EXPECT_TRUE(copiesOf(rig.stoneTemplate).empty());
  frames(1);
  const std::vector<GameObject*> stones = copiesOf(rig.stoneTemplate);
  ASSERT_EQ(stones.size(), 1u);
  EXPECT_NEAR(stones[0]->position().x, 3, 1e-4f);
  EXPECT_GT(stones[0]->position().y, 10);
  EXPECT_FLOAT_EQ(stones[0]->getComponent<RigidBody2D>()->velocity().y, L::kStoneFall);
  EXPECT_EQ(stones[0]->getComponent<StoneDestroyed>()->cam.get(), hub);
  frames(30);
  EXPECT_FLOAT_EQ(rig.stoneSpawn->position().x, 3) << "held until the drop is over";
  frames(10);
  EXPECT_FLOAT_EQ(rig.stoneSpawn->position().x, -2) << "then under the hero again";
}

// The ambience repeats every 1.8 s while the golem is the hero's enemy, fight or no fight; with another
// target it keeps counting, and plays at once when the golem is the target again.
TEST_F(LavaGolemScene, ItsLavaAmbienceRepeatsEveryOnePointEightSecondsWhileItIsTheHerosEnemy) {
  make();
  g->Enemy_Dead();
  frames(64 * 4);
  EXPECT_EQ(played("ambience"), 2) << "at 1.8 s and 3.6 s, with the fight over";
  GameObject& other = te->scene().create("Other");
  warriorCtl->enemy = &other;
  frames(64 * 3);
  EXPECT_EQ(played("ambience"), 2);
  EXPECT_GT(g->LavaLooping, 1.8f);
  warriorCtl->enemy = &g->gameObject();
  frames(1);
  EXPECT_EQ(played("ambience"), 3);
}

// What the bots read: the eruption at the vent from below and the stone over its shadow from above, each
// when it lands; the swing in front of the golem, from the boss's side.
TEST_F(LavaGolemScene, ItTellsTheEruptionAndTheStoneAsBlowsFromBelowAndAboveAndTheSwingFromItsSide) {
  make();
  frames(1);
  g->start = false;
  warrior->setPosition({2, 0, 0});
  frames(2);
  auto read = [&](float lo, float hi, float (*how)(const Forecast&, float, float)) {
    Forecast f;
    g->forecast(f);
    return how(f, lo, hi);
  };
  g->dive = true;
  frames(10);
  const float erupts = L::kErupt - g->diveTimer;
  EXPECT_NEAR(read(1.5f, 2.5f, firstVerticalBlowOn), erupts, 0.02f);
  EXPECT_EQ(read(1.5f, 2.5f, firstFrontBlowOn), Threat::kNever);
  EXPECT_GT(read(-1.0f, 0.5f, firstVerticalBlowOn), 1e3f) << "nothing behind the vent, on the golem's side";
  EXPECT_LT(read(8.0f, 9.5f, firstVerticalBlowOn), erupts + 1.0f) << "a bubble comes down further on";
  EXPECT_GT(read(8.0f, 9.5f, firstVerticalBlowOn), erupts + 0.2f);

  make();
  frames(1);
  g->start = false;
  warrior->setPosition({2, 0, 0});
  frames(2);
  g->Stone = true;
  frames(5);
  const float dropIn = read(1.5f, 2.5f, firstVerticalBlowOn);
  EXPECT_GT(dropIn, L::kRelease - g->StoneTimer);
  EXPECT_LT(dropIn, L::kRelease - g->StoneTimer + 0.8f) << "it falls from out of view in well under a second";
  frames(30);
  EXPECT_LT(read(1.5f, 2.5f, firstVerticalBlowOn), dropIn) << "in flight it is still told";

  make();
  frames(1);
  g->start = false;
  g->attack = true;
  frames(5);
  const float front = rig.fist->transformPoint({-3.5f, 0, 0}).x;
  EXPECT_NEAR(read(front - 0.5f, front + 0.5f, firstFrontBlowOn), L::kSwipe - g->attackTimer, 1e-4f);
  EXPECT_EQ(read(front - 0.5f, front + 0.5f, firstVerticalBlowOn), Threat::kNever);
}

// The real warrior at the rim of the pool the golem stands in, at RightPlace.
class LavaGolemAndWarrior : public HeroScene {
 protected:
  LavaGolemRig golem;
  L* g = nullptr;

  void make() {
    extra = [this](Scene& s) {
      BossRigOptions o;
      o.cam = hub;
      o.arenaCentre = {-6.5f, 0, 0};  // the right rim just in front of the warrior at x = 0, who faces +x
      golem = buildLavaGolem(s, o);
      golem.golem->setPosition(golem.rightPlace->position());
      golem.golem->setActive(true);
    };
    build();
    frames(1);  // a second build's scene is loaded in the next frame
    g = golem.controller;
    ctrl->enemy = golem.golem;
    golem.stats->Damage = 40;
    frames(20);
    g->StartFight();
    g->start = false;
  }
};

// The swing hurts from the swipe to its end, once: the body, or the raised shield.
TEST_F(LavaGolemAndWarrior, TheSwingLandsOnceFromTheSwipeOnTheBodyOrTheRaisedShield) {
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded ? "shield up" : "unguarded");
    make();
    WarriorShieldStats* shield = ctrl->shieldStats();
    ASSERT_NE(shield, nullptr);
    if (guarded) {
      ctrl->shield();
      frames(15);
    }
    const float health = stats->Health, guard = shield->Health;
    g->attack = true;
    frames(37);  // 0.58 s: wound up
    EXPECT_FLOAT_EQ(stats->Health, health);
    EXPECT_FLOAT_EQ(shield->Health, guard);
    frames(26);  // to 0.98 s
    if (guarded) {
      EXPECT_FLOAT_EQ(stats->Health, health);
      EXPECT_LT(shield->Health, guard);
    } else {
      EXPECT_LT(stats->Health, health);
    }
    const float after = stats->Health + shield->Health;
    frames(40);
    EXPECT_FLOAT_EQ(stats->Health + shield->Health, after) << "once a swing";
  }
}

// Running at the golem's pool, the warrior stops at its rim, alive.
TEST_F(LavaGolemAndWarrior, ThePoolIsOutOfTheHerosReach) {
  make();
  ctrl->RunForward();
  for (int i = 0; i < 64 * 3; ++i) {
    if (i % 32 == 0) ctrl->Jump();
    if (i % 32 == 16) ctrl->JumpingOff();
    frames(1);
  }
  EXPECT_GT(stats->Health, 0);
  EXPECT_LE(rig.warrior->position().x, golem.rightPoint->position().x);
}

// Both bots, from the forecast alone, step out from under the stone and the eruption.
TEST(LavaGolemFight, BothBotsStepOutFromUnderTheStoneAndTheEruption) {
  for (const char* card : {"WarriorCard", "WizardCard"}) {
    SCOPED_TRACE(card);
    testing::SavedKeys keys = {{"DLevelChose", 1}};
    for (int n = 1; n < 7; ++n) keys.push_back({levelKey(n, 1), 1});
    testing::ConsoleGame game(keys);
    ASSERT_EQ(game.autoplayInto(card, 7), "");
    ASSERT_EQ(game.run("set hub:ChoesnHero.Hero " + std::string(card[1] == 'a' ? "Warrior" : "Wizard") +
                       "Bot.reaction 0.3"),
              "ok");
    auto* golem = game.find("LavaGolem")->getComponent<L>();
    FightHero* hero = fightHeroOn(game.f.scene().mainCamera()->getComponent<ChoesnHero>()->Hero.get());
    ASSERT_NE(hero, nullptr);
    game.console.advanceFrames(64 * 2);
    for (bool L::*move : {&L::Stone, &L::dive, &L::Stone, &L::dive}) {
      // Whatever it was doing cut short and its own picks held back by a pause that never ends; the move
      // begun where the hero stands.
      golem->start = golem->dive = golem->lavaSpawning = golem->attack = golem->swipePlay = false;
      golem->Stone = golem->StoneSpawning = golem->Cooldown = false;
      golem->diveTimer = golem->attackTimer = golem->StoneTimer = 0;
      golem->CooldownTimer = -1000;
      golem->*move = true;
      const float health = hero->health();
      game.console.advanceFrames(64 * 2);
      EXPECT_FLOAT_EQ(hero->health(), health) << (move == &L::Stone ? "the stone" : "the eruption");
      golem->Cooldown = true;
      game.console.advanceFrames(64);
    }
  }
}

}  // namespace
}  // namespace tt::test
