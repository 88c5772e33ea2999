#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/autoplay.hpp"
#include "content/bosses/ghost_rig.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "enemies/difficulty_level.hpp"
#include "enemies/ghost_controller.hpp"
#include "game_scene.hpp"
#include "hero_fixture.hpp"
#include "heroes/hero_stats.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/wizard_controller.hpp"
#include "platform/console/console.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

// The height of the ground's surface. The ground box is 1 high and centred half a unit lower, so
// its top lies exactly here.
constexpr float kGround = -80;

// The ghost on its arena (ground, walls, wall zones) against the stand-in heroes.
class GhostScene : public BossScene {
 public:  // the state table's rows reach in through a reference
  // Filled in while make() builds the scene, as are the three pointers below; each further make()
  // replaces them all.
  GhostRig rig;
  GhostController* g = nullptr;
  EnemyStats* s = nullptr;
  GameObject* heroBody = nullptr;  // a collider tagged as the warrior, for contacts

  // Starts a fresh fight in mode 1, and may be called several times in one test. The builder has
  // to be set before build(), because the lines after it already use the controller that it
  // stores.
  void make(std::uint64_t seed = 1) {
    fresh();
    buildBoss = [this](Scene& sc) {
      GameObject& ground = sc.create("Ground");
      ground.tag = "Ground";
      ground.setPosition({0, kGround - 0.5f, 0});
      ground.addComponent<BoxCollider2D>().size = {80, 1};
      BossRigOptions o;
      o.cam = hub;
      o.arenaCentre = {0, kGround, 0};
      rig = buildGhost(sc, o);
      rig.ghost->setActive(true);
      g = rig.controller;
      s = rig.stats;
      heroBody = &sc.create("WarriorBody");
      heroBody->tag = "Warrior";
      heroBody->addComponent<BoxCollider2D>();
      heroBody->setPosition({0, 60, 0});  // far from everything
    };
    build();
    wireFrame(*g);
    warrior->setPosition({-8, kGround, 0});
    g->GhostStartFight();
    g->ChoseMode(1);
    // Seeded last, so that whatever the building and the start of the fight drew has no influence
    // on the first move chosen.
    te->engine.random().seed(seed);
  }
  bool anim(const char* flag) { return g->GhostAnim->getBool(flag); }
  // The move flags that are set, by name ("none" when none is).
  std::string state() {
    // The names come out in this order, joined by "+", so an expected state has to be written the
    // same way: "Teleport+RunGhost", not the other way round.
    return flagsOn({{"StartGhost", g->StartGhost},
                    {"Teleport", g->Teleport},
                    {"UseSpellGhost", g->UseSpellGhost},
                    {"RunGhost", g->RunGhost},
                    {"Cooldown", g->Cooldown}});
  }
  // Ends the opening pause and sets one move. The other flags stay as they were, so a test that
  // comes out of another move has to clear that one itself.
  void only(bool GhostController::*flag) {
    g->StartGhost = false;
    g->*flag = true;
  }
  void ghostAt(float x) { rig.ghost->setPosition({x, GhostController::kHoverY, 0}); }
  using BossScene::frames;  // for the rows
  float x() { return rig.ghost->position().x; }
  // The spells in flight: live objects without a parent that carry StoneDestroyed, leaving out the
  // template they are copied from.
  std::vector<GameObject*> spells() {
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && !o->parent() && o->getComponent<StoneDestroyed>() && o.get() != rig.spellTemplate)
        out.push_back(o.get());
    return out;
  }
};

// Each move, what it is left by, and where it goes. Draws: 1 dash, 2 teleport, 3 spell.
TEST_F(GhostScene, MovesAndTheirExits) {
  // A row gives its name, the draw (0 where none matters), a setup, the frames to run and the
  // state expected then, and the further frames and the state after those. The counts sit on
  // either side of a limit: 102 frames are 1.59 s, still inside the 1.6 s pause, and one more
  // frame must show the next move.
  const std::vector<MoveRow<GhostScene>> rows = {
      {"the opening pause lasts 2 s, draw 1 dashes", 1, {}, 126, "StartGhost", 1, "RunGhost"},
      {"draw 2 teleports", 2, {}, 126, "StartGhost", 1, "Teleport"},
      {"draw 3 throws a spell", 3, {}, 126, "StartGhost", 1, "UseSpellGhost"},
      {"a spell paid from 15 mana starts a dash with it, and its end stops both", 3,
       [](GhostScene& t) { t.s->Mana = 15; }, 126, "StartGhost", 7, "Cooldown"},
      {"under 10 mana a spell draw only dashes", 3, [](GhostScene& t) { t.s->Mana = 9; }, 126, "StartGhost", 1,
       "RunGhost"},
      {"in a wall zone a teleport draw only dashes", 2, [](GhostScene& t) { t.g->DontSpell = true; }, 126,
       "StartGhost", 1, "RunGhost"},
      {"the spell leaves at 0.1 s and the pause follows", 0,
       [](GhostScene& t) { t.only(&GhostController::UseSpellGhost); }, 6, "UseSpellGhost", 1, "Cooldown"},
      {"the pause lasts 1.6 s, then draw 1 dashes", 1, [](GhostScene& t) { t.only(&GhostController::Cooldown); },
       102, "Cooldown", 1, "RunGhost"},
      {"a teleport ends in a dash at 0.4 s", 0, [](GhostScene& t) { t.only(&GhostController::Teleport); }, 25,
       "Teleport+RunGhost", 1, "RunGhost"},
      {"touching the hero ends a dash", 0,
       [](GhostScene& t) {
         // The contact is handed over directly, so the dash ends within the call itself and both
         // frame counts of this row are 0. The body it touches stands far above the arena and
         // cannot meet the ghost by chance.
         t.only(&GhostController::RunGhost);
         t.g->onCollisionEnter(*t.heroBody->getComponent<BoxCollider2D>());
       },
       0, "Cooldown", 0, "Cooldown"},
      {"a dash across the arena ends in the far wall zone", 0,
       [](GhostScene& t) {
         // Just left of the middle, so the left end is the nearer one: the ghost turns to 180
         // degrees and dashes toward +x, with the longer half of the arena before it.
         t.ghostAt(-1);
         t.frames(1);  // turned by the nearer end before it sets off
         t.only(&GhostController::RunGhost);
       },
       45, "RunGhost", 10, "Cooldown"},
      {"a stun clears the move, its end pauses", 0,
       [](GhostScene& t) {
         t.only(&GhostController::RunGhost);
         // A stun of 0.25 s lasts 16 frames: after 15 no move is set, and the sixteenth brings the
         // pause.
         t.s->stun(0.25f);
       },
       15, "none", 1, "Cooldown"},
      {"held idle clears every move, a teleport under way too", 0,
       [](GhostScene& t) {
         t.only(&GhostController::Teleport);
         // Setting the flag clears nothing by itself. The teleport is still set at 0 frames and
         // gone after the next one, because the ghost's own update does the clearing.
         t.g->IdleGhost = true;
       },
       0, "Teleport", 1, "none"},
  };
  runMoves<GhostScene>(*this, rows, 4);
}

TEST_F(GhostScene, ItHoversAtItsOwnHeightWhateverMovesIt) {
  make();
  frames(1);
  // Both x and y are moved, but only the height is checked.
  rig.ghost->setPosition({3, -60, 0});
  frames(1);
  EXPECT_FLOAT_EQ(rig.ghost->position().y, GhostController::kHoverY);
  // A teleport lands on the far point as it is, and the next frame brings it back to its height.
  rig.leftPoint->setPosition({rig.leftPoint->position().x, -75, 0});
  // At 5 the right end is the nearer one, so the teleport goes to leftPoint. That point now lies
  // at -75, and a landing that was not corrected would show in y.
  ghostAt(5);
  only(&GhostController::Teleport);
  // 17 frames, about 0.27 s: the jump has happened and the frame that restores the height has
  // followed, while the teleport itself, 0.4 s long, still runs.
  frames(17);
  EXPECT_FLOAT_EQ(x(), rig.leftPoint->position().x);
  EXPECT_FLOAT_EQ(rig.ghost->position().y, GhostController::kHoverY);
}

TEST_F(GhostScene, ADashRunsAlongItsOwnAxisAwayFromTheNearerEnd) {
  // Near RightPoint it turns to 0 degrees, and its negative speed takes it toward -x; near leftPoint the
  // other way. It never turns while it dashes.
  for (float start : {10.0f, -10.0f}) {
    SCOPED_TRACE(start);
    make();
    frames(1);
    ghostAt(start);
    // One frame before the dash lets the ghost turn by the end it is nearer to. Once RunGhost is
    // set the facing is fixed.
    frames(1);
    EXPECT_FLOAT_EQ(rig.ghost->eulerAngles().y, start > 0 ? 0 : 180);
    only(&GhostController::RunGhost);
    frames(1);
    EXPECT_TRUE(rig.attackArea->activeSelf());
    EXPECT_TRUE(anim("Run"));
    const float x0 = x();
    frames(32);
    EXPECT_LT(s->Speed, 0);
    // 32 frames are half a second, so the distance is Speed * 0.5. Speed is negative: from 10 the
    // ghost moves toward -x, and from -10 the sign turns over and it moves toward +x.
    EXPECT_NEAR(x() - x0, (start > 0 ? 1 : -1) * s->Speed * 0.5f, 0.01f);
    // Now the other end is the nearer one. A ghost that still turned during a dash would flip here
    // and run back.
    ghostAt(start > 0 ? -12 : 12);  // past the middle: still the facing it set off with
    frames(1);
    EXPECT_FLOAT_EQ(rig.ghost->eulerAngles().y, start > 0 ? 0 : 180);
  }
  // A separate fight for the slowing: the flag is set between frames, and the next frame must
  // already use SlowSpeed.
  make();
  frames(1);
  s->Slow = true;
  frames(1);
  EXPECT_FLOAT_EQ(g->speed, s->SlowSpeed);
}

TEST_F(GhostScene, ATeleportFromAWallZoneLandsInTheOtherAndDashesBackAcross) {
  make();
  frames(1);
  // Where a dash into the right-hand zone stops.
  only(&GhostController::RunGhost);
  ghostAt(12);
  // The facing is set by hand after the dash has begun, since a dash keeps the facing it has.
  // Turned by its position at 12, the ghost would face 0 degrees and run to the left, away from
  // the zone this test needs.
  rig.ghost->setEulerAngles({0, 180, 0});
  frames(40);
  ASSERT_EQ(state(), "Cooldown");
  ASSERT_GT(x(), 13.5f);
  // only() does not clear the pause, and left set it would run alongside the teleport.
  g->Cooldown = false;
  only(&GhostController::Teleport);
  // 15 frames, 0.23 s: the ghost is vanishing but has not jumped yet. Two frames later it has.
  frames(15);
  EXPECT_TRUE(anim("Dead")) << "the vanish";
  frames(2);
  // Jumped to the far end: leaving one zone and entering the other are told together, the leaving first.
  EXPECT_NEAR(x(), rig.leftPoint->position().x, 0.35f) << "and a frame's dash from there";
  EXPECT_FLOAT_EQ(rig.ghost->eulerAngles().y, 180);
  // Both flags are set for a while: the dash begins on landing, and the teleport runs on to its
  // full 0.4 s.
  EXPECT_EQ(state(), "Teleport+RunGhost");
  // The ghost left the right-hand zone and entered the left-hand one in the same jump. Told the
  // other way round, the leaving would come last and clear the flag while the ghost stands in a
  // zone.
  EXPECT_TRUE(g->DontSpell);
  // 27 frames since the teleport began, 0.42 s, so it has passed its 0.4 s and only the dash is
  // left.
  frames(10);
  EXPECT_EQ(state(), "RunGhost");
  EXPECT_GT(x(), rig.leftPoint->position().x);
  frames(30);
  EXPECT_FALSE(g->DontSpell) << "out of the zone";
  EXPECT_FALSE(g->Teleportaion);
}

TEST_F(GhostScene, TheSpellFliesAwayFromTheNearerEndFromItsHand) {
  struct Case {
    float ghostX;
    float vx;
  };
  // Near the right end the spell flies toward -x and near the left end toward +x. At 0 both ends
  // are equally far, neither is nearer, and the spell gets no speed at all.
  for (Case c : {Case{10, -50}, Case{-10, 50}, Case{0, 0}}) {
    SCOPED_TRACE(c.ghostX);
    make();
    frames(1);
    ghostAt(c.ghostX);
    only(&GhostController::UseSpellGhost);
    // 7 frames are 0.109 s, just past the 0.1 s at which the spell leaves the hand.
    frames(7);
    auto thrown = spells();
    ASSERT_EQ(thrown.size(), 1u) << "thrown even with nowhere to fly";
    GameObject& spell = *thrown[0];
    EXPECT_TRUE(spell.activeSelf());
    // The copy must carry the hub itself, not only the template it was made from.
    EXPECT_EQ(spell.getComponent<StoneDestroyed>()->cam, hub);
    EXPECT_FLOAT_EQ(spell.getComponent<RigidBody2D>()->velocity().x, c.vx);
    EXPECT_FLOAT_EQ(spell.eulerAngles().y, rig.ghost->eulerAngles().y);
    EXPECT_EQ(s->Mana, s->MaxMana) << "the draw pays, not the throw";
  }
}

TEST_F(GhostScene, DeathClearsEveryMovePlaysOnceAndPaysAfterASecond) {
  make();
  frames(1);
  only(&GhostController::Teleport);
  // Teleport and dash together, as they are just after a jump, so that death has two running moves
  // to clear.
  g->RunGhost = true;
  frames(2);
  s->Health = 0;
  frames(1);
  EXPECT_EQ(state(), "none");
  EXPECT_FALSE(rig.attackArea->activeSelf());
  EXPECT_TRUE(anim("Dead"));
  EXPECT_FALSE(anim("Idle") || anim("Run") || anim("UseSpell"));
  const float where = x();
  frames(framesIn(1.0f));
  EXPECT_FLOAT_EQ(x(), where) << "it hovers where it died";
  EXPECT_EQ(winLose->text, "Победа");
  // An exact sum: a reward paid twice would fail here as well as one left unpaid.
  EXPECT_EQ(warriorStats->Gold, bossRewards(2).mode1);
  // The next fight starts with its opening pause, no teleport left over.
  s->refill();
  // The teleport was cut off by death. Had any of it survived, this state would show more than the
  // opening pause.
  g->GhostStartFight();
  frames(1);
  EXPECT_EQ(state(), "StartGhost");
  EXPECT_TRUE(anim("Idle"));
}

// Built on BossScene directly, because make() would give the ghost its whole rig. The test passes
// when no move, death or reset trips over a part that is not there.
TEST_F(BossScene, AGhostMissingItsPartsStillGoesThroughItsMoves) {
  GhostController* g = nullptr;
  buildBoss = [&](Scene& sc) {
    GameObject& bare = sc.create("Ghost");
    bare.addComponent<EnemyStats>();
    g = &bare.addComponent<GhostController>();
  };
  build();
  g->cam = hub;  // only the hub: no animator, area, spell, spawn, place or arena ends
  warriorCtl->enemy = &g->gameObject();
  g->GhostStartFight();
  g->ChoseMode(1);
  frames(1);
  // Half a second outlasts the teleport's 0.4 s and the spell's 0.1 s, so both pass the moments
  // where they would use the missing places and template. Flags of earlier moves are not cleared
  // between the rounds, so moves may overlap.
  for (bool GhostController::*move : {&GhostController::RunGhost, &GhostController::Teleport,
                                      &GhostController::UseSpellGhost, &GhostController::Cooldown}) {
    g->StartGhost = false;
    g->*move = true;
    frames(framesIn(0.5f));
  }
  EXPECT_FALSE(g->Teleport) << "a teleport with nowhere to go still ends";
  g->stats()->Health = 0;
  // The reward comes one second after death; the extra frame makes sure that the moment has
  // passed.
  frames(framesIn(1.0f) + 1);
  EXPECT_TRUE(g->dead) << "paid, with no result panel to show it on";
  g->resetFight(true);
  EXPECT_TRUE(g->IdleGhost);
}

// Mode 2 asks for three kills. After each of the first two a single frame is enough to count it
// and stand the ghost up again, with no death played; only the third ends the fight and pays. Mode
// 3 starts the hero at 1 health, and his death pays nothing.
TEST_F(GhostScene, ModeTwoStandsItUpTwiceAndModeThreeLeavesTheHeroOnePoint) {
  make();
  g->ChoseMode(2);
  frames(1);
  for (int kill = 1; kill <= 2; ++kill) {
    s->Health = 0;
    frames(1);
    EXPECT_EQ(killCounter->text, std::to_string(kill) + "/3");
    EXPECT_FALSE(g->deadPlay);
  }
  s->Health = 0;
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(winLose->text, "Победа");
  EXPECT_EQ(warriorStats->Gold, bossRewards(2).mode2);
  EXPECT_FALSE(killCounter->gameObject().activeSelf());

  // A new scene, so the gold won in mode 2 cannot hide a payment after the defeat.
  make();
  g->ChoseMode(3);
  EXPECT_FLOAT_EQ(warriorStats->Health, 1);
  frames(1);
  killHero();
  frames(framesIn(1.0f) + 1);
  EXPECT_EQ(winLose->text, "Поражение");
  EXPECT_EQ(warriorStats->Gold, 0);
}

// ---------------------------------------------------------------------------------------------------------

// The real heroes against the real ghost.
class GhostDuel : public ::testing::Test {
 public:  // the table's rows reach in through a reference
  static constexpr float kDt = 1.0f / 64;
  std::unique_ptr<testing::TestEngine> te = testing::makeEngine(5);
  GameObject* hub = nullptr;
  WarriorRig warriorRig;
  WizardRig wizardRig;
  GhostRig rig;

  // The hub comes first, because the hero rigs and the ghost's options all take a pointer to it.
  // The warrior is the chosen hero at the start; a test that needs the wizard changes the choice
  // afterwards.
  void build() {
    te->build([&](Scene& s) {
      hub = &duelHub(s);
      auto& choice = *hub->getComponent<ChoesnHero>();
      GameObject& ground = s.create("Ground");
      ground.tag = "Ground";
      ground.setPosition({0, kGround - 0.5f, 0});
      ground.addComponent<BoxCollider2D>().size = {80, 1};
      warriorRig = buildWarrior(s, hub, {-6, kGround, 0});
      wizardRig = buildWizard(s, hub, {30, kGround, 0});  // out of the arena until a row needs him
      choice.warrior = warriorRig.warrior;
      choice.wizard = wizardRig.wizard;
      choice.Hero = warriorRig.warrior;
      BossRigOptions o;
      o.cam = hub;
      o.arenaCentre = {0, kGround, 0};
      rig = buildGhost(s, o);
    });
    // The sound and the normal-difficulty numbers are put in by hand before the fight starts. The
    // losses expected in the tests below are worked out from them.
    rig.controller->Punch = namedClip("ghost_hit");
    rig.stats->Damage = presetValue("ghost", "Damage", difficultyLevel::kNormal);
    rig.stats->Armor = presetValue("ghost", "Armor", difficultyLevel::kNormal);
    // Each hero has to know the ghost as his enemy, whichever of them is chosen.
    warriorRig.warrior->getComponent<WarriorController>()->enemy = rig.ghost;
    wizardRig.wizard->getComponent<WizardController>()->enemy = rig.ghost;
    rig.ghost->setActive(true);
    rig.controller->GhostStartFight();
    frames(8);  // standing on the ground, the numbers derived
  }
  void frames(int n) { te->frames(n, kDt); }
  // Rounds to the nearest frame by adding a half and cutting off: 1 s gives 64.5, so 64 frames.
  static int framesIn(float seconds) { return static_cast<int>(seconds * 64.0f + 0.5f); }
  // Counts from the last clearing of the log, so clear it just before the step whose sounds
  // matter.
  int played(const std::string& name) const {
    int n = 0;
    for (auto& p : te->audio.log())
      if (p.clip == name) ++n;
    return n;
  }
};

TEST_F(GhostDuel, ItsTouchLandsOnceOnEachHeroPartAndEndsTheDash) {
  struct Row {
    const char* part;
    // A function and not a collider, because every row builds its scene anew and the collider
    // exists only after that.
    std::function<Collider2D&(GhostDuel&)> touched;
    std::function<void(GhostDuel&)> setup;
    float healthLoss, guardLoss;  // of the touched hero; the guard is the shield's health or the mana
    bool ends;                    // the dash ends and the area goes in
  };
  auto warriorStats = [](GhostDuel& t) { return t.warriorRig.warrior->getComponent<WarriorStats>(); };
  auto wizardStats = [](GhostDuel& t) { return t.wizardRig.wizard->getComponent<WizardStats>(); };
  auto wc = [](GhostDuel& t) { return t.warriorRig.warrior->getComponent<WarriorController>(); };
  auto collider = [](GameObject* o) -> Collider2D& { return *o->getComponent<Collider2D>(); };
  // Damage 10 (normal): the warrior's armour 10 lets 83.33 % through, the shield's 20 lets 71.43 %, the
  // wizard's 5 lets 90.91 %.
  const std::vector<Row> rows = {
      {"the warrior's raised shield", [&](GhostDuel& t) -> Collider2D& { return collider(t.warriorRig.shield); },
       {}, 0, 10 * 100 / 140.0f, true},
      {"the warrior", [&](GhostDuel& t) -> Collider2D& { return collider(t.warriorRig.warrior); }, {},
       10 * 100 / 120.0f, 0, true},
      {"the warrior still reeling from a hit",
       [&](GhostDuel& t) -> Collider2D& { return collider(t.warriorRig.warrior); },
       [&](GhostDuel& t) { wc(t)->DamageTaken = true; }, 0, 0, false},
      {"the warrior behind his raised shield",
       [&](GhostDuel& t) -> Collider2D& { return collider(t.warriorRig.warrior); },
       [&](GhostDuel& t) { wc(t)->shieldFloat = -1; }, 0, 0, false},
      {"the wizard's mana shield", [&](GhostDuel& t) -> Collider2D& { return collider(t.wizardRig.manaShield); },
       {}, 0, 10, true},
      {"the mana shield with too little mana: never a heal",
       [&](GhostDuel& t) -> Collider2D& { return collider(t.wizardRig.manaShield); },
       [&](GhostDuel& t) { wizardStats(t)->Mana = 9.5f; }, 0, 9.5f, true},
      {"the wizard", [&](GhostDuel& t) -> Collider2D& { return collider(t.wizardRig.wizard); }, {},
       10 * 100 / 110.0f, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.part);
    // Each row gets its own engine and scene, so damage, sounds and flags from the row before
    // cannot reach it.
    te = testing::makeEngine(5);
    build();
    // The hero is chosen by the words in the row's name: one with "wizard" or "mana" in it plays
    // the wizard, any other the warrior. A new row for the wizard needs one of those words.
    if (std::string(r.part).find("wizard") != std::string::npos ||
        std::string(r.part).find("mana") != std::string::npos)
      hub->getComponent<ChoesnHero>()->Hero = wizardRig.wizard;
    GhostController& g = *rig.controller;
    g.StartGhost = false;
    g.RunGhost = true;
    // One frame of the dash brings the attack area out. Without that, a touch that leaves the area
    // active could not be told from one that puts it away.
    frames(1);
    ASSERT_TRUE(rig.attackArea->activeSelf());
    // Set after the frame, so that the heroes' own updates cannot change the hit state, the shield
    // or the mana before the touch.
    if (r.setup) r.setup(*this);
    const bool wizard = hub->getComponent<ChoesnHero>()->Hero == wizardRig.wizard;
    HeroStats* hs = wizard ? static_cast<HeroStats*>(wizardStats(*this)) : warriorStats(*this);
    const float health = hs->Health;
    const float guard = wizard ? wizardStats(*this)->Mana
                               : warriorRig.shield->getComponent<WarriorShieldStats>()->Health;
    // Cleared here, so the count below holds the sounds of this one touch only.
    te->audio.clearLog();
    auto* area = rig.attackArea->getComponent<GhostAttack>();
    // The touch is called directly, with no frame in between, so exactly one is measured and
    // nothing regenerates meanwhile.
    area->onTriggerStay(r.touched(*this));
    // The share let through works out as 100 / (100 + 2 * armour). For the warrior that is 10 *
    // 100 / 120 = 8.33 and for the wizard 10 * 100 / 110 = 9.09.
    EXPECT_NEAR(health - hs->Health, r.healthLoss, 0.01f);
    const float guardAfter = wizard ? wizardStats(*this)->Mana
                                    : warriorRig.shield->getComponent<WarriorShieldStats>()->Health;
    // The raised shield loses 10 * 100 / 140 = 7.14, while the mana shield pays the full 10
    // without armour. With only 9.5 mana it pays 9.5 and stops at zero, and the missing half point
    // is not taken from health.
    EXPECT_NEAR(guard - guardAfter, r.guardLoss, 0.01f);
    // A touch that does not count, on a hero reeling or behind his shield, must leave the dash
    // running and the area out, so the ghost can still hit something else.
    EXPECT_EQ(g.RunGhost, !r.ends);
    EXPECT_EQ(g.Cooldown, r.ends);
    EXPECT_EQ(rig.attackArea->activeSelf(), !r.ends);
    if (!r.ends) continue;
    // Its punch is heard on a body or the mana shield; the warrior's shield rings on its own.
    EXPECT_EQ(played("ghost_hit"), std::string(r.part) == "the warrior's raised shield" ? 0 : 1);
  }
}

TEST_F(GhostDuel, ADashIntoTheRaisedShieldStopsThereAndHurtsOnce) {
  build();
  auto* w = warriorRig.warrior->getComponent<WarriorController>();
  auto* ws = warriorRig.warrior->getComponent<WarriorStats>();
  auto* shield = warriorRig.shield->getComponent<WarriorShieldStats>();
  w->shield();
  frames(20);  // raised
  ASSERT_TRUE(warriorRig.shield->activeSelf());
  GhostController& g = *rig.controller;
  g.StartGhost = false;
  g.RunGhost = true;
  const float health = ws->Health, guard = shield->Health;
  // Runs frame by frame until the dash ends, for 2 s at most, so a dash that never ends fails the
  // next check and does not hang the test.
  for (int i = 0; i < 64 * 2 && g.RunGhost; ++i) frames(1);
  EXPECT_FALSE(g.RunGhost);
  EXPECT_TRUE(g.Cooldown);
  EXPECT_FLOAT_EQ(ws->Health, health);
  EXPECT_FLOAT_EQ(shield->Health, guard - 7) << "the touch alone, rounded";
  // It stopped short: its body never reached the shield, and the sword reaches it.
  const float gap = rig.ghost->position().x - warriorRig.warrior->position().x;
  // Together the two limits keep the distance between the ghost and the warrior above 2.5 and
  // below 3.5 units.
  EXPECT_GT(gap, 2.5f);
  EXPECT_LT(gap - 1.1f, 2.4f);
  // Another second, still inside the 1.6 s pause: the ghost is standing next to the shield, and a
  // touch that counted again every frame would show up here.
  frames(framesIn(1.0f));
  EXPECT_FLOAT_EQ(shield->Health, guard - 7);
}

}  // namespace
}  // namespace tt::test

// ---- through the real game --------------------------------------------------------------------------

namespace tt {
namespace {

// The whole game from the start screen, scene 0, driven by console lines. The console is a member,
// so it is ready by the time the constructor's body attaches the game's content to it.
struct Game : testing::GameScene {
  Console console{f.engine, 1.0f / 64, {}};
  explicit Game(const testing::SavedKeys& keys) : GameScene(keys, 0) { content.attachConsole(f.engine, console); }
  // A refused line comes back with "refused: " in front and so can never pass the tests' check for
  // a leading "ok".
  std::string run(const std::string& line) {
    std::string answer;
    return console.run(line, answer) ? answer : "refused: " + answer;
  }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->getComponent<Text>() ? o->getComponent<Text>()->text : "(none)";
  }
};

TEST(GhostFight, ItsLevelsGroundLiesUnderItsHoverHeightAndTheSwordReachesIt) {
  // The saved win of level 1's first mode opens level 2, where the ghost is fought; otherwise its
  // button could not be used.
  Game g({{levelKey(1, 1), 1}, {"DLevelChose", 1}});
  for (const char* step :
       {"click Canvas/DefaultQuality", "wait 0.2", "click Canvas/Menu/Play", "click Canvas/HeroChoice/WarriorCard",
        "click Canvas/HeroChoice/ToLevels", "click Canvas/LevelSelect/Level_2",
        "click Canvas/Level_2_Type/Level_2_Type_1_Chose", "click Canvas/Level_2_Type/Play", "wait 1.5"})
    ASSERT_EQ(g.run(step).rfind("ok", 0), 0u) << step;
  GameObject* ghost = g.find("Ghost");
  ASSERT_NE(ghost, nullptr);
  // The level's ground lies under the ghost's hover height, and the hero stands on it.
  EXPECT_FLOAT_EQ(ghost->position().y, GhostController::kHoverY);
  // The expected height is read from the game's own data folder, so the check follows the level if
  // its ground is moved there.
  EXPECT_NEAR(g.find("Warrior")->position().y, ghostGroundLine(ContentTables::dataFolder()), 0.05f);
  // Held still at its last points; the warrior walks up within the sword's reach and swings.
  for (const char* step : {"set Ghost GhostController.IdleGhost true", "set Ghost EnemyStats.Health 5",
                           "press Canvas/Fight/RunForward"})
    ASSERT_EQ(g.run(step).rfind("ok", 0), 0u) << step;
  GameObject* warrior = g.find("Warrior");
  // Walks until the hero is within 3.4 units, for 4 s at most. The ghost is held idle, so only the
  // warrior closes the gap.
  for (int i = 0; i < 64 * 4 && ghost->position().x - warrior->position().x > 3.4f; ++i) g.console.advanceFrames(1);
  // The wait of 0.3 s lets him come to rest before the swing. The 2 s after it hold the blow, the
  // one-second pause after death and the opening of the panel.
  for (const char* step : {"release Canvas/Fight/RunForward", "wait 0.3", "click Canvas/Fight/Attack", "wait 2"})
    ASSERT_EQ(g.run(step).rfind("ok", 0), 0u) << step;
  ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
}

TEST(GhostFight, TheWizardsBotWinsModeTwo) {
  // Wins of level 1's first mode and of level 2's first mode are both saved, so that level 2's
  // second mode can be played.
  Game g({{levelKey(1, 1), 1}, {levelKey(2, 1), 1}});
  std::string line = runAutoplayFight(g.f.engine, g.console, "wizard", 2, 2, "normal");
  EXPECT_EQ(line.rfind("Победа ", 0), 0u) << line;
  // The space before the number keeps a longer one from matching: a reward of 50 would otherwise
  // be found inside "150 gold".
  EXPECT_NE(line.find(" " + std::to_string(bossRewards(2).mode2) + " gold"), std::string::npos) << line;
}

}  // namespace
}  // namespace tt
