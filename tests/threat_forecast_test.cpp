// What the bots read instead of the scene: the threats switched on, kept on the hub as they come and go;
// each missile's flight whatever carries it; and the readings of a boss's blows over the ground.
#include "world/threat_forecast.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "content/rigs/missile_templates.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "test_support.hpp"
#include "world/cogwheel.hpp"
#include "world/electric_bomb_exp.hpp"
#include "world/small_components.hpp"

namespace tt::test {
namespace {

MissileShape shape(const char* name, float gravity = 0, float speed = 0) {
  MissileShape s;
  s.name = name;
  s.radius = 0.7f;
  s.gravity = gravity;
  s.lifetime = 2;
  s.damage = 12;
  s.speed = speed;
  return s;
}

struct Arena {
  std::unique_ptr<testing::TestEngine> te = testing::makeEngine();
  GameObject* hub = nullptr;
  GameObject* stone = nullptr;
  GameObject* cog = nullptr;
  Arena() {
    te->build([this](Scene& s) {
      hub = &s.create("Main Camera");
      s.setMainCamera(hub);
      stone = &buildStoneTemplate(s, hub, {}, shape("Stone", 1));
      cog = &buildCogwheelTemplate(s, hub, {}, {}, shape("Cog", 0, 8));
    });
  }
  int live() {
    LiveThreats* l = LiveThreats::find(te->scene());
    if (!l) return 0;
    return static_cast<int>(
        std::count_if(l->sources().begin(), l->sources().end(), [](auto& r) { return bool(r); }));
  }
  GameObject& copy(GameObject& tmpl, Vec3 at) {
    GameObject& o = te->scene().instantiate(tmpl, at, {});
    o.setActive(true);
    return o;
  }
};

TEST(LiveThreats, TheHubKeepsTheSourcesSwitchedOnAndNotTheTemplates) {
  Arena a;
  a.te->frames(1);
  EXPECT_EQ(a.live(), 0) << "templates never run";
  GameObject& s1 = a.copy(*a.stone, {0, 5, 0});
  GameObject& s2 = a.copy(*a.cog, {3, 1, 0});
  a.te->frames(1);
  EXPECT_EQ(a.live(), 2);
  s1.setActive(false);
  a.te->frames(1);
  EXPECT_EQ(a.live(), 1) << "switched off, it threatens nothing";
  s1.setActive(true);
  a.te->scene().destroy(&s2);
  a.te->frames(1);
  EXPECT_EQ(a.live(), 1) << "destroyed, it is gone from the list";
  a.te->scene().destroy(&s1);
  a.te->frames(1);
  EXPECT_EQ(a.live(), 0);
}

TEST(ThreatForecast, AMissileTellsItsFlightWhateverCarriesIt) {
  Arena a;
  GameObject& stone = a.copy(*a.stone, {0, 5, 0});
  stone.getComponent<RigidBody2D>()->setVelocity({-20, 3});
  GameObject& cog = a.copy(*a.cog, {3, 1, 0});
  auto& mover = cog.addComponent<ObjectMoving>();
  mover.Speed = 5;
  mover.Right = true;
  a.te->frames(1);
  Threat t;
  ASSERT_TRUE(stone.getComponent<Missile>()->forecast(t));
  EXPECT_EQ(t.kind, Threat::Kind::Flight);
  EXPECT_NEAR(t.vel.x, stone.getComponent<RigidBody2D>()->velocity().x, 1e-4f);
  EXPECT_NEAR(t.gravity, -a.te->scene().physics().gravity().y, 1e-4f) << "a stone of gravity scale 1 falls";
  EXPECT_FLOAT_EQ(t.radius, 0.7f);
  EXPECT_FLOAT_EQ(t.damage, 12);
  EXPECT_GT(t.age, 0) << "its lifetime's clock says how long it has flown";
  EXPECT_EQ(t.source.get(), &stone);
  ASSERT_TRUE(cog.getComponent<Missile>()->forecast(t));
  // The wheel rolls at its own speed along its right axis, and the mover carries it 5 more.
  EXPECT_NEAR(t.vel.x, cog.getComponent<RigidBody2D>()->velocity().x + 8 + 5, 1e-3f);
  mover.setEnabled(false);
  ASSERT_TRUE(cog.getComponent<Missile>()->forecast(t));
  EXPECT_NEAR(t.vel.x, cog.getComponent<RigidBody2D>()->velocity().x + 8, 1e-3f)
      << "a mover switched off carries nothing";
}

TEST(ThreatForecast, BlowsAreReadWhereAndWhenTheyLand) {
  Forecast f;
  auto blow = [&](int move, float from, float x0, float x1, float sweep = 0) {
    Threat t;
    t.move = move;
    t.from = from;
    t.x0 = x0;
    t.x1 = x1;
    t.sweep = sweep;
    f.add(t);
  };
  EXPECT_FALSE(tellsBlows(f));
  Threat attack;
  attack.kind = Threat::Kind::Attack;
  attack.from = 1;
  f.add(attack);
  EXPECT_FALSE(tellsBlows(f)) << "a clock alone says nothing of where";
  blow(0, 0.5f, 4, 8);            // a bite in front
  blow(0, Threat::kNever, 4, 8);  // the same move's reach, whenever it comes
  blow(1, 2.0f, 10, 12);          // a bubble further on
  blow(2, 1.0f, -1, 1, 10);       // a wave from the boss running toward +x at 10 a second
  EXPECT_TRUE(tellsBlows(f));
  struct Case {
    float lo, hi, first;
    int moves;
  };
  for (const Case& c : {Case{5, 6, 0.5f, 2}, Case{8, 9, 1.7f, 1}, Case{7.5f, 10.5f, 0.5f, 3},
                        Case{13, 14, 2.2f, 1}, Case{0, 0.5f, 1.0f, 1}}) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    EXPECT_NEAR(firstBlowOn(f, c.lo, c.hi), c.first, 1e-5f);
    EXPECT_EQ(movesOn(f, c.lo, c.hi), c.moves);
  }
  // A wave running the other way reaches what lies ahead as it comes, never what it leaves behind, and
  // nothing past where it is over.
  Forecast back;
  Threat w;
  w.from = 0.5f;
  w.x0 = -1;
  w.x1 = 1;
  w.sweep = -4;
  back.add(w);
  EXPECT_NEAR(firstBlowOn(back, -9, -7), 0.5f + 6 / 4.0f, 1e-5f);
  EXPECT_NEAR(firstBlowOn(back, 0.5f, 2), 0.5f, 1e-5f) << "where it stands as it sets off";
  EXPECT_EQ(firstBlowOn(back, 3, 4), Threat::kNever);
  EXPECT_EQ(movesOn(back, 3, 4), 0);
  EXPECT_EQ(movesOn(back, -9, -7), 1);
  back.threats[0].until = 1.5f;
  EXPECT_EQ(firstBlowOn(back, -9, -7), Threat::kNever) << "it is over two units short of it";
  EXPECT_NEAR(firstBlowOn(back, -4, -3), 0.5f + 2 / 4.0f, 1e-5f);
  // One that sets off from rest gathers pace up to its sweep: 4 a second reached after 0.5 s and 1 unit.
  back.threats[0].until = Threat::kNever;
  back.threats[0].gathers = 8;
  EXPECT_NEAR(firstBlowOn(back, -2, -1.25f), 0.5f + 0.25f, 1e-5f) << "a quarter unit on, from rest";
  EXPECT_NEAR(firstBlowOn(back, -9, -7), 0.5f + 0.5f + 5 / 4.0f, 1e-5f);
  back.threats[0].pace = 2;  // already under way at half its speed
  EXPECT_NEAR(firstBlowOn(back, -9, -7), 0.5f + 0.25f + 5.25f / 4.0f, 1e-5f);
}

TEST(ThreatForecast, BlowsFromAboveOrBelowAreReadApartFromThoseFromTheBossesSide) {
  Forecast f;
  auto blow = [&](float from, float x0, float x1, bool vertical) {
    Threat t;
    t.from = from;
    t.x0 = x0;
    t.x1 = x1;
    t.vertical = vertical;
    f.add(t);
  };
  blow(1.0f, 4, 8, false);  // a swing in front
  blow(0.3f, 5, 6, true);   // a stone coming down inside it
  blow(2.0f, 10, 12, true); // a bubble further on
  struct Case {
    float lo, hi, any, vertical, front;
  };
  constexpr float N = Threat::kNever;
  for (const Case& c : {Case{5, 6, 0.3f, 0.3f, 1.0f}, Case{7, 8, 1.0f, N, 1.0f}, Case{11, 13, 2.0f, 2.0f, N},
                        Case{20, 21, N, N, N}}) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    EXPECT_FLOAT_EQ(firstBlowOn(f, c.lo, c.hi), c.any);
    EXPECT_FLOAT_EQ(firstVerticalBlowOn(f, c.lo, c.hi), c.vertical);
    EXPECT_FLOAT_EQ(firstFrontBlowOn(f, c.lo, c.hi), c.front);
  }
}

// The bots read the blows at a hundred places a frame in one pass: the same numbers, to the bit, as one
// reading per place, whichever way the places run and whatever the blows (waves either way and over
// before they arrive, blows from above, moves told twice, blows that cover nothing, places on their edges).
TEST(ThreatForecast, BlowsReadAlongARowAreThoseReadAtEachPlace) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> at(-12, 12), width(-1, 6), when(0, 3);
  std::uniform_int_distribution<int> move(0, 40), kind(0, 9);
  for (int round = 0; round < 300; ++round) {
    Forecast f;
    const int threats = round % 37;
    for (int k = 0; k < threats; ++k) {
      Threat t;
      const int pick = kind(random);
      t.kind = pick == 0 ? Threat::Kind::Attack : pick == 1 ? Threat::Kind::Flight : Threat::Kind::Blow;
      t.from = pick == 2 ? Threat::kNever : when(random);
      t.move = move(random);
      if (pick != 3) {  // unplaced: read nowhere
        t.x0 = std::round(at(random) * 4) / 4;  // on the places' own grid now and then
        t.x1 = t.x0 + (k % 5 == 0 ? std::round(width(random)) : width(random));
      }
      if (pick == 4) t.sweep = (k % 2 ? 1.0f : -1.0f) * (1 + when(random) * 3);
      if (pick == 4 || k % 3 == 0) t.until = t.from + when(random);
      t.vertical = k % 4 == 1;
      f.add(t);
    }
    const float x0 = std::round(at(random) * 8) / 8;
    const float half = round % 2 ? 0.5f : 0.3f + when(random) * 0.2f, margin = round % 4 < 2 ? 0.25f : 0.35f;
    const float step = (round % 3 == 0 ? -0.25f : round % 3 == 1 ? 0.25f : 0.0f);
    std::array<float, 112> first{}, front{}, vertical{};
    std::array<int, 112> moves{};
    readBlowsAlong(f, x0, step, half, margin, {first, front, vertical, moves});
    auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    for (std::size_t i = 0; i < first.size(); ++i) {
      const float x = x0 - step * static_cast<float>(i);
      const float lo = x - half, hi = x + half;
      ASSERT_TRUE(same(first[i], firstBlowOn(f, lo, hi))) << "round " << round << ", place " << i;
      ASSERT_TRUE(same(front[i], firstFrontBlowOn(f, lo, hi))) << "round " << round << ", place " << i;
      ASSERT_TRUE(same(vertical[i], firstVerticalBlowOn(f, lo - margin, hi + margin)))
          << "round " << round << ", place " << i;
      ASSERT_EQ(moves[i], movesOn(f, lo - margin, hi + margin)) << "round " << round << ", place " << i;
    }
  }
}

TEST(ThreatForecast, ABurstTellsWhereItLiesAndThatItStuns) {
  auto te = testing::makeEngine();
  ElectricBombExp* burst = nullptr;
  te->build([&](Scene& s) {
    GameObject& hub = s.create("Main Camera");
    s.setMainCamera(&hub);
    burst = buildElectricBurstTemplate(s, &hub, {}, shape("Burst")).getComponent<ElectricBombExp>();
  });
  burst->gameObject().setPosition({6, -2, 0});
  Threat t;
  ASSERT_TRUE(burst->forecast(t));
  EXPECT_EQ(t.kind, Threat::Kind::Hazard);
  EXPECT_TRUE(t.stuns);
  EXPECT_FLOAT_EQ(t.x0, 6 - t.radius);
  EXPECT_FLOAT_EQ(t.x1, 6 + t.radius);
}

}  // namespace
}  // namespace tt::test
