// What only the gorilla does: its pick, its moves and their exits, the leap that comes down on the hero,
// the charge that runs on past the middle, the stomp's wave, and what it tells of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/bosses/gorilla_rig.hpp"
#include "enemies/gorilla_controller.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

// The first seed whose pick gives `move`: a first draw in 1..3 always, and a second in 1..2 when the hero
// is out of leap range (then `a` is 0).
std::uint64_t seedForPick(int a, int second = 0) {
  for (std::uint64_t s = 1;; ++s) {
    Random r(s);
    const int first = r.range(1, 4);
    if (a && first != a) continue;
    if (second && r.range(1, 3) != second) continue;
    return s;
  }
}

class GorillaScene : public BossScene {
 public:
  GorillaRig rig;
  GorillaController* g = nullptr;
  EnemyStats* s = nullptr;
  float heroDx = -10;  // where the hero stands from the gorilla's place: out of leap range by default

  void make(std::uint64_t seed = 1) {
    fresh();
    buildBoss = [this](Scene& sc) {
      GameObject& ground = sc.create("Ground");
      ground.tag = "Ground";
      ground.setPosition({0, -0.5f, 0});
      ground.addComponent<BoxCollider2D>().size = {80, 1};
      BossRigOptions o;
      o.cam = hub;
      rig = buildGorilla(sc, o);
      rig.gorilla->setActive(true);
      g = rig.controller;
      s = rig.stats;
    };
    build();
    wireFrame(*g);
    heroAt(heroDx);
    s->MaxHealth = 1000;
    s->refill();
    g->startFight();
    g->ChoseMode(1);
    te->engine.random().seed(seed);
  }
  using BossScene::frames;
  void heroAt(float dx) {
    const Vec3 p = rig.place->position();
    warrior->setPosition({p.x + dx, 1.5f, 0});
  }
  std::string state() {
    return flagsOn({{"start", g->starting},
                    {"Jump", g->Jump},
                    {"InJump", g->InJump},
                    {"EchoStomp", g->EchoStomp},
                    {"Run", g->Run},
                    {"Cooldown", g->Cooldown}});
  }
  void only(GorillaController::Move m) { g->enter(m); }
  float x() const { return rig.gorilla->position().x; }
  RigidBody2D& body() const { return *rig.gorilla->getComponent<RigidBody2D>(); }
  // Frames until `done` holds, at most `limit`; -1 if it never does.
  template <class Done>
  int until(Done done, int limit = 64 * 6) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (done()) return i;
    }
    return -1;
  }
  std::vector<GameObject*> waves() {
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && o->activeInHierarchy() && o->getComponent<StoneDestroyed>()) out.push_back(o.get());
    return out;
  }
};

// Each move, how long it lasts and where it goes; the pick by its seeded draws.
TEST_F(GorillaScene, MovesAndTheirExits) {
  using M = GorillaController::Move;
  auto near = [](GorillaScene& t) { t.heroAt(-10); };
  auto inRange = [](GorillaScene& t) { t.heroAt(-25); };
  struct Row {
    const char* name;
    std::uint64_t seed;
    std::function<void(GorillaScene&)> setup;
    int framesBefore;
    const char* before;
    int framesAfter;
    const char* after;
  };
  const std::vector<Row> rows = {
      {"the opening wait lasts 2 s; out of leap range a second draw of 2 charges", seedForPick(0, 2), near, 127,
       "start", 1, "Run"},
      {"out of leap range, 1 stomps", seedForPick(0, 1), near, 127, "start", 1, "EchoStomp"},
      {"in range, 3 charges", seedForPick(3), inRange, 127, "start", 1, "Run"},
      {"in range, 2 leaps", seedForPick(2), inRange, 127, "start", 1, "Jump"},
      {"in range, 1 stomps", seedForPick(1), inRange, 127, "start", 1, "EchoStomp"},
      {"the take-off lasts 0.22 s", 1, [](GorillaScene& t) { t.only(M::TakeOff); }, 14, "Jump", 1, "InJump"},
      {"the stomp's wave leaves at 0.15 s, then the pause", 1, [](GorillaScene& t) { t.only(M::Stomp); }, 9,
       "EchoStomp", 1, "Cooldown"},
      {"the pause lasts 1.27 s, then the pick", seedForPick(0, 2),
       [](GorillaScene& t) { t.only(M::Pause); }, 81, "Cooldown", 1, "Run"},
      {"a stun clears the move, its end pauses", 1,
       [](GorillaScene& t) {
         t.only(M::Stomp);
         t.s->disabled = true;
         t.s->disabledDuration = 0.5f;
       },
       30, "none", 3, "Cooldown"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    make(r.seed);
    r.setup(*this);
    frames(r.framesBefore);
    EXPECT_EQ(state(), r.before);
    frames(r.framesAfter);
    EXPECT_EQ(state(), r.after);
  }
}

TEST(GorillaLeap, TheTakeOffSpeedGrowsWithTheHerosDistanceBandByBand) {
  struct Case {
    float distance, k;
  };
  for (const Case& c : {Case{19.9f, 0}, Case{20, 2.3f}, Case{26, 2.3f}, Case{26.5f, 2.4f}, Case{30, 2.4f},
                        Case{30.5f, 2.5f}, Case{36, 2.5f}, Case{36.5f, 2.6f}, Case{41, 2.6f}, Case{41.5f, 2.7f},
                        Case{45, 2.7f}, Case{45.5f, 0}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(GorillaController::leapFactor(c.distance), c.k);
  }
}

// Thrown up as high as the hero is far and pushed on toward him, it comes down on him, told beforehand
// where; the landing shortens the pause to 0.27 s.
TEST_F(GorillaScene, ALeapComesDownWhereTheHeroStandsAndSaysWhereFirst) {
  for (float d : {20.0f, 24.0f, 28.0f, 32.0f}) {
    SCOPED_TRACE(d);
    heroDx = -d;
    make();
    frames(1);
    g->starting = false;
    g->distanceToHero = d;
    only(GorillaController::Move::TakeOff);
    frames(16);
    ASSERT_TRUE(g->InJump);
    EXPECT_GT(body().velocity().y, 0) << "thrown up";
    EXPECT_FLOAT_EQ(rig.gorilla->eulerAngles().y, 180) << "it faces the hero all the way";
    Forecast f;
    g->forecast(f);
    float toldAt = 1e9f;
    for (const Threat& t : f)
      if (t.kind == Threat::Kind::Blow && t.from < Threat::kNever && t.sweep == 0) toldAt = (t.x0 + t.x1) / 2;
    ASSERT_LT(toldAt, 1e8f) << "the landing is told";
    const int landed = until([&] { return !g->InJump; });
    ASSERT_GT(landed, 0);
    EXPECT_TRUE(g->Cooldown);
    EXPECT_NEAR(g->CooldownTimer, GorillaController::kLandedPause, 0.05f);
    const float heroX = warrior->position().x;
    EXPECT_NEAR(x(), heroX, 2.5f) << "on the hero, or as near as the wall lets it";
    EXPECT_NEAR(toldAt, x(), 1.0f) << "where it said";
    // Down, it waits out the rest of the short pause and picks again.
    EXPECT_EQ(until([&] { return !g->Cooldown; }), 17);
  }
}

// The charge holds its line and its strength (slowed or not) past the middle and stops 0.4 s after; in
// the way of a hero it stops on him. Its clock never carries over a stun to the next charge.
TEST_F(GorillaScene, AChargeRunsOnPastTheMiddleOrStopsOnTheHero) {
  heroDx = -31;  // by the far wall, past where it stops
  make();
  frames(1);
  g->starting = false;
  s->Slow = true;
  only(GorillaController::Move::Charge);
  const float mid = (rig.leftPoint->position().x + rig.rightPoint->position().x) / 2;
  int flippedAt = -1;
  const int stopped = until([&] {
    if (flippedAt < 0 && x() < mid) flippedAt = 0;
    if (flippedAt >= 0) ++flippedAt;
    EXPECT_FLOAT_EQ(g->velocity.x, -g->startSpeed) << "its own strength, slowed or not";
    EXPECT_FLOAT_EQ(rig.gorilla->eulerAngles().y, 180);
    return !g->Run;
  });
  ASSERT_GT(stopped, 0);
  EXPECT_EQ(flippedAt, 26) << "0.4 s after it passed the middle, in whole frames";
  EXPECT_TRUE(g->Cooldown);
  EXPECT_FALSE(g->Left || g->Right || g->transformComplet);
  frames(64);
  EXPECT_LT(x(), mid - 5) << "well past the middle";
  EXPECT_GT(x(), warrior->position().x + 2) << "short of the far wall's hero";

  // A stun mid-run after the flip: the next charge still runs its whole 0.4 s past the middle.
  make();
  frames(1);
  g->starting = false;
  rig.gorilla->setPosition({mid - 1, 0, 0});
  g->Right = false;
  only(GorillaController::Move::Charge);
  g->Left = true;
  g->transformComplet = true;
  frames(10);
  EXPECT_GT(g->RunTimer, 0);
  s->disabled = true;
  s->disabledDuration = 0.1f;
  frames(1);
  EXPECT_FLOAT_EQ(g->RunTimer, 0) << "the stun stops the charge's clock with the charge";

  // In its way, the hero's body ends it at once.
  heroDx = -6;
  make();
  frames(1);
  warrior->tag = "Warrior";
  warrior->addComponent<RigidBody2D>().bodyType = BodyType::Kinematic;
  warrior->addComponent<BoxCollider2D>().size = {1.2f, 3};
  frames(1);
  g->starting = false;
  only(GorillaController::Move::Charge);
  const int hit = until([&] { return !g->Run; }, 64 * 2);
  ASSERT_GT(hit, 0);
  EXPECT_LT(hit, 40);
  EXPECT_TRUE(g->Cooldown);
  EXPECT_FLOAT_EQ(g->RunTimer, 0);
}

// The stomp sends one wave along the ground in front, away from the gorilla; the forecast tells it as a
// wave running the same way, which reaches nothing behind it.
TEST_F(GorillaScene, TheStompSendsAWaveAlongTheGroundInFront) {
  make();
  frames(1);
  g->starting = false;
  only(GorillaController::Move::Stomp);
  Forecast f;
  g->forecast(f);
  const Threat* told = nullptr;
  for (const Threat& t : f)
    if (t.sweep != 0 && t.from < Threat::kNever) told = &t;
  ASSERT_NE(told, nullptr);
  EXPECT_LT(told->sweep, 0) << "toward the hero, on its -x side";
  EXPECT_NEAR(told->from, GorillaController::kStomp, 0.02f);
  const float me = x();
  EXPECT_GT(firstBlowOn(f, me - 12, me - 11), told->from);
  EXPECT_EQ(firstBlowOn(f, me + 3, me + 4), Threat::kNever) << "nothing of the stomp behind it";
  frames(10);
  std::vector<GameObject*> out = waves();
  ASSERT_EQ(out.size(), 1u);
  const float x0 = out[0]->position().x;
  EXPECT_LT(x0, me);
  EXPECT_NEAR(out[0]->position().y, 0, 0.05f) << "on the ground";
  frames(16);
  ASSERT_EQ(waves().size(), 1u);
  EXPECT_NEAR(out[0]->position().x - x0, told->sweep * 0.25f, 0.3f);
  EXPECT_GT(out[0]->getComponent<StoneDestroyed>()->StoneDamage, 0);
}

// A new fight opens with the whole 2 s wait, however the last one was left; put back on its place, the
// gorilla stands still.
TEST_F(GorillaScene, ANewFightWaitsItsWholeOpeningAndAResetStopsTheBody) {
  make();
  frames(64);
  EXPECT_TRUE(g->starting);
  g->resetFight(false);
  frames(1);
  g->startFight();
  EXPECT_FLOAT_EQ(g->startTimer, 0);
  EXPECT_EQ(until([&] { return !g->starting; }), 128);

  make();
  frames(1);
  body().setVelocity({10, 40});
  g->resetFight(false);
  EXPECT_EQ(body().velocity().x, 0);
  EXPECT_EQ(body().velocity().y, 0);
  EXPECT_FLOAT_EQ(x(), rig.place->position().x);
}

}  // namespace
}  // namespace tt::test
