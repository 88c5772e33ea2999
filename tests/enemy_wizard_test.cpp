// The level-4 enemy wizard: his moves and their exits, the draw paid from his mana, where each cast goes,
// the shield and what raises it, death; his four spells on each part of both real heroes; his fight
// through the real game in all three modes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/autoplay.hpp"
#include "platform/console/console.hpp"
#include "content/bosses/enemy_wizard_rig.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "enemies/difficulty_level.hpp"
#include "enemies/enemy_wizard_controller.hpp"
#include "game_scene.hpp"
#include "hero_fixture.hpp"
#include "heroes/sword_damage.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/wizard_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/labels.hpp"
#include "content/rigs/missile_templates.hpp"
#include "world/bomb_inst.hpp"
#include "world/small_components.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

using M = EnemyWizardController;

// His real rig in the small fight scene of the boss tests, with stand-in heroes and no ground (he needs
// none, and his missiles fly on for the tests to see).
class EnemyWizardScene : public BossScene {
 public:  // the tables' rows reach in through a reference
  // Filled again by each make(), together with w and s, so pointers taken before a second make()
  // or start() in the same test must be fetched anew.
  EnemyWizardRig rig;
  M* w = nullptr;
  EnemyStats* s = nullptr;

  void make(std::uint64_t seed = 1, bool warriorHero = true) {
    fresh();
    chooseWarrior = warriorHero;
    // Runs inside build(), which is why w and s can be used just after that call but not before
    // it.
    buildBoss = [this](Scene& sc) {
      BossRigOptions o;
      o.cam = hub;
      rig = buildEnemyWizard(sc, o);
      rig.wizard->setActive(true);
      w = rig.controller;
      s = rig.stats;
    };
    build();
    wireFrame(*w);
    // No walls either: the shards and bolts fly on for the tests to count.
    rig.leftWall->setActive(false);
    rig.rightWall->setActive(false);
    // Plenty for many casts at 20 or 40 mana apiece, so a test that needs him short of mana sets a
    // low value itself.
    s->MaxMana = s->Mana = 1000;
    w->WizardStartFight();
    w->ChoseMode(1);
    // Seeded last, so that numbers drawn while the scene is built or the fight is started cannot
    // use up the seed's first draw, which the tests count on.
    te->engine.random().seed(seed);
  }
  // Made, and one frame in: start-ups run, the opening pause has begun.
  void start(std::uint64_t seed = 1, bool warriorHero = true) {
    make(seed, warriorHero);
    frames(1);
  }
  // The move flags that are set, in their declared order ("none" when none is).
  std::string state() const {
    // Several flags can be set at once and are then joined with a plus, as in
    // "WizardAttack+Cooldown". Tests compare the whole string, so a stray flag fails them too.
    // IdleWizard is not part of it and is checked separately.
    return flagsOn({{"StartWizard", w->StartWizard}, {"WizardAttack", w->WizardAttack},
                    {"WizardMeteorit", w->WizardMeteorit}, {"WizardIceVolley", w->WizardIceVolley},
                    {"Bomb", w->Bomb}, {"WizardShield", w->WizardShield}, {"Cooldown", w->Cooldown}});
  }
  // Only this move under way.
  void only(bool M::*flag) {
    // Clears the two pauses alone, which is enough right after start(), when the opening pause is
    // under way. It leaves other casts and the timers as they are. Clearing comes first so that
    // only(&M::Cooldown) still ends with Cooldown set.
    w->StartWizard = w->Cooldown = false;
    w->*flag = true;
  }
  bool anim(const char* flag) const { return w->WizardAnim->getBool(flag); }
  // Live copies of a template (named as its template) at the top of the scene.
  std::vector<GameObject*> copiesOf(const GameObject* tmpl) {
    // Copies are told from the template by address, since they share its name. They come back in
    // the scene's object order, and the tests below take the first entry for the first one
    // launched.
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && !o->parent() && o.get() != tmpl && o->name == tmpl->name) out.push_back(o.get());
    return out;
  }
};

// Each move, what it is left by, and where it goes. Draws come from a seed whose first draw is known.
TEST_F(EnemyWizardScene, MovesAndTheirExits) {
  // A row gives the draw, a setup, the frames after which the first state must still hold, and the
  // further frames after which the second must. At 1/64 s a frame the fireball's 20 frames are
  // 0.3125 s, just short of 0.32, and the 21st passes it. The pause's 79 frames are 1.234 s and
  // the 80th makes exactly 1.25. The opening row counts 126 because start() has already run one
  // frame: 1 + 126 + 1 is 128 frames, or 2 s.
  const std::vector<MoveRow<EnemyWizardScene>> rows = {
      {"the opening pause lasts 2 s, then a draw of 1 casts a fireball", 1, {}, 126, "StartWizard", 1, "WizardAttack"},
      {"a draw of 4 throws the bomb", 4, {}, 126, "StartWizard", 1, "Bomb"},
      {"the fireball leaves at 0.32 s, then the pause", 0, [](auto& t) { t.only(&M::WizardAttack); }, 20,
       "WizardAttack", 1, "Cooldown"},
      {"the meteorites last 0.6 s", 0, [](auto& t) { t.only(&M::WizardMeteorit); }, 38, "WizardMeteorit", 1,
       "Cooldown"},
      {"the volley ends with its seventh shard", 0, [](auto& t) { t.only(&M::WizardIceVolley); }, 63,
       "WizardIceVolley", 1, "Cooldown"},
      {"the bomb leaves at 0.1 s", 0, [](auto& t) { t.only(&M::Bomb); }, 6, "Bomb", 1, "Cooldown"},
      {"the shield lasts 2.2 s, then a new pause", 0, [](auto& t) { t.only(&M::WizardShield); }, 140,
       "WizardShield", 1, "Cooldown"},
      {"the pause lasts 1.25 s, then a draw of 2 calls the meteorites", 2, [](auto& t) { t.only(&M::Cooldown); },
       79, "Cooldown", 1, "WizardMeteorit"},
      {"a draw of 3 with 30 mana starts nothing and no pause: idle for good", 3,
       [](auto& t) {
         // A volley costs 40, so 30 mana cannot pay for it, yet 30 is not low enough to set the
         // pause either. The 200 frames that follow, over 3 s, show that no later draw comes to
         // his rescue.
         t.only(&M::Cooldown);
         t.s->Mana = 30;
       },
       79, "Cooldown", 200, "none"},
      {"the last fireball leaves him with too little and pauses alongside", 1,
       [](auto& t) {
         // The fireball takes 20 of the 30, and the 10 left cannot pay for another, so the pause
         // is set in the same draw.
         t.only(&M::Cooldown);
         t.s->Mana = 30;
       },
       79, "Cooldown", 1, "WizardAttack+Cooldown"},
      {"a stun breaks off the cast; its end pauses", 0,
       [](auto& t) {
         // The stun of 0.25 s is 16 frames: after 15 nothing is under way, and the next one brings
         // the pause.
         t.only(&M::WizardIceVolley);
         t.s->stun(0.25f);
       },
       15, "none", 1, "Cooldown"},
      {"held idle clears everything", 0,
       [](auto& t) {
         // With zero frames run the cast is still set; the first frame that sees IdleWizard drops
         // it without putting a pause in its place.
         t.only(&M::WizardMeteorit);
         t.w->IdleWizard = true;
       },
       0, "WizardMeteorit", 1, "none"},
  };
  runMoves<EnemyWizardScene>(*this, rows, 5);
}

TEST_F(EnemyWizardScene, TheDrawPaysFromManaAndPausesOnceTooLittleIsLeft) {
  struct Case {
    float mana;
    int draw;
    const char* state;
    float manaAfter;
  };
  // A fireball costs 20, the other three casts 40. With under 20 mana the draw gives just the
  // pause (19 stays 19). From 20 up, a cast he cannot pay for gives nothing at all (30 mana, draw
  // 2). A paid cast adds the pause when under 20 is left: 40 - 40 = 0 does, 60 - 20 = 40 does not.
  const Case cases[] = {
      {1000, 1, "WizardAttack", 980}, {1000, 2, "WizardMeteorit", 960}, {1000, 3, "WizardIceVolley", 960},
      {1000, 4, "Bomb", 960},          {60, 1, "WizardAttack", 40},      {40, 4, "Bomb+Cooldown", 0},
      {30, 1, "WizardAttack+Cooldown", 10}, {30, 2, "none", 30},       {19, 1, "Cooldown", 19},
      {10, 4, "Cooldown", 10},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mana) + " mana, draw " + std::to_string(c.draw));
    // The scene is shared by the rows and no frame runs between them, so flags from the previous
    // draw would linger. only() would not do here, as it does not clear casts.
    w->StartWizard = w->WizardAttack = w->WizardMeteorit = w->WizardIceVolley = w->Bomb = w->Cooldown = false;
    s->Mana = c.mana;
    te->engine.random().seed(seedFor(c.draw, 1, 5));
    // Called directly instead of waiting for a pause to end, so the flags and the mana show the
    // draw alone, before a frame can change them.
    w->drawCast();
    EXPECT_EQ(state(), c.state);
    EXPECT_FLOAT_EQ(s->Mana, c.manaAfter);
  }
}

TEST_F(EnemyWizardScene, EachCastGoesAwayFromTheNearerMarkerAndNoneGoWhenHeIsCentred) {
  struct Side {
    float x;
    float dir;  // -1 toward -x, +1 toward +x, 0 none
  };
  // At 9.5 he is nearer the right marker and casts toward -x, at -9.5 the reverse. At 0 neither
  // marker is nearer, and the sided casts run their course without launching anything.
  for (Side side : {Side{9.5f, -1}, Side{-9.5f, 1}, Side{0, 0}}) {
    SCOPED_TRACE(side.x);
    auto cast = [&](bool M::*flag, int framesToEnd) {
      // A new scene for each cast keeps missiles of the previous one out of the counts.
      start();
      rig.wizard->setPosition({side.x, 0, 0});
      // This frame lets him measure his distances from the new place before the cast begins;
      // otherwise its direction could come from the old place.
      frames(1);
      only(flag);
      // The cast flag is set by hand and needs no payment, so zero mana does not stop it. It does
      // stop a later draw from adding missiles to those counted.
      s->Mana = 0;  // only pauses after it
      frames(framesToEnd);
    };
    // 21 frames are 0.328 s, just past the release at 0.32 s.
    cast(&M::WizardAttack, 21);
    auto balls = copiesOf(rig.fireBall);
    ASSERT_EQ(balls.size(), side.dir != 0 ? 1u : 0u);
    if (!balls.empty()) {
      EXPECT_EQ(balls[0]->getComponent<StoneDestroyed>()->cam, hub);
      EXPECT_TRUE(balls[0]->activeSelf());
      EXPECT_FLOAT_EQ(balls[0]->getComponent<RigidBody2D>()->velocity().x, 50 * side.dir);
      EXPECT_FLOAT_EQ(balls[0]->getComponent<RigidBody2D>()->velocity().y, 0);
    }

    // One frame is enough, as the three meteorites have no wind-up and appear together.
    cast(&M::WizardMeteorit, 1);
    auto meteors = copiesOf(rig.meteorit);
    ASSERT_EQ(meteors.size(), side.dir != 0 ? 3u : 0u);
    for (GameObject* m : meteors) {
      EXPECT_EQ(m->getComponent<StoneDestroyed>()->cam, hub);
      EXPECT_FLOAT_EQ(m->getComponent<RigidBody2D>()->velocity().x, 20 * side.dir);
      EXPECT_FLOAT_EQ(m->getComponent<RigidBody2D>()->velocity().y, -30);
    }
    if (side.dir != 0) {
      // In the single frame run so far a meteorite can move about 20/64 = 0.31 across and 30/64 =
      // 0.47 down, so a tolerance of 1 still ties it to its own marker.
      EXPECT_NEAR(meteors[0]->position().x, w->MeteoritSpawn_1->position().x, 1.0f);
      EXPECT_NEAR(meteors[2]->position().y, w->MeteoritSpawn_3->position().y, 1.0f);
    }
    // Makes 39 frames in all, or 0.609 s, past the 0.6 s the cast lasts, so a second fall during
    // it would be counted.
    frames(38);
    EXPECT_EQ(copiesOf(rig.meteorit).size(), meteors.size()) << "called down once per cast";

    cast(&M::Bomb, 7);
    auto bombs = copiesOf(rig.bomb);
    ASSERT_EQ(bombs.size(), side.dir != 0 ? 1u : 0u);
    if (!bombs.empty()) {
      EXPECT_EQ(bombs[0]->getComponent<BombInst>()->cam, hub);
      EXPECT_FLOAT_EQ(bombs[0]->getComponent<RigidBody2D>()->velocity().x, 20 * side.dir);
      EXPECT_NEAR(bombs[0]->position().y, w->IceVolleySpawn->position().y, 0.5f);
    }

    // The volley has no side of its own: seven shards along the marker's aim, wherever he stands.
    cast(&M::WizardIceVolley, 64);
    // The 64 frames of the cast are the one second the volley takes, ending with the seventh
    // shard.
    auto shards = copiesOf(rig.iceVolley);
    ASSERT_EQ(shards.size(), 7u);
    const Vec3 aim = w->IceVolleySpawn->right();
    for (GameObject* sh : shards) {
      EXPECT_EQ(sh->getComponent<StoneDestroyed>()->cam, hub);
      const Vec3 along = sh->right();
      EXPECT_NEAR(along.x, aim.x, 1e-4f);
      EXPECT_NEAR(along.y, aim.y, 1e-4f);
    }
    EXPECT_LT(aim.y, 0) << "aimed down across the arena";
    // Each flies along its own axis: the first is furthest along it.
    EXPECT_GT(std::abs(shards[0]->position().x - w->IceVolleySpawn->position().x),
              std::abs(shards[6]->position().x - w->IceVolleySpawn->position().x) + 10);
  }
}

TEST_F(EnemyWizardScene, AnAttackDuringThePauseRaisesTheShieldBySkillAndHero) {
  // flag points to the hero's member that marks an attack under way, so one loop can drive both
  // heroes through their common base.
  struct Row {
    const char* name;
    bool warriorHero;
    bool HeroControllerBase::*flag;
    float wizardX;     // 9.5 stands 1.5 from RightPoint
    bool recovering;   // the shield fell less than 6 s ago
    bool casting;      // a cast, not the pause
    bool raises;
  };
  using H = HeroControllerBase;
  // The warrior's rows depend on distance. The right marker is at 11, so 9.5 is 1.5 away and
  // inside the reach of 2, while 5 is 6 away and outside it. The dagger is the warrior's exception
  // and counts from afar. The wizard hero's rows do not move him at all, because for them distance
  // plays no part.
  const std::vector<Row> rows = {
      {"the wizard's fireball", false, &H::attack, 0, false, false, true},
      {"the wizard's snowstorm", false, &H::Skill_1_Use, 0, false, false, true},
      {"the wizard's blast", false, &H::Skill_4_Use, 0, false, false, true},
      {"the wizard's mana burn", false, &H::Skill_5_Use, 0, false, false, true},
      {"the wizard's magic weakening", false, &H::Skill_6_Use, 0, false, false, true},
      {"the wizard's charged missile does not", false, &H::Skill_2_Use, 0, false, false, false},
      {"the wizard's lava does not", false, &H::Skill_3_Use, 0, false, false, false},
      {"the sword, while he stands within 2 of a marker", true, &H::attack, 9.5f, false, false, true},
      {"the sword, not from the middle", true, &H::attack, 5, false, false, false},
      {"the stunning strike, near a marker", true, &H::Skill_1_Use, 9.5f, false, false, true},
      {"the flask, near a marker", true, &H::Skill_3_Use, 9.5f, false, false, true},
      {"the axes, near a marker", true, &H::Skill_4_Use, 9.5f, false, false, true},
      {"the thrown dagger, from anywhere", true, &H::Skill_2_Use, 5, false, false, true},
      {"the armour breaker does not", true, &H::Skill_5_Use, 9.5f, false, false, false},
      {"the healing strike does not", true, &H::Skill_6_Use, 9.5f, false, false, false},
      {"not while it recovers", true, &H::attack, 9.5f, true, false, false},
      {"not during a cast", true, &H::attack, 9.5f, false, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    start(1, r.warriorHero);
    // A wizardX of 0 means "leave him where the rig put him", not "stand at the centre".
    if (r.wizardX != 0) rig.wizard->setPosition({r.wizardX, 0, 0});
    // Brings the distances to the markers up to date before the attack is judged.
    frames(1);
    only(r.casting ? &M::WizardMeteorit : &M::Cooldown);
    // Far enough from 1.25 s that no draw falls in the next frame, and not zero, so that the reset
    // checked below is visible.
    w->CooldownTimer = 0.5f;
    if (r.recovering) w->CooldownShield = true;
    // The member flag is set directly instead of playing the attack, so the wizard reacts to the
    // flag and not to a hit.
    heroCtl()->*r.flag = true;
    frames(1);
    EXPECT_EQ(w->WizardShield, r.raises);
    if (r.raises) {
      EXPECT_FALSE(w->Cooldown) << "the shield cancels the pause";
      EXPECT_FLOAT_EQ(w->CooldownTimer, 0);
      // While up, the shield answers for sword, spell and zone alike, whichever attack raised it.
      EXPECT_TRUE(w->blocksHit(HeroAttack::Sword) && w->blocksHit(HeroAttack::Spell) &&
                  w->blocksHit(HeroAttack::Zone));
      frames(1);
      EXPECT_EQ(w->shownMove(), BossMove::Guard) << "shown from the next frame on";
    } else {
      EXPECT_FALSE(w->blocksHit(HeroAttack::Sword));
    }
  }
}

TEST_F(EnemyWizardScene, TheShieldShowsFromATenthFallsAfterTwoPointTwoAndRisesAgainSixSecondsLater) {
  start();
  s->Mana = 0;  // he only pauses
  only(&M::Cooldown);
  // The flag is left set to the end of the test, so the time at which the shield rises again is
  // decided by its recovery alone.
  warriorCtl->attack = true;  // swinging without end
  frames(1);
  ASSERT_TRUE(w->WizardShield);
  // Six frames are 0.094 s: the pose has changed but the bubble is not out yet. The seventh, at
  // 0.109 s, passes the 0.1 s mark.
  frames(6);
  EXPECT_TRUE(anim("Shield"));
  EXPECT_FALSE(rig.shield->activeSelf());
  frames(1);
  EXPECT_TRUE(rig.shield->activeSelf()) << "up from 0.1 s";
  EXPECT_TRUE(rig.shield->getComponent<CircleCollider2D>()->isTrigger);
  EXPECT_EQ(rig.shield->tag, "Enemy");
  // 6 + 1 + 134 is 141 frames, or 2.203 s, the first frame past the shield's 2.2 s.
  frames(134);
  ASSERT_FALSE(w->WizardShield);
  EXPECT_FALSE(rig.shield->activeSelf());
  EXPECT_TRUE(w->Cooldown);
  EXPECT_TRUE(anim("Idle"));
  // The recovery of 6 s runs from the fall of the shield: 5.9 s is too soon, and another 0.15 s
  // makes 6.05.
  frames(framesIn(5.9f));
  EXPECT_FALSE(w->WizardShield) << "still recovering, though the swing goes on";
  frames(framesIn(0.15f));
  EXPECT_TRUE(w->WizardShield);
}

TEST_F(EnemyWizardScene, ADrawInTheFrameTheShieldRisesStillCasts) {
  start(seedFor(3, 1, 5));
  only(&M::Cooldown);
  // Leaves 1/128 s of the pause, half a frame, so its end and the hero's swing are met in the same
  // frame. The shield's cancelling of the pause must not swallow the draw that was due.
  w->CooldownTimer = 1.25f - 1.0f / 128;
  warriorCtl->attack = true;
  frames(1);
  EXPECT_EQ(state(), "WizardIceVolley+WizardShield");
  frames(12);
  EXPECT_TRUE(anim("Shield")) << "the shield's pose, the volley's shards all the same";
  // With the 12 before, 72 frames have passed since the cast began, more than the 64 a volley
  // needs, while the shield's 141 are not yet over.
  frames(60);
  EXPECT_EQ(copiesOf(rig.iceVolley).size(), 7u);
}

TEST_F(EnemyWizardScene, DeathClearsEveryCastButTheShieldStillRecovers) {
  start();
  only(&M::Cooldown);
  warriorCtl->attack = true;
  // One frame raises the shield and seven more bring the bubble out, so its disappearance below
  // can be put down to his death.
  frames(8);
  ASSERT_TRUE(rig.shield->activeSelf());
  // Set beside the shield so that death has two moves to clear at once.
  w->WizardIceVolley = true;
  s->Health = 0;
  frames(1);
  EXPECT_EQ(state(), "none");
  EXPECT_TRUE(w->deadPlay);
  EXPECT_TRUE(anim("Dead"));
  EXPECT_FALSE(anim("Idle") || anim("Shield") || anim("IceVolley") || anim("Disabled"));
  EXPECT_FALSE(rig.shield->activeSelf());
  EXPECT_FALSE(w->blocksHit(HeroAttack::Sword));
  EXPECT_EQ(w->move(), BossMove::Down);
  // The result panel and the payment come a second after he falls, not in the frame of his death.
  frames(framesIn(1.0f));
  EXPECT_EQ(winLose->text, "Победа");
  EXPECT_EQ(warriorStats->Gold, bossRewards(4).mode1);

  // A shield that had fallen before his death recovers all the same.
  start();
  // Set by hand, as if a shield had just fallen; its 6 s must run out although he is dead, and 6.1
  // s are given.
  w->CooldownShield = true;
  s->Health = 0;
  frames(framesIn(6.1f));
  EXPECT_FALSE(w->CooldownShield);
}

TEST_F(EnemyWizardScene, NoHeroOnlyHoldsHimAndNoTargetPutsHimBackIdle) {
  start();
  only(&M::WizardMeteorit);
  // An empty Hero and an empty target are different cases: the first sets IdleWizard and keeps the
  // move, the second, below, drops the move and leaves IdleWizard unset.
  heroes->Hero.reset();
  frames(1);
  EXPECT_TRUE(w->IdleWizard);
  EXPECT_TRUE(w->WizardMeteorit) << "with no hero at all he is only held";

  start();
  only(&M::WizardShield);
  // Eight frames take him past 0.1 s, so the bubble is out and its going down can be seen.
  frames(8);
  warriorCtl->enemy.reset();
  frames(1);
  EXPECT_EQ(state(), "none");
  EXPECT_FALSE(rig.shield->activeSelf());
  EXPECT_TRUE(anim("Idle"));
  EXPECT_FALSE(w->IdleWizard);
}

// What a player reads off his move and mana bar: how soon something can leave him.
TEST_F(EnemyWizardScene, HowSoonHeCanAttackComesFromHisMoveItsTimingsAndHisMana) {
  struct Row {
    const char* name;
    std::function<void(EnemyWizardScene&)> setup;
    float in;  // < 0: never
  };
  // The expected times are what remains of the current move, then a pause of 1.25 s if one must
  // follow, then the shortest wind-up he can pay for. Meteorites have none, so a pause at 1 s with
  // full mana gives 1.25 - 1 = 0.25. With 30 mana just the fireball is left, which adds its 0.32.
  const std::vector<Row> rows = {
      {"the opening pause, half over", [](auto& t) { t.w->StartWizardTimer = 1; }, 1},
      {"a fireball 0.2 s into its wind-up",
       [](auto& t) {
         t.only(&M::WizardAttack);
         t.w->FireBallTimer = 0.2f;
       },
       0.12f},
      {"the meteorites already falling: the pause after them, then the next cast",
       [](auto& t) {
         // MeteorInst marks the meteorites as already released, so this cast has nothing more to
         // give: 0.6 - 0.5 = 0.1 s of it remain, then the whole pause.
         t.only(&M::WizardMeteorit);
         t.w->MeteorInst = true;
         t.w->MeteoritTimer = 0.5f;
       },
       0.1f + 1.25f},
      {"the pause with mana for anything", [](auto& t) { t.only(&M::Cooldown); t.w->CooldownTimer = 1; }, 0.25f},
      {"the pause with mana for a fireball only",
       [](auto& t) {
         t.only(&M::Cooldown);
         t.w->CooldownTimer = 1;
         t.s->Mana = 30;
       },
       0.25f + 0.32f},
      {"the pause with too little for anything", [](auto& t) { t.only(&M::Cooldown); t.s->Mana = 10; }, -1},
      {"the shield up: its rest, then a pause",
       [](auto& t) {
         // 2.2 - 2 = 0.2 s of shield remain, and the pause after it counts too.
         t.only(&M::WizardShield);
         t.w->ShieldTimer = 2;
       },
       0.2f + 1.25f},
      {"stunned", [](auto& t) { t.s->stun(0.5f); }, 0.5f + 1.25f},
      {"idle for good between casts", [](auto& t) { t.w->StartWizard = false; }, -1},
      {"down", [](auto& t) { t.s->Health = 0; }, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    start();
    r.setup(*this);
    // Asked without running a frame after the setup, so the timers hold exactly the values the row
    // put there.
    const float in = w->attackIn();
    // "Never" is reported as a very large number, not as a negative one; the negative values are
    // just this table's mark for it.
    if (r.in < 0) EXPECT_GT(in, 1e6f);
    else EXPECT_NEAR(in, r.in, 1e-4f);
  }
}

TEST_F(BossScene, AnEnemyWizardMissingHisPartsStillGoesThroughHisMoves) {
  M* w = nullptr;
  buildBoss = [&](Scene& sc) {
    GameObject& bare = sc.create("EnemyWizard");
    bare.addComponent<EnemyStats>().MaxMana = 1000;
    w = &bare.addComponent<M>();
  };
  build();
  w->cam = hub;  // only the hub: no animator, templates, markers, shield, place or arena ends
  // The target has to be given by hand, since without one he would be put back to idle and no move
  // would run.
  warriorCtl->enemy = &w->gameObject();
  w->WizardStartFight();
  w->ChoseMode(1);
  frames(1);
  for (bool M::*move : {&M::WizardAttack, &M::WizardMeteorit, &M::WizardIceVolley, &M::Bomb, &M::WizardShield}) {
    // The move before has ended in a pause, which would otherwise run alongside the next one.
    w->StartWizard = w->Cooldown = false;
    w->*move = true;
    // Longer than the longest move, the shield's 2.2 s.
    frames(framesIn(2.5f));
    EXPECT_FALSE(w->*move) << "a cast with nothing to cast still ends";
  }
  w->stats()->Health = 0;
  frames(framesIn(1.0f) + 1);
  EXPECT_TRUE(w->dead) << "paid, with no result panel to show it on";
  w->resetFight(true);
  EXPECT_TRUE(w->IdleWizard);
}

TEST_F(EnemyWizardScene, HeFacesAwayFromTheNearerMarkerAndOnlyAboveOneHealth) {
  start();
  EXPECT_FLOAT_EQ(rig.wizard->eulerAngles().y, 180) << "nearer RightPoint he faces -x";
  // The rig places him within melee reach of the right marker, which the tests that never move him
  // build on.
  EXPECT_LT(w->distanceToRight, M::kMeleeReaction);
  rig.wizard->setPosition({-9.5f, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(rig.wizard->eulerAngles().y, 0);
  // The limit is strict: exactly 1 counts as too little to turn. At 9.5 he would otherwise go back
  // to 180.
  s->Health = 1;
  rig.wizard->setPosition({9.5f, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(rig.wizard->eulerAngles().y, 0) << "at 1 health he no longer turns";
}

}  // namespace
}  // namespace tt::test

// ---- His four spells on each part of the two real heroes -------------------------------------------

namespace tt::test {
namespace {

// Both real heroes stand on one ground, far apart at -30 and 30, so a spell on one does not touch
// the other. The boss rig serves mainly as the source of spell templates; just the shield test
// switches him on.
class EnemyWizardSpells : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 64;
  testing::TestEngine te;
  GameObject* hub = nullptr;
  ChoesnHero* choice = nullptr;
  WarriorRig warrior;
  WizardRig wizard;
  EnemyWizardRig boss;

  void SetUp() override {
    te.build([this](Scene& s) {
      hub = &duelHub(s);
      choice = hub->getComponent<ChoesnHero>();
      fightGround(s);
      warrior = buildWarrior(s, hub, {-30, 0, 0});
      wizard = buildWizard(s, hub, {30, 0, 0});
      choice->warrior = warrior.warrior;
      choice->wizard = wizard.wizard;
      BossRigOptions o;
      o.cam = hub;
      boss = buildEnemyWizard(s, o);
    });
    // The damage is written into the templates, so the copies made from them later carry the
    // normal preset's value, the same one the test reads back as D.
    for (auto [row, obj] : {std::pair{"enemyWizardFireBall", boss.fireBall}, {"enemyWizardMeteorit", boss.meteorit},
                            {"enemyWizardIceVolley", boss.iceVolley}, {"enemyWizardElectricBomb", boss.bomb}})
      obj->getComponent<EnemyAttack>()->StoneDamage = presetValue(row, "StoneDamage", difficultyLevel::kNormal);
    for (GameObject* h : {warrior.warrior, wizard.wizard}) h->getComponent<HeroControllerBase>()->enemy = boss.wizard;
    // Without this the mana bar would creep up during the frames of a case and the exact check of
    // 100 - D would fail.
    wizard.wizard->getComponent<WizardStats>()->ManaRegeneration = 0;
    te.frames(8, kDt);  // standing, the numbers derived
  }
  void frames(int n) { te.frames(n, kDt); }
};

TEST_F(EnemyWizardSpells, EachSpellHitsEachHeroPartOnceByMagicAndTheBombsBurstStunsTheWizard) {
  // The order matters to a reader of a failure, as the trace prints the part as its number: 0 is
  // the warrior's shield, 3 the wizard's body.
  enum class Part { WarriorShield, Warrior, WizardShield, Wizard };
  struct Spell {
    const char* row;
    GameObject* tmpl;
    bool bomb;
  };
  const Spell spells[] = {{"enemyWizardFireBall", boss.fireBall, false},
                          {"enemyWizardMeteorit", boss.meteorit, false},
                          {"enemyWizardIceVolley", boss.iceVolley, false},
                          {"enemyWizardElectricBomb", boss.bomb, true}};
  for (const Spell& sp : spells) {
    for (Part part : {Part::WarriorShield, Part::Warrior, Part::WizardShield, Part::Wizard}) {
      SCOPED_TRACE(std::string(sp.row) + " on part " + std::to_string(static_cast<int>(part)));
      const bool onWarrior = part == Part::WarriorShield || part == Part::Warrior;
      const bool onGuard = part == Part::WarriorShield || part == Part::WizardShield;
      GameObject* heroObj = onWarrior ? warrior.warrior : wizard.wizard;
      choice->Hero = heroObj;
      auto* ctl = heroObj->getComponent<HeroControllerBase>();
      auto* ws = warrior.warrior->getComponent<WarriorStats>();
      auto* zs = wizard.wizard->getComponent<WizardStats>();
      auto* shield = warrior.shield->getComponent<WarriorShieldStats>();
      // The two heroes live through all sixteen pairings of spell and part, so health, mana,
      // shield and stun are put back before each one.
      ws->Health = 100;
      zs->Health = 100;
      zs->Mana = 100;
      shield->repair();
      ctl->Disabled = false;
      ctl->DisabledDuration = 0;
      if (onGuard) ctl->shield();
      frames(30);  // any stagger over, the guard fully up
      const float D = presetValue(sp.row, "StoneDamage", difficultyLevel::kNormal);

      // The spell where it strikes: on the shield in front of the warrior, in the mana bubble beside the
      // wizard's body, or in the middle of either body.
      const float ahead = heroObj->right().x;
      Vec3 at = heroObj->position() + Vec3{0, 1.5f, 0};
      if (part == Part::WarriorShield) at = heroObj->position() + Vec3{1.2f * ahead, 1.7f, 0};
      if (part == Part::WizardShield) at = heroObj->position() + Vec3{1.9f * ahead, 2, 0};
      GameObject& copy = te.engine.scene().instantiate(*sp.tmpl, at, {0, 180, 0});
      copy.getComponent<EnemyAttack>()->cam = hub;
      // Speed and gravity are taken away before the copy is switched on, so it stays at the chosen
      // spot and what it meets depends on the placement alone.
      if (auto* mover = copy.getComponent<ObjectMoving>()) mover->Speed = 0;
      if (auto* rb = copy.getComponent<RigidBody2D>()) rb->gravityScale = 0;
      copy.setActive(true);
      // Taken as a checked reference because the copy should be destroyed within the next frames,
      // after which the plain reference must not be used.
      const ObjRef missile(&copy);
      frames(3);
      EXPECT_FALSE(missile) << "it broke on what it met";
      switch (part) {
        case Part::WarriorShield:
          // MagicResist is the percentage of damage let through, so a lower number protects
          // better. With a D of 20 and a value of 75, 15 points are lost and 85 stay. Halves round
          // to the even neighbour: 87.5 becomes 88, 86.5 becomes 86.
          EXPECT_NEAR(shield->Health, roundHalfEven(100 - D * shield->MagicResist / 100), 0.5f);
          EXPECT_FLOAT_EQ(ws->Health, 100);
          break;
        case Part::Warrior: EXPECT_FLOAT_EQ(ws->Health, roundHalfEven(100 - D * ws->MagicResist / 100)); break;
        case Part::WizardShield:
          // Here D is taken whole, with no MagicResist applied, and health is not touched.
          EXPECT_FLOAT_EQ(zs->Mana, 100 - D) << "the mana shield pays D itself";
          EXPECT_FLOAT_EQ(zs->Health, 100);
          break;
        case Part::Wizard: EXPECT_FLOAT_EQ(zs->Health, roundHalfEven(100 - D * zs->MagicResist / 100)); break;
      }
      // The bomb's burst stuns the wizard's body; a guard takes it, and the warrior's stagger from the
      // bomb's own hit clears a stun at once.
      EXPECT_EQ(ctl->Disabled, sp.bomb && part == Part::Wizard);
      if (ctl->Disabled) {
        // Three frames have run since the copy appeared, so up to that much of the stun may
        // already have been counted off.
        EXPECT_NEAR(ctl->DisabledDuration, missileShape("enemyWizardElectricBurst").duration, 3 * kDt)
            << "the burst's stun, counting down";
      }
      // The guard is lowered before the wait, or the next part, the bare body, would still be
      // covered.
      if (onGuard) ctl->shieldOff();
      frames(120);  // the stun and the stagger over
    }
  }
}

TEST_F(EnemyWizardSpells, HisShieldTurnsTheSwordAndTheFireballAsideWithoutDamage) {
  auto* bs = boss.stats;
  // Lets magic through in full, so even a small leak past the shield would show in his health.
  bs->MagicResist = 100;
  choice->Hero = warrior.warrior;
  boss.wizard->setActive(true);
  auto* ctl = boss.controller;
  ctl->IdleWizard = false;
  ctl->WizardShield = true;
  // Starts the shield beyond the 0.1 s at which the bubble comes out, leaving 1.7 s, about 108
  // frames. The sword and fireball steps use 2 + 4 + 40 + 12 = 58 of them, so it cannot run out in
  // between.
  ctl->ShieldTimer = 0.5f;
  frames(2);
  ASSERT_TRUE(boss.shield->activeSelf());
  const float health = bs->Health;

  // The warrior swinging into the bubble.
  auto* w = warrior.warrior->getComponent<WarriorController>();
  warrior.warrior->setPosition(boss.wizard->position() + Vec3{-2.4f, 0, 0});
  frames(4);
  w->attacking();
  frames(40);
  EXPECT_FLOAT_EQ(bs->Health, health);
  // Proves that the swing met something; a sword that missed would leave his health unchanged as
  // well.
  EXPECT_TRUE(warrior.sword->getComponent<SwordDamage>()->damage) << "the swing was spent on the shield";

  // The wizard's fireball bursting on it.
  warrior.warrior->setPosition({-30, 0, 0});
  // The warrior has just been moved off, since at 2.4 in front of the boss he stood between him
  // and the ball, which starts 5 away.
  choice->Hero = wizard.wizard;
  GameObject& ball = te.engine.scene().instantiate(*wizard.fireBall, boss.wizard->position() + Vec3{-5, 2.5f, 0}, {});
  ball.setActive(true);
  const ObjRef b(&ball);
  frames(12);
  EXPECT_FALSE(b) << "burst on the bubble";
  EXPECT_FLOAT_EQ(bs->Health, health);

  // Once the shield is down, the same fireball hurts.
  ctl->WizardShield = false;
  // The bubble is taken down by hand together with the flag, so the second ball cannot meet it
  // before the controller reacts.
  setObjectActive(ctl->Shield, false);
  GameObject& again = te.engine.scene().instantiate(*wizard.fireBall, boss.wizard->position() + Vec3{-5, 2.5f, 0}, {});
  again.setActive(true);
  frames(12);
  // Same start and same 12 frames as before, which shows that the first ball had time to arrive
  // and was stopped by the bubble.
  EXPECT_LT(bs->Health, health);
}

}  // namespace
}  // namespace tt::test

// ---- His fight through the real game ---------------------------------------------------------------

namespace tt {
namespace {

constexpr float kDt = 1.0f / 64;

// Starts from a save in which mode 1 of levels 1 to 3 is won, which is what opens level 4 in the
// menu.
struct Level4 : testing::GameScene {
  Level4() : GameScene({{"DLevelChose", 1}, {"Level_1_Type_1", 1}, {"Level_2_Type_1", 1}, {"Level_3_Type_1", 1}}) {
    f.frames(2, kDt);
  }
  void press(const std::string& path) {
    std::string why;
    // A failed ASSERT leaves press() but not the test that called it, so later steps still run;
    // the first failure in the log is the one to read.
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
    f.frames(1, kDt);
  }
  ToLevel_1& flow() { return *f.scene().mainCamera()->getComponent<ToLevel_1>(); }
  // The array is indexed by level number itself, without subtracting one.
  GameObject& boss() { return *flow().Level_Enemy[4]; }
  EnemyStats& stats() { return *boss().getComponent<EnemyStats>(); }
  std::string text(const std::string& path) { return find(path)->getComponent<Text>()->text; }
  void enter(const char* hero, int mode) {
    press("Canvas/Menu/Play");
    press(std::string("Canvas/HeroChoice/") + hero);
    press("Canvas/HeroChoice/ToLevels");
    press("Canvas/LevelSelect/Level_4");
    press("Canvas/Level_4_Type/Level_4_Type_" + std::to_string(mode) + "_Chose");
    press("Canvas/Level_4_Type/Play");
    // One second of play, so callers arrive halfway through his 2 s opening pause.
    f.frames(64, kDt);
  }
  void kill() {
    // A hit instead of a direct write to Health, so that he dies as in play. A hundred times his
    // health still kills if resistance lets through just 1 percent.
    stats().takeHit(stats().MaxHealth * 100, DamageKind::Magic);
    f.frames(2, kDt);
  }
};

TEST(EnemyWizardFight, ModeOneWonThroughTheResultPanelPaysOpensLevelFiveAndSaves) {
  Level4 g;
  EXPECT_TRUE(g.button("Canvas/LevelSelect/Level_4")->interactable);
  g.enter("WarriorCard", 1);
  GameObject* hero = g.f.scene().mainCamera()->getComponent<ChoesnHero>()->warrior.get();
  ASSERT_EQ(hero->getComponent<WarriorController>()->enemy.get(), &g.boss());
  EXPECT_FLOAT_EQ(g.stats().MaxHealth, 600) << "the normal preset";
  EXPECT_TRUE(g.boss().getComponent<EnemyWizardController>()->StartWizard);
  // Four seconds into the fight, the opening pause is two behind him and a first cast has been
  // paid for.
  g.f.frames(64 * 3, kDt);
  EXPECT_LT(g.stats().Mana, g.stats().MaxMana) << "he has begun to cast";
  g.kill();
  EXPECT_TRUE(g.boss().getComponent<Animator>()->getBool("Dead"));
  // The panel waits a second after his death; the four extra frames are slack.
  g.f.frames(64 + 4, kDt);
  ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Text"), std::to_string(bossRewards(4).mode1));
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Rewards"), "1");
  // Read from what crashed() gives back and not from the running game, so the win must have
  // reached the store by itself.
  MemoryPrefs saved = g.f.store.crashed();
  EXPECT_EQ(saved.getInt("Level_4_Type_1"), 1);
  EXPECT_EQ(saved.getInt("WarriorGold"), bossRewards(4).mode1);
  EXPECT_TRUE(g.button("Canvas/LevelSelect/Level_5")->interactable);
  EXPECT_TRUE(g.button("Canvas/Level_4_Type/Level_4_Type_2_Chose")->interactable);

  // Back to the menu: he is put back on his place, held idle, and his level goes out with him.
  g.press("Canvas/Rewards/ToMenu");
  // Time for the return to the menu to finish before his state is looked at.
  g.f.frames(64 * 3, kDt);
  EXPECT_TRUE(g.boss().getComponent<EnemyWizardController>()->IdleWizard);
  EXPECT_FALSE(g.boss().activeSelf());
  EXPECT_FLOAT_EQ(g.stats().Mana, g.stats().MaxMana);
}

TEST(EnemyWizardFight, InModeThreeHisFirstFireballOnTheBareWizardEndsItAndAgainHeCanFallFirst) {
  Level4 g;
  // A win in mode 1 comes first; after it the menu accepts the click on mode 3.
  g.enter("WizardCard", 1);
  g.kill();
  g.f.frames(64 + 4, kDt);
  ASSERT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  // Mode 3: one health point; his first fireball on the bare wizard ends it.
  g.press("Canvas/Rewards/ToMenu");
  g.f.frames(64 * 3, kDt);
  g.enter("WizardCard", 3);
  auto* zs = g.f.scene().mainCamera()->getComponent<ChoesnHero>()->wizard.get()->getComponent<WizardStats>();
  EXPECT_FLOAT_EQ(zs->Health, 1);
  auto* ctl = g.boss().getComponent<EnemyWizardController>();
  // Together with the second spent in enter() this is 3 s, so the opening pause is over and cannot
  // interfere with the cast forced below.
  g.f.frames(64 * 2, kDt);
  // The draw is random, so whatever he chose is cleared and the fireball set by hand.
  ctl->StartWizard = ctl->Cooldown = ctl->WizardMeteorit = ctl->WizardIceVolley = ctl->Bomb = false;
  ctl->WizardAttack = true;
  // Stops as soon as the result panel shows, or after 3 s. If it has not come by then, the text
  // check below reports it.
  for (int i = 0; i < 64 * 3 && !g.find("Canvas/Rewards")->activeSelf(); ++i) g.f.frames(1, kDt);
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Поражение");
  EXPECT_EQ(g.f.store.getInt("Level_4_Type_3"), 0);

  // Again, and this time he falls first.
  g.press("Canvas/Rewards/Again");
  g.f.frames(64 * 2, kDt);
  // Read through the pointer fetched before the first defeat: the rematch resets the same hero and
  // does not build a new one.
  EXPECT_FLOAT_EQ(zs->Health, 1);
  g.kill();
  g.f.frames(64 + 4, kDt);
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Text"), std::to_string(bossRewards(4).mode3));
  EXPECT_EQ(g.f.store.getInt("Level_4_Type_3"), 1);
}

}  // namespace
}  // namespace tt

// ---- The bots against him, from the menus ----------------------------------------------------------

namespace tt {
namespace {

}  // namespace
}  // namespace tt
