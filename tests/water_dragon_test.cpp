/*
 * Steps the water dragon's fight at 64 frames to the second and checks its timings, its pool, its
 * ray and the forecast it gives the bots. In the dragon tests make() builds a fresh scene, only()
 * swaps the opening wait for one move, frames() lets it run, and state(), played() and copiesOf()
 * read back what came of it. The pointers d and s are null until make() has run, so it comes
 * before anything that reads them. The ray's hits are tested apart, by handing colliders straight
 * to the ray, and the last test plays the level through the menus with both bots.
 */
#include <gtest/gtest.h>

#include "progress/fight_hero.hpp"
#include "world/threat_forecast.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/autoplay.hpp"
#include "content/bosses/water_dragon_rig.hpp"
#include "content/content_tables.hpp"
#include "enemies/water_dragon_controller.hpp"
#include "enemies/water_dragon_parts.hpp"
#include "game_scene.hpp"
#include "hero_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/console/console.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

using W = WaterDragonController;

// The first seed whose first draws from the dragon's pick give `first` (1..4) and then `fallback` (1..2).
std::uint64_t seedForPick(int first, int fallback = 0) {
  // range() leaves its upper end out, hence 5 for a draw of 1 to 4 and 3 for one of 1 to 2. A
  // fallback of 0 accepts whatever comes second. The loop has no other way out, so a `first`
  // outside 1..4 would keep it running for good.
  for (std::uint64_t s = 1;; ++s) {
    Random r(s);
    if (r.range(1, 5) != first) continue;
    if (fallback == 0 || r.range(1, 3) == fallback) return s;
  }
}

// The dragon in its pool at the origin, the stand-in heroes of the boss fixture, the warrior in front.
class DragonScene : public BossScene {
 public:  // the state table's rows reach in through a reference
  WaterDragonRig rig;
  W* d = nullptr;
  EnemyStats* s = nullptr;

  // The dragon is built inside the callback, so rig, d and s are filled during build() and the
  // lines after it may use them. A second call within a test starts over with a new dragon:
  // pointers taken from the old one must be fetched again.
  void make(std::uint64_t seed = 1) {
    fresh();
    buildBoss = [this](Scene& sc) {
      BossRigOptions o;
      o.cam = hub;
      rig = buildWaterDragon(sc, o);
      rig.dragon->setActive(true);
      d = rig.controller;
      s = rig.stats;
      s->MaxMana = s->Mana = 200;
      d->Swipe = namedClip("bite");
      d->Dead = namedClip("roar");
      d->SpellSound = namedClip("bubble");
      d->WaterSplashSound = namedClip("splash");
    };
    build();
    wireFrame(*d);
    warrior->setPosition({-5, 0, 0});
    d->WaterDragon_StartFight();
    d->ChoseMode(1);
    // Seeded last, so that no draw made while building or starting the fight can use up the
    // numbers seedForPick() counted on.
    te->engine.random().seed(seed);
  }
  // The move flags that are set, in their declared order, joined by "+" ("none" when none is).
  std::string state() const {
    std::vector<std::string> on;
    // The first pair is spelled out to give the list its type; the braced ones after it convert to
    // that type. Several flags can be on at once, as after a pick that reads "Attack+Ray".
    for (auto [flag, name] : {std::pair{&W::StartGhost, "StartGhost"}, {&W::Attack, "Attack"}, {&W::Ray, "Ray"},
                              {&W::Dive, "Dive"}, {&W::Spell, "Spell"}, {&W::Cooldown, "Cooldown"}})
      if (d->*flag) on.push_back(name);
    if (on.empty()) return "none";
    std::string out = on[0];
    for (size_t i = 1; i < on.size(); ++i) out += "+" + on[i];
    return out;
  }
  // Clears the opening wait and nothing else: a pause or another move already running stays set
  // beside the new one. Call it while the dragon still waits, or clear the other flags first.
  void only(bool W::*flag) {
    d->StartGhost = false;
    d->*flag = true;
  }
  // Live copies of a template (they keep its name), oldest first.
  std::vector<GameObject*> copiesOf(const GameObject* tmpl) const {
    // The template itself is left out, as are copies destroyed or switched off. The pointers are
    // only good for the moment: a caller that steps on and looks again needs an ObjRef, as the
    // volley test does.
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && o.get() != tmpl && o->name == tmpl->name && o->activeSelf()) out.push_back(o.get());
    return out;
  }
  int played(const std::string& name) const {
    // Counts over the whole log, which starts empty with each make(): the volley test expects six
    // bubbles in each of its three scenes, not a growing sum.
    return static_cast<int>(std::count_if(te->audio.log().begin(), te->audio.log().end(),
                                          [&](const auto& p) { return p.clip == name; }));
  }
  // Points are numbered from 1 as in the test names, the array from 0.
  float x(int point) const { return rig.points[point - 1]->position().x; }
};

// Each state, what it is left by and where it goes. Draws come from a seed whose first draws are known.
TEST_F(DragonScene, StatesAndTheirExits) {
  struct Row {
    const char* name;
    std::uint64_t seed;
    std::function<void(DragonScene&)> setup;
    int framesBefore;  // the state still holds after this many frames...
    const char* before;
    int framesAfter;  // ...and after this many more it has left for `after`
    const char* after;
  };
  // The frame counts sit on either side of a limit. The opening wait has one frame behind it
  // before the setup, so 1 + 94 + 1 = 96 frames make 1.5 s. A move set by the setup starts from
  // nothing: the bite still holds at 54 frames (0.844 s) and is over at 55 (0.859 s). The row for
  // the pick after a dive adds 64 frames of dive and 32 of waiting, 96 again.
  const std::vector<Row> rows = {
      {"the opening wait lasts 1.5 s, then a bite", seedForPick(1), [](DragonScene&) {}, 94, "StartGhost", 1,
       "Attack"},
      {"...or a dive", seedForPick(2), [](DragonScene&) {}, 94, "StartGhost", 1, "Dive"},
      {"the bite lasts 0.85 s", 1, [](DragonScene& t) { t.only(&W::Attack); }, 54, "Attack", 1, "Cooldown"},
      {"the ray lasts 1.1 s", 1, [](DragonScene& t) { t.only(&W::Ray); }, 70, "Ray", 1, "Cooldown"},
      {"the volley ends with its sixth bubble", 1, [](DragonScene& t) { t.only(&W::Spell); }, 77, "Spell", 1,
       "Cooldown"},
      {"the dive lasts 1 s and ends waiting", 1, [](DragonScene& t) { t.only(&W::Dive); }, 63, "Dive", 1,
       "StartGhost"},
      {"the pick after a dive comes 0.5 s after it", seedForPick(1), [](DragonScene& t) { t.only(&W::Dive); }, 95,
       "StartGhost", 1, "Attack"},
      {"the pause lasts 1.6 s, then a pick", seedForPick(4), [](DragonScene& t) { t.only(&W::Cooldown); }, 102,
       "Cooldown", 1, "Spell"},
      {"a stun clears the moves and its end starts the pause", 1,
       [](DragonScene& t) {
         t.only(&W::Attack);
         t.s->stun(0.25f);
       },
       15, "none", 1, "Cooldown"},
      {"held idle clears everything", 1,
       [](DragonScene& t) {
         t.only(&W::Ray);
         t.d->IdleGhost = true;
       },
       0, "Ray", 1, "none"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new scene for each row, so no timer, flag or draw is carried over from the row before.
    make(r.seed);
    frames(1);  // start-ups; the opening wait has begun
    r.setup(*this);
    frames(r.framesBefore);
    EXPECT_EQ(state(), r.before);
    frames(r.framesAfter);
    EXPECT_EQ(state(), r.after);
  }
}

TEST_F(DragonScene, ThePickPaysForARayOrAVolleyAndFallsBackOnABiteOrADiveWhenManaIsShort) {
  struct Row {
    float mana;
    int first, fallback;
    const char* state;
    float manaAfter;
  };
  // A ray or a volley costs 20. The second draw is made whenever less than 20 is left, even if the
  // first move was just paid for. With 30 mana a draw of 3 pays for the ray, leaves 10, and the
  // fallback adds a bite: "Attack+Ray". With 19 the ray can't be paid, so only the fallback runs
  // and the mana stays. At exactly 20 the ray is still affordable.
  const Row rows[] = {
      {200, 1, 0, "Attack", 200},    {200, 2, 0, "Dive", 200},  {200, 3, 0, "Ray", 180},
      {200, 4, 0, "Spell", 180},     {30, 3, 1, "Attack+Ray", 10}, {30, 4, 2, "Dive+Spell", 10},
      {20, 3, 2, "Ray+Dive", 0},     {19, 3, 2, "Dive", 19},    {10, 4, 1, "Attack", 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.mana) + " mana, draw " + std::to_string(r.first));
    make();
    frames(1);
    d->StartGhost = false;
    s->Mana = r.mana;
    // Seeded again right before pick(), since the frame above must not stand between the seed and
    // the draws being tested.
    te->engine.random().seed(seedForPick(r.first, r.fallback));
    d->pick();
    EXPECT_EQ(state(), r.state);
    EXPECT_FLOAT_EQ(s->Mana, r.manaAfter);
  }
}

TEST_F(DragonScene, TheBiteSnapsWithItsSoundAndTheRayBurnsFromNoughtPointFour) {
  make();
  frames(1);
  only(&W::Attack);
  frames(35);  // 0.547 s
  EXPECT_EQ(played("bite"), 0);
  frames(1);
  EXPECT_EQ(played("bite"), 1);
  // 46 frames in all, 0.72 s: the bite is still running, so a sound repeated on each frame after
  // the snap would show up here.
  frames(10);
  EXPECT_EQ(played("bite"), 1) << "once a bite";

  make();
  frames(1);
  only(&W::Ray);
  frames(25);  // 0.39 s
  EXPECT_FALSE(rig.ray->activeSelf());
  frames(1);
  EXPECT_TRUE(rig.ray->activeSelf());
  EXPECT_EQ(played("roar"), 1) << "the death cry is also the ray's sound";
  // 26 + 45 = 71 frames, 1.109 s, the first frame past the ray's 1.1 s.
  frames(45);
  EXPECT_FALSE(rig.ray->activeSelf()) << "off at the ray's end";
}

TEST_F(DragonScene, AVolleyIsSixBubblesAtRisingSpeedsAwayFromTheNearerEndAndNoneAimedWhenCentred) {
  struct Case {
    float at;
    float sign;  // of the horizontal speeds
  };
  // At 10.5 the bubbles must fly toward smaller x, at -10.5 toward larger. At 0 both ends are
  // equally far and no side is chosen.
  for (Case c : {Case{10.5f, -1}, Case{-10.5f, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.at);
    make();
    rig.dragon->setPosition({c.at, 0, 0});
    frames(1);
    only(&W::Spell);
    // Each bubble as it leaves the mouth (they come down and burst on the water soon after), held by
    // checked reference: a burst one's place may be taken by a new one.
    std::vector<ObjRef> bubbles;
    std::vector<Vec2> launched;
    // The volley is over after 78 frames, so 80 hold all of it. Stepping singly lets each velocity
    // be read in the frame its bubble appears, before falling has changed it much or the bubble
    // has left the spawn's x.
    for (int i = 0; i < 80; ++i) {
      frames(1);
      for (GameObject* b : copiesOf(rig.bubbleTemplate))
        if (std::find(bubbles.begin(), bubbles.end(), ObjRef(b)) == bubbles.end()) {
          bubbles.emplace_back(b);
          launched.push_back(b->getComponent<RigidBody2D>()->velocity());
          EXPECT_EQ(b->getComponent<StoneDestroyed>()->cam, hub);
          EXPECT_FLOAT_EQ(b->position().x, rig.spellSpawn->position().x);
        }
    }
    ASSERT_EQ(bubbles.size(), 6u);
    EXPECT_EQ(played("bubble"), 6);
    for (size_t i = 0; i < bubbles.size(); ++i) {
      const Vec2 v = launched[i];
      if (c.sign == 0) {
        EXPECT_FLOAT_EQ(v.x, 0) << "the template's own velocity";
        continue;
      }
      // The six speeds are 7, 9, 11, 13, 15 and 17; only the sign depends on where the dragon
      // stands.
      EXPECT_FLOAT_EQ(std::abs(v.x), 7.0f + 2.0f * static_cast<float>(i));
      EXPECT_EQ(v.x > 0 ? 1.0f : -1.0f, c.sign);
      EXPECT_NEAR(v.y, 50, 3) << "launched up at 50 (one physics step of falling at most)";
    }
    if (c.sign == 0) {
      EXPECT_FLOAT_EQ(d->SpellVect, 5) << "equal distances leave SpellVect as it was";
    }
  }
}

TEST_F(DragonScene, ADiveSplashesAlongThePoolSendsItsWaveAndSurfacesAtTheOtherEnd) {
  for (bool fromSix : {false, true}) {
    SCOPED_TRACE(fromSix ? "from point 6" : "from point 1");
    make();
    frames(1);
    if (fromSix) {
      // Point 6 is the other end of the pool. `left` has to agree with the place, because the dive
      // takes its direction from the dragon's present end and flips the flag when it surfaces.
      rig.dragon->setPosition(rig.points[5]->position());
      d->left = true;
      frames(1);
    }
    only(&W::Dive);
    std::vector<float> splashes;
    for (int i = 0; i < 64; ++i) {
      frames(1);
      // Gathered frame by frame and told apart by their x, so that a splash counts once while it
      // lasts and still counts should it be gone before the dive is over.
      for (GameObject* c : copiesOf(rig.splashTemplate))
        if (std::find(splashes.begin(), splashes.end(), c->position().x) == splashes.end())
          splashes.push_back(c->position().x);
    }
    std::vector<float> order;
    // From point 6 the expected order runs backwards: 7 - k gives 6, 5, 4, 3, 2, 1.
    for (int k = 1; k <= 6; ++k) order.push_back(x(fromSix ? 7 - k : k));
    EXPECT_EQ(splashes, order);
    EXPECT_EQ(played("splash"), 6);
    const std::vector<GameObject*> waves = copiesOf(rig.waveTemplate);
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_FLOAT_EQ(rig.dragon->position().x, x(fromSix ? 1 : 6));
    EXPECT_EQ(d->left, !fromSix);
    EXPECT_EQ(state(), "StartGhost");
    // The wait after a dive starts at 1.0 of its 1.5 s, which is why the next pick follows only
    // half a second later.
    EXPECT_FLOAT_EQ(d->StartGhostTimer, 1.0f);
    // The wave runs along the pool, away from the end it was sent from, toward the other, at its own speed
    // (carried by its mover alone, not a second one from its template).
    const float x0 = waves[0]->position().x;
    const double t0 = te->engine.time().time();
    frames(8);
    ASSERT_FALSE(waves[0]->destroyed());
    EXPECT_EQ(waves[0]->position().x < x0, !fromSix);
    const float speed = std::abs(waves[0]->getComponent<DiveDamageMove>()->speed);
    EXPECT_NEAR(std::abs(waves[0]->position().x - x0), speed * static_cast<float>(te->engine.time().time() - t0),
                0.3f);
  }
}

TEST_F(DragonScene, OneLongFrameFiresTheDueSplashesInPointOrder) {
  make();
  frames(1);
  only(&W::Dive);
  d->DiveTimer = 0.69f;  // as after a long frame: splashes 1, 2 and 3 all come due in the next one
  frames(1);
  std::vector<float> xs;
  // copiesOf() gives the oldest first, so this list is the order of firing and not merely the set
  // of places.
  for (GameObject* c : copiesOf(rig.splashTemplate)) xs.push_back(c->position().x);
  EXPECT_EQ(xs, (std::vector<float>{x(1), x(2), x(3)}));
  EXPECT_EQ(copiesOf(rig.waveTemplate).size(), 1u);
}

TEST_F(DragonScene, UnderWaterItIsOutOfReachUntilItSurfaces) {
  make();
  frames(1);
  auto* body = rig.dragon->getComponent<BoxCollider2D>();
  auto* head = rig.head->getComponent<BoxCollider2D>();
  only(&W::Dive);
  // Body and head must change together. Both are on at 0.375 s, both off at 27 frames (0.42 s),
  // and both on again at 66 frames, two after the dive has ended.
  frames(24);  // 0.375 s: still sinking
  EXPECT_TRUE(body->enabled() && head->enabled());
  frames(3);
  EXPECT_FALSE(body->enabled() || head->enabled());
  frames(39);  // surfaced at the other end
  EXPECT_TRUE(body->enabled() && head->enabled());
}

TEST_F(DragonScene, AStunDuringADiveLeavesItWhereItDivedFrom) {
  make();
  frames(1);
  only(&W::Dive);
  // 40 frames are 0.625 s, well under water. The crossing belongs to the end of the dive, so a
  // stun that cuts it short must leave both the place and `left` untouched. The stun takes 32 of
  // the next 40 frames, and the pause has begun by the time the state is read.
  frames(40);
  s->stun(0.5f);
  frames(40);
  EXPECT_FLOAT_EQ(rig.dragon->position().x, x(1));
  EXPECT_FALSE(d->left);
  EXPECT_EQ(state(), "Cooldown");
}

// A pick of ray and bite brings this about: the bite ends at 0.85 s and starts the pause, which
// clears Ray before its own end at 1.1 s could switch the ray object off. From then on flag and
// object disagree, and resetFight() has to put the object right itself.
TEST_F(DragonScene, APauseLeavesACutRayOnAndPuttingTheFightBackSwitchesItOff) {
  make();
  frames(1);
  only(&W::Ray);
  frames(30);
  ASSERT_TRUE(rig.ray->activeSelf());
  d->Cooldown = true;  // the bite of a ray-and-bite pick ended first
  frames(1);
  EXPECT_FALSE(d->Ray);
  EXPECT_TRUE(rig.ray->activeSelf()) << "the cut ray stays on until it hits or the next ray ends";
  d->resetFight(false);
  EXPECT_FALSE(rig.ray->activeSelf()) << "but never into the next fight";
  EXPECT_TRUE(d->IdleGhost);
  EXPECT_FALSE(d->Cooldown);
  EXPECT_FLOAT_EQ(rig.dragon->position().x, x(1));
}

TEST_F(DragonScene, ItsDeathClearsItsMovesAndItsStunAndThirdKillInModeTwoEndsTheFight) {
  make();
  frames(1);
  d->ChoseMode(2);
  // In mode two the first two deaths only count: health is refilled and the dragon fights on,
  // without deadPlay being set.
  for (int kill = 1; kill <= 2; ++kill) {
    s->Health = 0;
    frames(1);
    EXPECT_EQ(killCounter->text, std::to_string(kill) + "/3");
    EXPECT_FLOAT_EQ(s->Health, s->MaxHealth) << "it stands up again";
    EXPECT_FALSE(d->deadPlay);
  }
  // A move, a turned side, a changed SpellVect and a stun are all set up before the last blow, so
  // that the checks below show them being cleared rather than never having been touched.
  only(&W::Dive);
  d->left = true;
  d->SpellVect = 9;
  s->stun(2);
  s->Health = 0;
  frames(1);
  EXPECT_TRUE(d->deadPlay);
  EXPECT_EQ(state(), "none");
  EXPECT_FALSE(d->left);
  EXPECT_FLOAT_EQ(d->SpellVect, 5);
  EXPECT_FALSE(s->disabled);
  EXPECT_FLOAT_EQ(s->disabledDuration, 0);
  EXPECT_TRUE(d->DragonAnim->getBool("Dead"));
  EXPECT_FALSE(d->DragonAnim->getBool("InWater") || d->DragonAnim->getBool("Disabled"));
  EXPECT_EQ(played("roar"), 1);
  frames(framesIn(1.0f));
  EXPECT_EQ(winLose->text, "Победа");
  // The exact sum: the reward is paid once for the whole fight, not once for each of the three
  // kills.
  EXPECT_EQ(warriorStats->Gold, bossRewards(3).mode2);
  EXPECT_EQ(te->store.getInt("Level_3_Type_2"), 1);
}

TEST_F(DragonScene, ModeThreeLeavesTheHeroOnePoint) {
  make();
  // No frame is run afterwards, so the health must already be down to 1 when ChoseMode() returns.
  d->ChoseMode(3);
  EXPECT_FLOAT_EQ(warriorStats->Health, 1);
  EXPECT_TRUE(d->mode_3);
}

TEST_F(DragonScene, WithoutItsReferencesEveryMoveStillRunsItsCourse) {
  make(seedForPick(3));
  d->RayDamage.reset();
  d->SpellObj.reset();
  d->SpellSpawn.reset();
  d->DiveDamage.reset();
  d->WaterSplash.reset();
  for (auto& p : d->WaterSplashDive) p.reset();
  d->DragonAnim.reset();
  frames(1);
  for (bool W::*move : {&W::Ray, &W::Spell, &W::Dive, &W::Attack}) {
    // The ray, the volley and the bite leave a pause behind. only() would not clear it, and a
    // pause clears the moves, so the next one would be cut at once.
    d->Cooldown = false;
    d->CooldownTimer = 0;
    only(move);
    // 90 frames outlast the longest move, the volley with its 78, yet stop short of the 96 at
    // which the wait after a dive would pick a move by itself and set a flag again.
    frames(90);
    EXPECT_FALSE(d->*move);
  }
  EXPECT_TRUE(d->left) << "a dive with no point to go to still ends at the other end";
}

// What the bots are told matches what the dragon does: the ray's flash, a bite's snap that a hero against
// its neck is under, the wave of a dive, the pause; and where its moves reach.
TEST_F(DragonScene, TheRhythmItTellsMatchesItsMoves) {
  constexpr float kHalf = 0.6f;
  // Its forecast read at `gap` in front of it, on the hero's side, as the bots read it.
  auto spot = [&](float gap, float half) {
    // Gives the left and right edges of a hero `half` wide to each side, standing `gap` from the
    // dragon. With no hero, or one to the right, the front is taken to be the right side.
    const float x = d->gameObject().position().x;
    const FightHero* h = d->heroController();
    const float front = h && h->gameObject().position().x < x ? -1.0f : 1.0f;
    return std::pair{x + front * gap - half, x + front * gap + half};
  };
  auto nextBlowIn = [&](float gap, float half) {
    Forecast f;
    d->forecast(f);
    const auto [lo, hi] = spot(gap, half);
    return firstBlowOn(f, lo, hi);
  };
  auto threatsAt = [&](float gap, float half) {
    Forecast f;
    d->forecast(f);
    const auto [lo, hi] = spot(gap, half);
    return movesOn(f, lo, hi);
  };
  make();
  frames(1);
  only(&W::Ray);
  frames(1);
  // One frame of the ray has already passed, so the time left is worked out from the dragon's own
  // timer and not from the full kRayOn.
  EXPECT_NEAR(nextBlowIn(5, kHalf), W::kRayOn - d->RayTimer, 1e-5f);
  EXPECT_NEAR(nextBlowIn(18, kHalf), W::kRayOn - d->RayTimer, 1e-5f) << "the ray runs the whole pool";

  make();
  frames(1);
  only(&W::Attack);
  frames(1);
  EXPECT_LT(nextBlowIn(5, kHalf), 0.5f) << "in the bite's reach";
  EXPECT_GT(nextBlowIn(2.5f, kHalf), W::kBiteEnd) << "pressed against its neck, under the snap";
  // The head only comes down where it is out in front.
  for (float t = 0; t < W::kBiteEnd; t += 1.0f / 64) {
    // Follows the head through the whole bite, one frame at a time. It reaches toward negative x,
    // so -head.x - size.x / 2 is the edge nearest the body. While its underside is below 3, that
    // edge must be at least 3.5 out. A hero at a gap of 2.5 covers 1.9 to 3.1 and is missed, which
    // is what the forecast above promises.
    const float k = WaterDragonHead::lungeAt(t);
    const Vec2 head = WaterDragonHead::placeAt(rig.head->getComponent<WaterDragonHead>()->rest,
                                               rig.head->getComponent<WaterDragonHead>()->lunge, k);
    const Vec2 size = rig.head->getComponent<BoxCollider2D>()->size;
    if (head.y - size.y / 2 < 3.0f) {
      EXPECT_GE(-head.x - size.x / 2, 3.5f) << t;
    }
  }

  make();
  frames(1);
  only(&W::Cooldown);
  frames(1);
  const float rest = W::kPause - d->CooldownTimer;
  EXPECT_NEAR(nextBlowIn(5, kHalf), rest + W::kRayOn, 1e-4f) << "after the pause, a ray at the soonest";
  // Without mana neither ray nor volley can be picked. The bite doesn't reach 12, so the first
  // thing to come there is a dive's wave.
  s->Mana = 0;
  EXPECT_GT(nextBlowIn(12, kHalf), rest + W::kDiveFirstSplash) << "with no mana: only a dive's wave, later";
  EXPECT_LT(threatsAt(2.5f, kHalf), threatsAt(5, kHalf)) << "its neck is out of the bite";
}

// The ray's hits, each once per switching on: D = 20, warrior 50 % physical and 20 % magic, his shield 100 %
// physical and 40 % magic; wizard 100 % physical and 30 % magic with 50 mana.
class RayScene : public HeroScene {
 protected:
  RayWaterDragon* ray = nullptr;
  Collider2D* warriorBody = nullptr;
  Collider2D* warriorShield = nullptr;
  Collider2D* wizardBody = nullptr;
  Collider2D* shieldRing = nullptr;
  WarriorShieldStats* shield = nullptr;

  void SetUp() override {
    withWizard = true;
    extra = [this](Scene& s) {
      GameObject& r = s.create("RayDamage");
      // Far from both heroes, so that the ray touches nobody by itself during the frames; hits
      // come only from the tests' own calls to onTriggerStay().
      r.setPosition({100, 100, 0});
      ray = &r.addComponent<RayWaterDragon>();
      ray->cam = hub;
      ray->StoneDamage = 20;
    };
    build();
    frames(1);
    // Set after the first frame, so that start-ups can't overwrite these values, and followed by
    // another frame before any test hits with them.
    stats->Armor = 50;
    stats->MagicResist = 20;
    shield = rig.shield->getComponent<WarriorShieldStats>();
    shield->Armor = 0;
    shield->MagicResist = 40;
    wizStats->Armor = 0;
    wizStats->MagicResist = 30;
    frames(1);
    warriorBody = rig.warrior->getComponent<BoxCollider2D>();
    warriorShield = rig.shield->getComponent<BoxCollider2D>();
    wizardBody = wizard->getComponent<BoxCollider2D>();
    shieldRing = manaShield->getComponent<Collider2D>();
  }
};

TEST_F(RayScene, ItHitsEachHeroPartOnceAndGoesOff) {
  enum class Part { WarriorBody, WarriorShield, WizardBody, ManaShield, Ground };
  struct Row {
    const char* what;
    RayWaterDragon::Type kind;
    Part part;
    float shieldFloat;
    bool damageTaken;
    float healthLoss, guardLoss;  // guard: the warrior shield's health or the wizard's mana
    bool off;
  };
  using T = RayWaterDragon::Type;
  // The percentages are the share of D that gets through: magic on the warrior takes 20 x 20 % =
  // 4, on his shield 20 x 40 % = 8. A covering shield is asked before DamageTaken: the warrior
  // with shieldFloat -1 is marked as hit, yet his shield still pays the full physical 20 and the
  // ray goes off. On a bare body the same mark makes the ray pass him by and stay on.
  const Row rows[] = {
      {"magic on the warrior", T::Magic, Part::WarriorBody, 0, false, 4, 0, true},
      {"physical on the warrior", T::Physical, Part::WarriorBody, 0, false, 10, 0, true},
      {"on a warrior already hit it stays on", T::Magic, Part::WarriorBody, 0, true, 0, 0, false},
      {"on the raised shield, magic through its MagicResist", T::Magic, Part::WarriorShield, -1, false, 0, 8, true},
      {"through a covering shield where it meets the body", T::Physical, Part::WarriorBody, -1, true, 0, 20, true},
      {"magic on the wizard", T::Magic, Part::WizardBody, 0, false, 6, 0, true},
      {"on a wizard already hit it stays on", T::Magic, Part::WizardBody, 0, true, 0, 0, false},
      {"on the mana shield mana pays it all", T::Magic, Part::ManaShield, -1, false, 0, 20, true},
      {"the water is nothing to it", T::Magic, Part::Ground, 0, false, 0, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    stats->Health = 100;
    stats->Will = 50;
    shield->Health = 100;
    wizStats->Health = 100;
    wizStats->Mana = 50;
    const bool onWizard = r.part == Part::WizardBody || r.part == Part::ManaShield;
    HeroControllerBase* c = onWizard ? static_cast<HeroControllerBase*>(wiz) : ctrl;
    // Both heroes are cleared first, so that a raised shield or a hit mark from an earlier row
    // can't leak into this one; then only the hero under test gets the row's values.
    ctrl->shieldFloat = wiz->shieldFloat = 0;
    ctrl->DamageTaken = wiz->DamageTaken = false;
    c->shieldFloat = r.shieldFloat;
    c->DamageTaken = r.damageTaken;
    ray->DamageType = r.kind;
    // An earlier row may have switched the ray off by its hit.
    ray->gameObject().setActive(true);
    Collider2D* touched = r.part == Part::WarriorBody     ? warriorBody
                          : r.part == Part::WarriorShield ? warriorShield
                          : r.part == Part::WizardBody    ? wizardBody
                          : r.part == Part::ManaShield    ? shieldRing
                                                          : engine.scene().find("Ground")->getComponent<Collider2D>();
    ray->onTriggerStay(*touched);
    const float health = onWizard ? wizStats->Health : stats->Health;
    EXPECT_FLOAT_EQ(100 - health, r.healthLoss);
    EXPECT_FLOAT_EQ(onWizard ? 50 - wizStats->Mana : 100 - shield->Health, r.guardLoss);
    EXPECT_EQ(!ray->gameObject().activeSelf(), r.off);
    // Switched off, it does nothing more.
    const float after = onWizard ? wizStats->Health : stats->Health;
    // With the hit mark gone, only the ray's being switched off can keep the second touch from
    // hurting.
    c->DamageTaken = false;
    if (r.off) ray->onTriggerStay(*touched);
    EXPECT_FLOAT_EQ(onWizard ? wizStats->Health : stats->Health, after);
    if (r.part == Part::WarriorShield || (r.part == Part::WarriorBody && r.shieldFloat <= -1)) {
      EXPECT_FLOAT_EQ(stats->Will, 55) << "a hit on the shield gives will";
    }
  }
}

TEST_F(RayScene, OnTooLittleManaTheShieldLetsTheRestThroughButNeverHeals) {
  ray->gameObject().setActive(true);
  ray->DamageType = RayWaterDragon::Type::Magic;
  wizStats->Health = 100;
  wizStats->Mana = 15;
  wiz->shieldFloat = -1;
  ray->onTriggerStay(*shieldRing);  // physical R 100 %: 20 - 15 = 5 reach health
  EXPECT_FLOAT_EQ(wizStats->Health, 95);
  EXPECT_FLOAT_EQ(wizStats->Mana, 0);
  ray->gameObject().setActive(true);
  // The share that gets through is now 20 x 33 % = 6.7. Taking the 10 mana from it without a floor
  // would give -3.3 and raise health to 98.3; it has to stay at 95.
  wizStats->Armor = 100;  // 33 %: 6.7 of 20 is less than the 10 mana left, nothing reaches health
  frames(1);
  // The mana is set after the frame, so that nothing the frame does to it enters the sum. The hit
  // mark is cleared too, as the first touch may have left one.
  wizStats->Mana = 10;
  wiz->DamageTaken = false;
  ray->onTriggerStay(*shieldRing);
  EXPECT_FLOAT_EQ(wizStats->Health, 95);
}

}  // namespace
}  // namespace tt::test

namespace tt {
namespace {

// The real game with the first two levels won: into level 3 through the menus.
testing::SavedKeys levelThreeOpen(testing::SavedKeys more = {}) {
  // `more` is taken by value, so the caller's list stays as it was; the keys that open the level
  // go in ahead of the caller's own.
  more.insert(more.begin(), {{"DLevelChose", 1}, {"Level_1_Type_1", 1}, {"Level_2_Type_1", 1}});
  return more;
}

struct LevelThree : testing::ConsoleGame {
  explicit LevelThree(const testing::SavedKeys& more = {}) : ConsoleGame(levelThreeOpen(more)) {}
};

// With skills in their slots, both bots spend them on the dragon between its blows, and still win.
TEST(WaterDragonFight, TheBotsSpendTheirSlottedSkillsBetweenItsBlowsAndWin) {
  struct Case {
    const char* hero;
    const char* card;
    // What must be used can be less than what is slotted: the wizard carries 4, 5 and 6, but only
    // 6 is demanded of him, while the warrior has to use all three of his.
    std::vector<int> slotted, mustUse;
  };
  for (const Case& c : {Case{"warrior", "WarriorCard", {1, 2, 4}, {1, 2, 4}},
                        Case{"wizard", "WizardCard", {4, 5, 6}, {6}}}) {
    SCOPED_TRACE(c.hero);
    LevelThree g(testing::slottedSkills(std::string(c.hero) == "wizard", c.slotted));
    // An empty string means the menus led into the fight; anything else is printed by the failed
    // check.
    ASSERT_EQ(g.autoplayInto(c.card, 3), "");
    const std::set<int> used = g.skillsUsedUntilResult(240);
    // Checked before the text is read: the verdict only counts once the rewards are on show, and a
    // fight without a result stops the test here.
    ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
    EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа");
    for (int n : c.mustUse) EXPECT_TRUE(used.count(n)) << "skill " << n << " was never used";
  }
}

}  // namespace
}  // namespace tt
