// The level-8 scorpion: its moves and their exits, what each attack leaves where and when, its charge and
// what ends it, a wall or the wizard breaking its attacks off, the thorn chain hurting as each thorn rises,
// and what it tells the bots matching what it does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/bosses/scorpion_rig.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "enemies/difficulty_level.hpp"
#include "enemies/scorpion_controller.hpp"
#include "hero_fixture.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/small_components.hpp"
#include "world/stone_destroyed.hpp"
#include "world/thorn.hpp"
#include "world/threat_forecast.hpp"

namespace tt::test {
namespace {

using S = ScorpionController;

// The names of the copies the scorpion's attacks make, and where each was when first seen.
struct Seen {
  std::string name;
  float at;  // seconds since it began
  Vec3 where, turn;
  ObjRef copy;
};

// Every live copy of a template named `name` in the scene (templates are kept switched off).
int liveCopies(Scene& sc, const std::string& name) {
  int n = 0;
  for (auto& o : sc.objects())
    if (!o->destroyed() && o->activeSelf() && o->name == name) ++n;
  return n;
}

class ScorpionScene : public BossScene {
 public:  // the move table's rows reach in through a reference
  using BossScene::frames;
  using BossScene::heroes;
  using BossScene::killHero;
  using BossScene::warriorCtl;
  ScorpionRig rig;
  S* c = nullptr;
  EnemyStats* s = nullptr;
  std::vector<Seen> seen;
  float clock = 0;

  void make(std::uint64_t seed = 1) {
    fresh();
    seen.clear();
    clock = 0;
    buildBoss = [this](Scene& sc) {
      fightGround(sc);
      BossRigOptions o;
      o.cam = hub;
      rig = buildScorpion(sc, o);
      rig.scorpion->setActive(true);
      c = rig.controller;
      s = rig.stats;
    };
    build();
    wireFrame(*c);
    warrior->setPosition({-8, 0, 0});
    c->StartFight();
    c->ChoseMode(1);
    te->engine.random().seed(seed);
  }
  std::string state() {
    if (c->deadPlay) return "Down";
    switch (c->scorpionMove()) {
      case S::Move::Intro: return "Intro";
      case S::Move::Charge: return "Charge";
      case S::Move::TailStrike: return "TailStrike";
      case S::Move::FireStream: return "FireStream";
      case S::Move::Claws: return "Claws";
      case S::Move::Pause: return "Pause";
      case S::Move::None: break;
    }
    return c->Idle ? "Held" : "None";
  }
  void only(S::Move m) { c->enter(m); }
  bool anim(const char* flag) { return c->Anim->getBool(flag); }
  // Frames on, noting each new copy of the attacks' templates.
  void run(float seconds) {
    for (int i = 0; i < framesIn(seconds); ++i) {
      frames(1);
      clock += kDt;
      for (auto& o : te->scene().objects()) {
        if (o->destroyed() || !o->activeSelf()) continue;
        bool known = false;
        for (const Seen& k : seen) known = known || k.copy.get() == o.get();
        if (known) continue;
        for (const char* name : {"scorpionTailSpell", "scorpionThorn", "scorpionClaws", "ClawsSpellObj", "Thorn"})
          if (o->name == name) seen.push_back({name, clock, o->position(), o->eulerAngles(), o.get()});
      }
    }
  }
  std::vector<const Seen*> of(const std::string& name) const {
    std::vector<const Seen*> out;
    for (const Seen& k : seen)
      if (k.name == name) out.push_back(&k);
    return out;
  }
};

// Each move, what it is left by, and where it goes; draws 1 to 4 pick the charge, the tail strike, the
// fire stream and the claws.
TEST_F(ScorpionScene, MovesAndTheirExits) {
  using M = S::Move;
  auto in = [](M m) { return [m](ScorpionScene& t) { t.only(m); }; };
  const std::vector<MoveRow<ScorpionScene>> rows = {
      // The first frame was the first of the delay: 96 frames (1.5 s) in all.
      {"the start delay lasts 1.5 s, then a charge", 1, nullptr, 94, "Intro", 1, "Charge"},
      {"...or the tail strike", 2, nullptr, 94, "Intro", 1, "TailStrike"},
      {"...or the fire stream", 3, nullptr, 94, "Intro", 1, "FireStream"},
      {"...or the claws", 4, nullptr, 94, "Intro", 1, "Claws"},
      {"the tail strike lasts 0.2 s", 0, in(M::TailStrike), 12, "TailStrike", 1, "Pause"},
      {"the fire stream ends with its tenth shot", 0, in(M::FireStream), 39, "FireStream", 1, "Pause"},
      {"the claws fall 0.65 s in", 0, in(M::Claws), 41, "Claws", 1, "Pause"},
      {"the pause lasts 1.2 s, then a draw", 4, in(M::Pause), 76, "Pause", 1, "Claws"},
      {"a charge has no end of its own", 0, in(M::Charge), 64, "Charge", 0, "Charge"},
      {"a stun breaks everything off and its end starts the pause", 0,
       [](ScorpionScene& t) {
         t.only(M::FireStream);
         t.s->stun(0.25f);
       },
       15, "None", 1, "Pause"},
      // Held from the frame of the death on, and back in the idle pose at the next.
      {"the hero's death holds it idle", 0,
       [](ScorpionScene& t) {
         t.only(M::Claws);
         t.killHero();
       },
       1, "Claws", 1, "Held"},
      {"a hero without a target puts the idle pose back", 0,
       [](ScorpionScene& t) {
         t.only(M::TailStrike);
         t.warriorCtl->enemy.reset();
       },
       1, "None", 0, "None"},
      {"no hero holds it idle", 0,
       [](ScorpionScene& t) {
         t.only(M::Charge);
         t.heroes->Hero.reset();
       },
       1, "Held", 0, "Held"},
      {"its death stops everything", 0,
       [](ScorpionScene& t) {
         t.only(M::Charge);
         t.s->Health = 0;
       },
       0, "Charge", 1, "Down"},
  };
  runMoves<ScorpionScene>(*this, rows, 5);
}

// Each attack leaves its copies where the rules put them, turned as the scorpion is, with the hub; the
// claws fall on the hero's spot at the strike, and with no hero to fall on, on nobody.
TEST_F(ScorpionScene, EachAttackLeavesItsCopiesWhereAndWhenItsRulesSay) {
  make();
  frames(1);
  rig.scorpion->setEulerAngles({0, 180, 0});  // near leftPoint, at the right end: facing -x
  only(S::Move::TailStrike);
  run(0.3f);
  ASSERT_EQ(of("Thorn").size(), 1u) << "the first thorn only; the chain raises the rest later";
  ASSERT_EQ(of("scorpionThorn").size(), 1u);
  EXPECT_NEAR(of("Thorn")[0]->at, 13 * kDt, 1e-4f) << "0.2 s into the strike";
  EXPECT_NEAR(of("Thorn")[0]->where.x, c->thornSpawn->position().x, 1e-4f);
  EXPECT_LT(c->thornSpawn->position().x, rig.scorpion->position().x) << "in front of it, along its facing";
  EXPECT_NEAR(of("scorpionThorn")[0]->where.x, c->thornDamageSpawn->position().x, 1e-4f);
  EXPECT_NEAR(of("Thorn")[0]->turn.y, 180, 1e-3f);
  EXPECT_EQ(of("Thorn")[0]->copy->getComponent<Thorn>()->cam.get(), hub);
  EXPECT_EQ(of("scorpionThorn")[0]->copy->getComponent<StoneDestroyed>()->cam.get(), hub);

  make();
  frames(1);
  only(S::Move::FireStream);
  run(1.0f);
  const auto shots = of("scorpionTailSpell");
  ASSERT_EQ(shots.size(), 10u);
  for (size_t i = 1; i < shots.size(); ++i) {
    // One every 0.05 s: in whole frames, every fourth, the counter restarting at each shot.
    EXPECT_NEAR(shots[i]->at - shots[i - 1]->at, 4 * kDt, 1e-4f);
  }
  EXPECT_NEAR(shots[0]->where.x, c->TailFireSpawn->position().x, 1e-4f);
  EXPECT_NEAR(shots[0]->turn.z, c->TailFireSpawn->eulerAngles().z, 1e-3f) << "the marker's rotation is theirs";

  for (bool heroThere : {true, false}) {
    SCOPED_TRACE(heroThere ? "the hero where it falls" : "no hero");
    make();
    frames(1);
    warrior->setPosition({-5.5f, 0, 0});
    c->ClawsSound = namedClip("claws");
    only(S::Move::Claws);
    run(0.6f);
    warrior->setPosition({3.25f, 0, 0});  // moved just before the strike
    if (!heroThere) heroes->Hero = panel;  // chosen, but nobody to fall on
    run(0.3f);
    EXPECT_EQ(state(), "Pause") << "the strike ends either way";
    if (!heroThere) {
      EXPECT_TRUE(of("scorpionClaws").empty());
      EXPECT_TRUE(of("ClawsSpellObj").empty());
      continue;
    }
    ASSERT_EQ(of("scorpionClaws").size(), 1u);
    ASSERT_EQ(of("ClawsSpellObj").size(), 1u);
    EXPECT_NEAR(of("scorpionClaws")[0]->at, 42 * kDt, 1e-4f) << "0.65 s into the strike";
    EXPECT_NEAR(of("scorpionClaws")[0]->where.x, 3.25f, 1e-4f) << "where the hero stands at the strike";
    EXPECT_NEAR(of("ClawsSpellObj")[0]->where.y, rig.scorpion->position().y + 4, 0.02f) << "4 over its own height";
    int heard = 0;
    for (auto& p : te->audio.log()) heard += p.clip == "claws";
    EXPECT_EQ(heard, 1);
  }
}

// Its pace is always its own Speed: toward +x near RightPoint (the left end), toward -x near leftPoint,
// slowed or not, and a charge keeps its way whichever end it passes.
TEST_F(ScorpionScene, ItChargesAtItsFullSpeedAwayFromTheEndItIsNearer) {
  make();
  s->Slow = true;
  for (float at : {-15.0f, 15.0f}) {
    SCOPED_TRACE(at);
    rig.scorpion->setPosition({at, 0, 0});
    frames(1);
    const float away = at < 0 ? 1.0f : -1.0f;
    EXPECT_EQ(c->velocity.x, away * s->Speed);
    EXPECT_NEAR(rig.scorpion->right().x, away, 1e-5f);
  }
  only(S::Move::Charge);
  for (int i = 0; i < framesIn(2.8f); ++i) frames(1);
  EXPECT_LT(rig.scorpion->position().x, -3) << "past the middle...";
  EXPECT_LT(c->velocity.x, 0) << "...it charges on the way it set off";
  EXPECT_NEAR(rig.scorpion->right().x, -1, 1e-5f);
}

// What the bots are told matches what it does: the charge's front, the chain and the stream arrive where
// and when the forecast says (never later, and not much sooner), the claws wherever the hero stands; after
// a pause the soonest of the four, and pressed against a wall only a charge.
TEST_F(ScorpionScene, WhatItTellsMatchesWhatItDoes) {
  auto told = [&](float lo, float hi) {
    Forecast f;
    c->forecast(f);
    return firstBlowOn(f, lo, hi);
  };
  auto frontOf = [&] {
    const auto* hull = rig.scorpion->getComponent<BoxCollider2D>();
    return rig.scorpion->position().x - (hull->offset.x + hull->size.x * 0.5f);  // facing -x
  };
  constexpr float kLate = 0.04f, kEarly = 0.5f;
  // The charge: each spot in front of it, from a step away to across the arena.
  make();
  frames(1);
  const float front0 = frontOf();
  only(S::Move::Charge);
  std::vector<std::pair<float, float>> spots;  // where, and when the forecast says the front gets there
  for (float d : {0.9f, 2.0f, 6.0f, 14.0f, 24.0f}) spots.push_back({front0 - d, told(front0 - d - 0.6f, front0 - d + 0.6f)});
  for (int i = 1; i <= 64 * 3; ++i) {
    frames(1);
    const float t = static_cast<float>(i) / 64;
    for (auto& [at, when] : spots)
      if (when < 1e5f && frontOf() <= at + 0.6f) {
        SCOPED_TRACE("charge to " + std::to_string(at));
        EXPECT_LE(when, t + kLate);
        EXPECT_GE(when, t - kEarly);
        when = 1e6f;
      }
  }
  for (auto& spot : spots) EXPECT_EQ(spot.second, 1e6f) << "reached " << spot.first;

  // The chain: the thorns' hurts appear where and when told.
  make();
  frames(1);
  only(S::Move::TailStrike);
  frames(1);
  const float rises = c->thornSpawn->position().x;
  spots.clear();
  for (float d : {0.0f, 5.0f, 12.0f}) spots.push_back({rises - d, told(rises - d - 0.6f, rises - d + 0.6f)});
  run(3);
  for (auto& [at, when] : spots) {
    SCOPED_TRACE("chain at " + std::to_string(at));
    float first = 1e6f;
    for (const Seen* k : of("scorpionThorn"))
      if (std::abs(k->where.x - at) < 0.6f + 0.7f) first = std::min(first, k->at - kDt);
    ASSERT_LT(first, 1e5f);
    EXPECT_LE(when, first + kLate);
    EXPECT_GE(when, first - kEarly);
  }
  // Behind where it rises, a chain never comes.
  EXPECT_GE(told(rises + 3, rises + 4), Threat::kNever);

  // The stream comes down where told: each shot's ground, and from when.
  make();
  frames(1);
  only(S::Move::FireStream);
  frames(1);
  Forecast f;
  c->forecast(f);
  float bandLo = 1e9f, bandHi = -1e9f, bandFrom = 1e9f;
  for (const Threat& t : f)
    if (t.move == 2 && t.from < 1e5f) bandLo = std::min(bandLo, t.x0), bandHi = std::max(bandHi, t.x1), bandFrom = std::min(bandFrom, t.from);
  ASSERT_LT(bandLo, bandHi);
  std::vector<ObjRef> shots;
  float lowest = 1e9f, firstLow = -1;
  for (int i = 1; i <= 64 * 2; ++i) {
    frames(1);
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && o->activeSelf() && o->name == "scorpionTailSpell") {
        const Vec3 p = o->position();
        // Low enough to meet a hero: within the band, and not before the band's time.
        if (p.y - 0.45f < 3.0f) {
          EXPECT_GE(p.x, bandLo - 0.05f);
          EXPECT_LE(p.x, bandHi + 0.05f);
          if (firstLow < 0) firstLow = static_cast<float>(i) / 64;
        }
        lowest = std::min(lowest, p.y);
      }
  }
  EXPECT_LT(lowest, 1.0f) << "the shots came down";
  EXPECT_LE(bandFrom, firstLow + kLate);
  EXPECT_GE(bandFrom, firstLow - kEarly);

  // The claws: wherever the hero stands, 0.65 s into the strike.
  make();
  frames(1);
  only(S::Move::Claws);
  frames(1);
  for (float at : {-18.0f, -2.0f, 6.0f, 18.0f}) EXPECT_NEAR(told(at - 0.6f, at + 0.6f), S::kClawsAt - kDt, 0.25f);

  // After a pause, the soonest of the four; pressed against a wall, a charge only; the wizard against it,
  // nothing it starts.
  make();
  frames(1);
  only(S::Move::Pause);
  frames(1);
  const float rest = S::kPause - c->CooldownTimer;
  const float setOff = std::sqrt(2 * 0.2f / c->chargeGathers);  // a fifth of a unit from rest
  EXPECT_NEAR(told(front0 - 0.8f, front0 - 0.2f), rest + setOff, 0.02f) << "the charge, right in front";
  EXPECT_NEAR(told(-19, -18), rest + S::kClawsAt, 0.25f) << "far off, the claws";
  EXPECT_GE(told(rig.scorpion->position().x + 5, rig.scorpion->position().x + 6), rest + S::kClawsAt - 0.01f)
      << "behind it, only the claws";
  const float half = rig.scorpion->getComponent<BoxCollider2D>()->size.x * 0.5f;
  rig.scorpion->setPosition({20 - half + 0.001f, 0, 0});  // pressed against the right wall's place
  GameObject& wall = te->scene().create("RightWall");
  wall.tag = "RightWall";
  wall.setPosition({21, 5, 0});
  wall.addComponent<BoxCollider2D>().size = {2, 10};
  frames(3);
  ASSERT_TRUE(c->held());
  only(S::Move::Pause);
  frames(1);
  const float rest2 = S::kPause - c->CooldownTimer;
  EXPECT_GT(told(-19, -18), rest2 + S::kClawsAt + 1) << "no claws from a scorpion pressed against a wall...";
  EXPECT_NEAR(told(frontOf() - 1.5f, frontOf() - 0.2f), rest2 + setOff, 0.02f) << "...but a charge";
}

// ---------------------------------------------------------------------------------------------------------

// The scorpion as a level builds it, among real heroes and real walls.
class ScorpionAndHeroes : public ::testing::Test {
 protected:
  testing::TestEngine te{3};
  GameObject* hub = nullptr;
  WarriorRig warrior;
  WizardRig wizard;
  ScorpionRig rig;
  S* c = nullptr;

  void SetUp() override {
    te.build([this](Scene& s) {
      hub = &fightHub(s);
      fightGround(s);
      warrior = buildWarrior(s, hub, {-60, 0, 0});
      wizard = buildWizard(s, hub, {60, 0, 0});
      auto* choice = hub->getComponent<ChoesnHero>();
      choice->warrior = warrior.warrior;
      choice->wizard = wizard.wizard;
      choice->Hero = warrior.warrior;
      BossRigOptions o;
      o.cam = hub;
      rig = buildScorpion(s, o);
      c = rig.controller;
      warrior.warrior->getComponent<WarriorController>()->enemy = rig.scorpion;
      wizard.wizard->getComponent<WizardController>()->enemy = rig.scorpion;
      rig.scorpion->setActive(true);
    });
    for (const char* row : {"scorpionTailSpell", "scorpionThorn", "scorpionClaws"})
      hurtOf(row)->getComponent<EnemyAttack>()->StoneDamage = presetValue(row, "StoneDamage", difficultyLevel::kNormal);
    te.frames(8);
    c->StartFight();
    c->ChoseMode(1);
  }
  GameObject* hurtOf(const std::string& row) {
    return row == "scorpionTailSpell" ? rig.fireTemplate : row == "scorpionThorn" ? rig.thornHurt : rig.clawsHurt;
  }
  void choose(bool wizardHero) {
    hub->getComponent<ChoesnHero>()->Hero = wizardHero ? wizard.wizard : warrior.warrior;
  }
  float x() const { return rig.scorpion->position().x; }
  WarriorController& wc() { return *warrior.warrior->getComponent<WarriorController>(); }
  WizardController& zc() { return *wizard.wizard->getComponent<WizardController>(); }
};

// A charge ends at a wall, at the warrior's body or at the shield he holds up against it, and at the
// wizard; touching the warrior ends only a charge, while the wizard (or a wall it is pressed against)
// breaks off every attack it starts.
TEST_F(ScorpionAndHeroes, WhatEndsACharge) {
  struct Row {
    const char* name;
    bool wizardHero;
    float heroAt;  // from the scorpion, in front of it
    bool shield;
    const char* endsAs;
  };
  for (const Row& r : {Row{"the far wall", false, -100, false, "wall"}, Row{"the warrior", false, 9, false, "hero"},
                       Row{"the warrior's raised shield", false, 9, true, "hero"},
                       Row{"the wizard", true, 9, false, "hero"}}) {
    SCOPED_TRACE(r.name);
    SetUp();
    choose(r.wizardHero);
    rig.scorpion->setPosition({12, 0, 0});
    te.frames(2);  // turned toward -x
    GameObject* hero = r.wizardHero ? wizard.wizard : warrior.warrior;
    hero->setPosition({r.heroAt < -50 ? 80.0f : 12 - r.heroAt, 0, 0});
    if (r.shield) wc().shield();
    te.frames(20);
    c->enter(S::Move::Charge);
    float fastest = 0;
    int frames = 0;
    for (; frames < 64 * 4 && c->Run; ++frames) {
      te.frames(1);
      fastest = std::max(fastest, std::abs(rig.scorpion->getComponent<RigidBody2D>()->velocity().x));
    }
    ASSERT_FALSE(c->Run) << "the charge ended";
    EXPECT_TRUE(c->Cooldown) << "into the pause";
    EXPECT_GT(fastest, 7.0f) << "under way";
    const float front = x() - rig.scorpion->getComponent<BoxCollider2D>()->size.x * 0.5f;
    if (std::string(r.endsAs) == "wall") EXPECT_LT(front, -19.5f) << "at the left wall";
    else EXPECT_GT(front, hero->position().x) << "short of the hero";
    te.frames(64);
  }

  // Touching the warrior ends only a charge: the tail strike goes on against him.
  SetUp();
  rig.scorpion->setPosition({0, 0, 0});
  te.frames(2);
  warrior.warrior->setPosition({-rig.scorpion->getComponent<BoxCollider2D>()->size.x * 0.5f - 0.55f, 0, 0});
  te.frames(4);
  c->enter(S::Move::TailStrike);
  te.frames(14);
  EXPECT_EQ(liveCopies(te.scene(), "Thorn"), 1) << "the warrior at its head does not stop the tail";
  // The wizard there breaks it off in its first frame, every time.
  SetUp();
  choose(true);
  rig.scorpion->setPosition({0, 0, 0});
  te.frames(2);
  wizard.wizard->setPosition({-rig.scorpion->getComponent<BoxCollider2D>()->size.x * 0.5f - 0.55f, 0, 0});
  zc().RunForward();  // pressed against it
  te.frames(8);
  for (S::Move m : {S::Move::TailStrike, S::Move::FireStream, S::Move::Claws, S::Move::Charge}) {
    c->enter(m);
    te.frames(2);
    EXPECT_TRUE(c->Cooldown);
    EXPECT_EQ(c->scorpionMove(), S::Move::Pause);
  }
  te.frames(64);
  EXPECT_EQ(liveCopies(te.scene(), "Thorn") + liveCopies(te.scene(), "scorpionTailSpell") +
                liveCopies(te.scene(), "scorpionClaws"),
            0);
}

// A charge into a wall throws it back off the wall, so it is not left pressed against it; pressed there,
// everything it starts is broken off (and only a charge that moves it off gets through).
TEST_F(ScorpionAndHeroes, AWallBreaksOffWhatItStartsWhilePressedAgainstIt) {
  rig.scorpion->setPosition({12, 0, 0});
  te.frames(2);
  c->enter(S::Move::Charge);
  for (int i = 0; i < 64 * 4 && c->Run; ++i) te.frames(1);
  te.frames(32);
  EXPECT_FALSE(c->held()) << "thrown back off the wall it ran into";
  c->enter(S::Move::TailStrike);
  te.frames(14);
  EXPECT_EQ(liveCopies(te.scene(), "Thorn"), 1);

  // Pushed back against it, it starts nothing.
  const float half = rig.scorpion->getComponent<BoxCollider2D>()->size.x * 0.5f;
  rig.scorpion->setPosition({-20 + half - 0.001f, 0, 0});
  te.frames(64);
  for (S::Move m : {S::Move::TailStrike, S::Move::FireStream, S::Move::Claws}) {
    SCOPED_TRACE(static_cast<int>(m));
    c->enter(m);
    te.frames(2);
    EXPECT_EQ(c->scorpionMove(), S::Move::Pause);
  }
  te.frames(64);
  EXPECT_EQ(liveCopies(te.scene(), "scorpionTailSpell") + liveCopies(te.scene(), "scorpionClaws"), 0);
}

// Every thorn of a chain hurts as it rises, wherever along the chain the hero stands, once; a spike left
// standing is spent. The chain ends at the far wall, and nothing of it is left after its life.
TEST_F(ScorpionAndHeroes, EveryThornHurtsAsItRisesAndTheChainEndsAtTheWall) {
  // Each case builds its own scene: the hero's stats are looked up afresh after every SetUp.
  WarriorStats* ws = nullptr;
  for (float gap : {9.0f, 16.0f, 24.0f}) {
    SCOPED_TRACE(gap);
    SetUp();
    ws = warrior.warrior->getComponent<WarriorStats>();
    rig.scorpion->setPosition({16, 0, 0});
    te.frames(2);
    warrior.warrior->setPosition({16 - gap, 0, 0});
    te.frames(8);
    const float before = ws->Health;
    c->enter(S::Move::TailStrike);
    te.frames(13);
    // The chain reaches him at its own pace, one thorn every 0.15 s.
    const float reaches = (gap - (16 - c->thornSpawn->position().x)) / 1.3f * 10 * (1.0f / 64);
    float hitAt = -1;
    for (int i = 0; i < 64 * 5 && hitAt < 0; ++i) {
      te.frames(1);
      if (ws->Health < before) hitAt = static_cast<float>(i + 1) / 64;
    }
    ASSERT_GE(hitAt, 0) << "the chain hurt him where he stands";
    EXPECT_NEAR(hitAt, reaches, 0.2f);
    EXPECT_NEAR(before - ws->Health, 60 * ws->damageResistEnd / 100, 0.01f);
  }
  // Walking onto the standing spikes after they have hurt hurts nothing.
  SetUp();
  ws = warrior.warrior->getComponent<WarriorStats>();
  rig.scorpion->setPosition({16, 0, 0});
  te.frames(2);
  warrior.warrior->setPosition({-18, 0, 0});
  c->enter(S::Move::TailStrike);
  te.frames(13 + 20);
  c->Idle = true;  // nothing more from it
  const float before = ws->Health;
  warrior.warrior->setPosition({16 - c->thornSpawn->position().x + 3.5f, 0, 0});
  te.frames(6);
  EXPECT_EQ(ws->Health, before);
  te.frames(64 * 5);
  int thorns = 0;
  for (auto& o : te.scene().objects())
    if (!o->destroyed() && o->activeSelf() && o->getComponent<Thorn>()) {
      ++thorns;
      EXPECT_LT(o->position().x, -20 + 0.1f);
    }
  EXPECT_EQ(thorns, 0) << "every thorn crumbled away";
  EXPECT_EQ(liveCopies(te.scene(), "scorpionThorn"), 0);

  // A retry or the way to the menu ends a chain still running: it grows no more into the next fight.
  SetUp();
  rig.scorpion->setPosition({16, 0, 0});
  te.frames(2);
  c->enter(S::Move::TailStrike);
  te.frames(13 + 30);
  c->resetFight(false);
  te.frames(64);
  thorns = 0;
  for (auto& o : te.scene().objects())
    if (!o->destroyed() && o->activeSelf() && o->getComponent<Thorn>()) ++thorns;
  EXPECT_EQ(thorns, 0);
}

}  // namespace
}  // namespace tt::test
