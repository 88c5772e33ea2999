// The procedural look: poses must read differently per flag, stand where the physics puts the feet, and stay
// cheap; effects repeat exactly for the same age; icons stay upright in the y-down interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/effects.hpp"
#include "content/look/golem.hpp"
#include "content/look/icons.hpp"
#include "content/look/look.hpp"
#include "content/boss_marker.hpp"
#include "content/game_content.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/warrior_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/sdl/render_to_png.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "look_shots.hpp"
#include "recording_canvas.hpp"
#include "shared_sounds.hpp"
#include "test_support.hpp"

namespace tt {
namespace {

using testing::RecordingCanvas;
using namespace looktest;

// The golem's swing and throw are chosen by the seconds spent in the state, not by a float
// parameter as the hero's swings are, so timed sets stateTime beside the flag.
std::vector<PoseCase> golemPoses() {
  auto timed = [](const char* name, const char* f, float stateTime) {
    return PoseCase{name, [=](AnimState& a, look::PoseInput& in) { a.setBool(f, true), in.stateTime = stateTime; }};
  };
  return {
      flag("idle", "Idle"),
      {"run", [](AnimState& a, look::PoseInput& in) { a.setBool("Run", true), in.time = 0.2f; }},
      {"back off",
       [](AnimState& a, look::PoseInput& in) { a.setBool("Run", true), a.setFloat("RunType", 1), in.time = 0.2f; }},
      timed("swing 0.1", "Attack", 0.1f),
      timed("swing 0.28", "Attack", 0.28f),
      timed("swing 0.5", "Attack", 0.5f),
      timed("throw 0.1", "Spell", 0.1f),
      timed("throw 0.3", "Spell", 0.3f),
      {"stun", [](AnimState& a, look::PoseInput& in) { a.setBool("Disabled", true), in.time = 0.5f; }},
      {"hit", [](AnimState& a, look::PoseInput& in) { a.setBool("Idle", true), in.hitFlash = 0.7f; }},
      flag("dead", "Dead"),
  };
}

// These two are left out of the foot and height checks: a jump tucks the legs off the ground and a
// dead hero lies flat. JumpSneakAndDeathChangeTheSilhouette gives them limits of their own.
bool isStandingPose(const std::string& n) { return n != "jump" && n != "dead"; }

TEST(HeroLook, EveryPoseStandsOnItsFeetAtHeroHeight) {
  for (const Hero& h : kHeroes) {
    for (const PoseCase& pc : heroPoses()) {
      SCOPED_TRACE(std::string(h.name) + " " + pc.name);
      Shot s = shootPose(h.fn, pc);
      // This has to stop the test, because the bounds of an empty drawing are only starting values
      // and the checks below would say nothing useful.
      ASSERT_GT(s.tris, 40);
      EXPECT_LT(s.tris, 3500) << "a hero should stay cheap to draw (the painter adds an edge fringe per shape)";
      if (!isStandingPose(pc.name)) continue;
      EXPECT_NEAR(s.minY, 0.0f, 0.15f) << "feet rest on the ground";
      // Together these two lines keep the figure around its origin: it may not lie wholly more
      // than 0.2 units to the right or to the left of x = 0, the place the game gives it.
      EXPECT_LT(s.minX, 0.2f);
      EXPECT_GT(s.maxX, -0.2f);
      // Crouching lowers the head by design, so the height band of 2.7 to 5.2 units does not
      // apply. The sneak pose is measured against idle in the next test.
      if (std::string(pc.name) != "sneak") {
        EXPECT_GT(s.maxY, 2.7f);
        EXPECT_LT(s.maxY, 5.2f) << "a raised blade or rod may top the head, no more";
      }
    }
  }
}

// Compares shapes by their bounds alone. Each limit is relative to the ground or to the idle pose,
// so a change to the idle height also moves what sneak is held to.
TEST(HeroLook, JumpSneakAndDeathChangeTheSilhouette) {
  for (const Hero& h : kHeroes) {
    SCOPED_TRACE(h.name);
    auto table = heroPoses();
    Shot idle = shootPose(h.fn, table, "idle");
    Shot jump = shootPose(h.fn, table, "jump");
    Shot sneak = shootPose(h.fn, table, "sneak");
    Shot dead = shootPose(h.fn, table, "dead");
    EXPECT_GT(jump.minY, 0.3f) << "legs tucked under";
    EXPECT_LT(sneak.maxY, idle.maxY - 0.3f) << "crouched lower";
    EXPECT_LT(dead.maxY, 1.5f) << "lying down";
    EXPECT_GT(dead.minY, -0.2f) << "not sunk into the ground";
    // A body on the ground must be more than twice as wide as it is high, which tells lying down
    // from merely crouching low.
    EXPECT_GT(dead.width(), 2.0f * dead.height());
  }
}

TEST(HeroLook, EveryFlagGivesItsOwnPicture) {
  for (const Hero& h : kHeroes) {
    auto table = heroPoses();
    std::vector<Shot> shots;
    for (const PoseCase& pc : table) shots.push_back(shootPose(h.fn, pc));
    // Each pair is compared once, 22 * 21 / 2 = 231 pairs for a hero. The hash covers colours as
    // well as positions, so a pose that only recolours the figure still counts as different.
    for (std::size_t i = 0; i < shots.size(); ++i)
      for (std::size_t j = i + 1; j < shots.size(); ++j)
        EXPECT_NE(shots[i].hash, shots[j].hash) << h.name << ": " << table[i].name << " looks like " << table[j].name;
  }
}

// The hero faces +x, towards the boss. A wound-up blade therefore shows as a smaller minX and a
// strike as a larger maxX, each measured against idle so that the body's own width drops out.
TEST(HeroLook, WarriorSwingReachesForwardAndOverhead) {
  auto table = heroPoses();
  Shot idle = shootPose(look::drawWarrior, table, "idle");
  Shot raised = shootPose(look::drawWarrior, table, "swing 1.0");
  Shot strike = shootPose(look::drawWarrior, table, "swing 1.4");
  EXPECT_LT(raised.minX, idle.minX - 0.5f) << "the wound-up blade points back over the head";
  EXPECT_GT(strike.maxX, idle.maxX + 0.4f) << "the strike reaches towards the boss";
}

TEST(HeroLook, ShieldRisesProgressivelyInFront) {
  // The shield's blue face: its centre moves forward and up as the value goes from 0 to -1.
  auto shieldCentre = [](float v) {
    AnimState a;
    a.setBool("Idle", true);
    a.setFloat("AttackShield", v);
    // The default PoseInput keeps the time fixed, so between the three calls only AttackShield
    // changes and breathing cannot shift the centre.
    Shot s = shootWorld([&](Painter& p) { look::drawWarrior(p, a, {}); });
    Vec2 sum{};
    int n = 0;
    for (std::size_t i = 0; i < s.pts.size(); ++i) {
      const Color& c = s.colors[i];
      // Picks out the shield by colour: blue must be strong and well ahead of red and green. A
      // vertex of (40, 90, 170) passes, since 170 exceeds 110, 40 + 60 and 90 + 30. Repainting the
      // shield's face, or giving the warrior other vertices this blue, would mislead the average.
      if (c.b > 110 && c.b > c.r + 60 && c.b > c.g + 30) sum += s.pts[i], ++n;
    }
    EXPECT_GT(n, 0) << "shield face drawn at " << v;
    // The centre is the plain mean of the vertices, not weighted by area. With none found the
    // check above has already failed, and the origin is returned to avoid dividing by zero.
    return n ? sum * (1.0f / static_cast<float>(n)) : Vec2{};
  };
  // Negative AttackShield values raise the shield, from 0 at rest to -1 fully up; positive ones
  // are used for the swings.
  Vec2 down = shieldCentre(0), half = shieldCentre(-0.5f), up = shieldCentre(-1);
  EXPECT_GT(half.x, down.x + 0.3f) << "swinging round to the front";
  EXPECT_GT(up.x, 0.3f) << "in front of the body";
  EXPECT_GT(half.y, down.y);
  EXPECT_GT(up.y, half.y) << "still rising to cover the chest";
}

// Only whether RunType is zero may matter here, not its sign. Equal hashes demand the same
// triangles in the same order and colours, while the last check makes sure that back-pedalling
// still differs from running forward.
TEST(HeroLook, BackPedalReadsTheSameForEitherSign) {
  auto runType = [](float t) {
    AnimState a;
    a.setBool("Run", true);
    a.setFloat("RunType", t);
    look::PoseInput in;
    in.time = 0.1f;
    return shootWorld([&](Painter& p) { look::drawWarrior(p, a, in); }).hash;
  };
  EXPECT_EQ(runType(1), runType(-1));
  EXPECT_NE(runType(1), runType(0));
}

// The same PoseInput is changed step by step, so each Shot differs from the full one in a single
// field.
TEST(HeroLook, HiddenGearAndHitFlash) {
  for (const Hero& h : kHeroes) {
    SCOPED_TRACE(h.name);
    AnimState a;
    a.setBool("Idle", true);
    look::PoseInput in;
    Shot full = shootWorld([&](Painter& p) { h.fn(p, a, in); });
    in.hasWeapon = false;
    Shot noWeapon = shootWorld([&](Painter& p) { h.fn(p, a, in); });
    EXPECT_LT(noWeapon.tris, full.tris);
    // The weapon has to come back before the flash is drawn, or the triangle counts could not
    // match.
    in.hasWeapon = true;
    in.hitFlash = 1;
    Shot flash = shootWorld([&](Painter& p) { h.fn(p, a, in); });
    EXPECT_EQ(flash.tris, full.tris) << "a flash recolours, it does not move";
    EXPECT_FLOAT_EQ(flash.maxY, full.maxY);
    // Brightness is the mean of r + g + b, from 0 to 765, so the flash must lift an average vertex
    // by more than 100 of that.
    EXPECT_GT(flash.brightness, full.brightness + 100);
  }
  // The shield is checked on the warrior alone, with a fresh input so that neither the flash nor
  // the weapon setting carries over.
  AnimState a;
  a.setBool("Idle", true);
  look::PoseInput in;
  in.hasShield = false;
  Shot noShield = shootWorld([&](Painter& p) { look::drawWarrior(p, a, in); });
  Shot full = shootWorld([&](Painter& p) { look::drawWarrior(p, a, {}); });
  EXPECT_LT(noShield.tris, full.tris);
}

// Yellow star points above a given height.
int starVerticesAbove(const Shot& s, float y) {
  int n = 0;
  for (std::size_t i = 0; i < s.pts.size(); ++i) {
    const Color& c = s.colors[i];
    // Counts vertices by colour and height together, so (255, 210, 60) above the line counts while
    // the same yellow lower on the figure does not. Callers choose a height near the top of the
    // figure for that reason.
    if (c.r > 240 && c.g > 190 && c.b < 110 && s.pts[i].y > y) ++n;
  }
  return n;
}

TEST(HeroLook, StunDrawsStarsOverTheHead) {
  for (const Hero& h : kHeroes) {
    auto table = heroPoses();
    // The idle pose is the control: without it, something yellow worn at head height could pass
    // for stars.
    EXPECT_GT(starVerticesAbove(shootPose(h.fn, table, "stun"), 2.8f), 0) << h.name;
    EXPECT_EQ(starVerticesAbove(shootPose(h.fn, table, "idle"), 2.8f), 0) << h.name;
  }
}

TEST(HeroLook, IdleBreathesAndRunMovesWithTime) {
  AnimState a;
  a.setBool("Idle", true);
  look::PoseInput t0, t1;
  // Only the clock differs between the two inputs. The hashes must differ while the top moves by
  // no more than 0.1 units, so the breathing is seen but does not change the hero's height.
  t1.time = 0.7f;
  Shot i0 = shootWorld([&](Painter& p) { look::drawWarrior(p, a, t0); });
  Shot i1 = shootWorld([&](Painter& p) { look::drawWarrior(p, a, t1); });
  EXPECT_NE(i0.hash, i1.hash);
  EXPECT_NEAR(i0.maxY, i1.maxY, 0.1f) << "breathing is small";
}

// The triangle budget and the size limits apply to each pose, and the hashes are then compared in
// pairs as for the heroes. The heap left by a dead golem is exempt from the height limits and gets
// its own in the next test.
TEST(GolemLook, PosesAreBigAndDistinct) {
  auto table = golemPoses();
  std::vector<Shot> shots;
  for (const PoseCase& pc : table) {
    SCOPED_TRACE(pc.name);
    Shot s = shootPose(look::drawGolem, pc);
    ASSERT_GT(s.tris, 60);
    EXPECT_LT(s.tris, 5000);
    EXPECT_NEAR(s.minY, 0.0f, 0.2f);
    if (std::string(pc.name) != "dead") {
      EXPECT_GT(s.maxY, 4.2f) << "even bent over a slam it towers over the hero";
      EXPECT_LT(s.maxY, 7.5f);
    }
    if (std::string(pc.name) == "idle") {
      // Idle is held more tightly, between 5.0 and 6.2 units, because other tests measure the
      // golem's poses against it.
      EXPECT_NEAR(s.maxY, 5.6f, 0.6f);
    }
    shots.push_back(s);
  }
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_NE(shots[i].hash, shots[j].hash) << table[i].name << " looks like " << table[j].name;
}

// Reads each state from its outline: raised fists lift the top, a slam pushes the front forward.
// The stone cannot be told from the outline, so the throw is judged by its triangle count before
// and after the release.
TEST(GolemLook, SwingThrowStunAndDeathRead) {
  auto table = golemPoses();
  Shot idle = shootPose(look::drawGolem, table, "idle");
  Shot raised = shootPose(look::drawGolem, table, "swing 0.28");
  Shot slammed = shootPose(look::drawGolem, table, "swing 0.5");
  EXPECT_GT(raised.maxY, idle.maxY + 0.8f) << "fists over the head";
  EXPECT_GT(slammed.maxX, idle.maxX + 0.4f) << "fists brought down in front";
  Shot holding = shootPose(look::drawGolem, table, "throw 0.1");
  Shot thrown = shootPose(look::drawGolem, table, "throw 0.3");
  EXPECT_GT(holding.tris, thrown.tris) << "the stone is in the hand only before the release";
  // The line is set at 5.0, near the idle golem's head, where the heroes' test uses 2.8 for their
  // lower heads.
  EXPECT_GT(starVerticesAbove(shootPose(look::drawGolem, table, "stun"), 5.0f), 0);
  Shot dead = shootPose(look::drawGolem, table, "dead");
  EXPECT_LT(dead.maxY, 2.6f) << "a heap of rocks";
  EXPECT_GT(dead.width(), dead.height());
}

// The alert's white "!" over a boss's head: near-white vertices above a height.
int alertVerticesAbove(const Shot& s, float y) {
  int n = 0;
  // The limits are close to pure white, so a pale grey such as (230, 230, 240) is not taken for
  // the alert.
  for (std::size_t i = 0; i < s.pts.size(); ++i)
    if (s.colors[i].r > 250 && s.colors[i].g > 245 && s.colors[i].b > 225 && s.pts[i].y > y) ++n;
  return n;
}

TEST(GolemLook, ItsSwingIsToldOverItsHeadUntilTheFistsLand) {
  auto table = golemPoses();
  // The alert must rise above the top of the idle drawing, so the height is taken from the pose
  // itself and follows any change in the golem's size.
  const float over = shootPose(look::drawGolem, table, "idle").maxY;
  EXPECT_GT(alertVerticesAbove(shootPose(look::drawGolem, table, "swing 0.1"), over), 0) << "as the fists go up";
  EXPECT_GT(alertVerticesAbove(shootPose(look::drawGolem, table, "swing 0.28"), over), 0);
  EXPECT_EQ(alertVerticesAbove(shootPose(look::drawGolem, table, "swing 0.5"), over), 0) << "landed: nothing to tell";
  // Here the height is 0, not the head: an idle golem may have no near-white vertex anywhere above
  // the ground, which also shows that the colour filter does not pick up its body.
  EXPECT_EQ(alertVerticesAbove(shootPose(look::drawGolem, table, "idle"), 0), 0);
}

TEST(EnemyWizardLook, EachCastIsToldOverHisHatUntilItLetsGo) {
  const look::BossLook* wizard = bossLook(4);
  // Both the look and its draw function are pointers that the lambda below follows unchecked, so
  // the test has to stop here if either is missing.
  ASSERT_TRUE(wizard && wizard->draw);
  // Draws one cast at a given number of seconds since it began and counts alert vertices above 5.2
  // units. Every call builds a fresh AnimState, so flags from an earlier cast are not left raised.
  auto cast = [&](const char* flag, float since) {
    AnimState a;
    a.setBool(flag, true);
    look::PoseInput in;
    in.stateTime = since;
    return alertVerticesAbove(shootWorld([&](Painter& p) { wizard->draw(p, a, in); }), 5.2f);
  };
  // At 0.1 seconds all three attacks must still be announced. The lines after it pin the end for
  // two of them, by 0.4 seconds for Attack and by 0.3 for IceVolley.
  for (const char* flag : {"Attack", "Meteorit", "IceVolley"}) EXPECT_GT(cast(flag, 0.1f), 0) << flag;
  EXPECT_EQ(cast("Attack", 0.4f), 0) << "the fireball has left";
  EXPECT_EQ(cast("IceVolley", 0.3f), 0) << "the shards are flying";
  EXPECT_EQ(cast("Shield", 0.1f), 0) << "a shield hurts nobody";
}

// Only time is set and stateTime keeps its default, so the swing has to fall back on the running
// clock. If it did not, both drawings would be the same frozen pose.
TEST(GolemLook, UnknownSwingTimeStillAnimates) {
  AnimState a;
  a.setBool("Attack", true);
  look::PoseInput early, late;
  early.time = 0.1f, late.time = 0.4f;
  Shot e = shootWorld([&](Painter& p) { look::drawGolem(p, a, early); });
  Shot l = shootWorld([&](Painter& p) { look::drawGolem(p, a, late); });
  EXPECT_NE(e.hash, l.hash);
}

// One row of the effects table, shared by the tests and the contact sheet. A life of 0 marks an
// effect without an end, for which the checks on expiry are skipped.
struct EffectCase {
  const char* name;
  std::function<void(Painter&, float)> draw;  // the float is the age or time
  float life;                                  // > 0: draws nothing from then on
  float reach;                                 // the effect stays within this radius of its centre
};

std::vector<EffectCase> effects() {
  // The lambdas give every effect the same signature, with fixed sizes and the age as the only
  // input. For the stone and the cogwheel the age is multiplied by 90, so the test's step of 0.05
  // changes that argument by 4.5. An effect added here is tested and gets a row on the sheet.
  return {
      {"stone", [](Painter& p, float t) { look::drawStone(p, 0.6f, t * 90); }, 0, 0.7f},
      {"shards", [](Painter& p, float t) { look::drawStoneShards(p, t); }, look::kStoneShardsLife, 6},
      {"bomb", [](Painter& p, float t) { look::drawBomb(p, 0.6f, t); }, 0, 1.2f},
      {"burst", [](Painter& p, float t) { look::drawElectricBurst(p, t); }, 0, 3},
      {"cogwheel", [](Painter& p, float t) { look::drawCogwheel(p, 0.9f, t * 90); }, 0, 1.0f},
      {"fireball", [](Painter& p, float t) { look::drawFireball(p, 0.5f, t); }, 0, 1.6f},
      {"stars", [](Painter& p, float t) { look::drawStunStars(p, {0, 0}, t); }, 0, 1.0f},
      {"spark", [](Painter& p, float t) { look::drawHitSpark(p, t); }, look::kHitSparkLife, 1.6f},
      {"dust", [](Painter& p, float t) { look::drawDust(p, t); }, look::kDustLife, 2.5f},
      {"mana shield", [](Painter& p, float t) { look::drawManaShield(p, 2, t); }, 0, 2.2f},
  };
}

TEST(EffectsLook, RepeatExactlyStayNearTheirCentreAndEnd) {
  for (const EffectCase& e : effects()) {
    SCOPED_TRACE(e.name);
    // An effect that ends is sampled at 40% of its life, well before it is gone; an endless one at
    // 0.3.
    float at = e.life > 0 ? e.life * 0.4f : 0.3f;
    Shot a = shootWorld([&](Painter& p) { e.draw(p, at); });
    Shot b = shootWorld([&](Painter& p) { e.draw(p, at); });
    ASSERT_GT(a.tris, 0);
    // The same age must give the same hash, so an effect may not draw on random numbers or on
    // state kept between calls.
    EXPECT_EQ(a.hash, b.hash);
    // The four checks form a square of half-side reach around the origin, so a corner may lie a
    // little further out than the radius.
    EXPECT_GT(a.minX, -e.reach);
    EXPECT_LT(a.maxX, e.reach);
    EXPECT_GT(a.minY, -e.reach);
    EXPECT_LT(a.maxY, e.reach);
    Shot later = shootWorld([&](Painter& p) { e.draw(p, at + 0.05f); });
    EXPECT_NE(a.hash, later.hash) << "it moves";
    if (e.life > 0) {
      // The end is exclusive: at exactly the age of life nothing is drawn any more. A negative
      // age, before the effect has begun, must draw nothing either.
      EXPECT_EQ(shootWorld([&](Painter& p) { e.draw(p, e.life); }).tris, 0);
      EXPECT_EQ(shootWorld([&](Painter& p) { e.draw(p, -0.1f); }).tris, 0);
    }
  }
}

TEST(EffectsLook, ShardsFlyOutAndTheBurstLastsAsLongAsItLives) {
  Shot early = shootWorld([](Painter& p) { look::drawStoneShards(p, 0.05f); });
  Shot late = shootWorld([](Painter& p) { look::drawStoneShards(p, 0.4f); });
  // Between 0.05 and 0.4 the spread must grow by more than one unit, which a mere spin of the
  // shards in place would not give.
  EXPECT_GT(late.width(), early.width() + 1);
  EXPECT_GT(shootWorld([](Painter& p) { look::drawElectricBurst(p, 30); }).tris, 0);
}

// Triangle area on either side of the icon's centre line.
struct Halves {
  double top = 0, bottom = 0, left = 0, right = 0;
};
// Sums triangle areas by side, to tell which half of an icon is heavier. Overlapping shapes count
// twice, so this measures painted area, not visible area. Smaller y is the top, because icons are
// drawn with y down.
Halves halves(const Shot& s, Vec2 centre) {
  Halves h;
  for (std::size_t i = 0; i + 2 < s.pts.size(); i += 3) {
    Vec2 a = s.pts[i], b = s.pts[i + 1], c = s.pts[i + 2];
    // Half the cross product of two edges; the absolute value is needed because triangles may wind
    // either way. With the centre at (300, 200), the triangle (300, 180), (320, 180), (300, 190)
    // has area 100.
    double area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
    // A triangle goes whole to the side its centroid is on, even if it crosses the line. The one
    // above has its centroid near (306.7, 183.3), so its 100 is added to both top and right.
    Vec2 m = (a + b + c) * (1.0f / 3);
    (m.y < centre.y ? h.top : h.bottom) += area;
    (m.x < centre.x ? h.left : h.right) += area;
  }
  return h;
}

const Vec2 kIconAt{300, 200};
constexpr float kIconSize = 96;

Shot shootIcon(look::Icon icon) {
  return shootUi([&](Painter& p) { look::drawIcon(p, icon, kIconAt, kIconSize, Color{230, 230, 240, 255}); });
}

// Icons are walked by number from 0 to kIconCount - 1, so a new one is covered as soon as the
// count includes it.
TEST(IconLook, EveryIconFitsItsSquareAndLooksItsOwn) {
  std::vector<Shot> shots;
  for (int i = 0; i < look::kIconCount; ++i) {
    SCOPED_TRACE(i);
    Shot s = shootIcon(static_cast<look::Icon>(i));
    ASSERT_GT(s.tris, 0);
    // Allows 53.76 pixels from the centre where the square itself ends at 48, which leaves room
    // for outlines and soft edges.
    float half = kIconSize * 0.56f;
    EXPECT_GT(s.minX, kIconAt.x - half);
    EXPECT_LT(s.maxX, kIconAt.x + half);
    EXPECT_GT(s.minY, kIconAt.y - half);
    EXPECT_LT(s.maxY, kIconAt.y + half);
    EXPECT_GT(s.width(), kIconSize * 0.3f) << "fills a fair part of the button";
    shots.push_back(s);
  }
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j) EXPECT_NE(shots[i].hash, shots[j].hash) << i << " vs " << j;
}

TEST(IconLook, IconsAreUprightInTheYDownInterface) {
  // The lock's heavy body is below its shackle; the trophy's cup is above its base.
  Halves lock = halves(shootIcon(look::Icon::Lock), kIconAt);
  // The factor of 1.5 leaves no doubt about which way up the lock is. An icon drawn with y up
  // would swap top and bottom and fail.
  EXPECT_GT(lock.bottom, lock.top * 1.5);
  Halves trophy = halves(shootIcon(look::Icon::Trophy), kIconAt);
  EXPECT_GT(trophy.top, trophy.bottom);
  Halves right = halves(shootIcon(look::Icon::ArrowRight), kIconAt);
  Halves left = halves(shootIcon(look::Icon::ArrowLeft), kIconAt);
  EXPECT_GT(right.right, right.left);
  EXPECT_GT(left.left, left.right);
  Shot jump = shootIcon(look::Icon::Jump);
  Shot sneak = shootIcon(look::Icon::Sneak);
  // Both stand on a ground bar at the bottom (largest y in the interface).
  EXPECT_NEAR(jump.maxY, sneak.maxY, 1.0f);
  // The ground bar must reach below y = 200 + 38.4 = 238.4, so matching heights alone are not
  // enough: both could otherwise match while floating in the middle.
  EXPECT_GT(jump.maxY, kIconAt.y + kIconSize * 0.4f);
}

TEST(IconLook, LevelEmblemsDifferAndOutOfRangeIsSafe) {
  std::vector<Shot> shots;
  // Levels 1 to 10 have emblems of their own; 0 and 11 are the neighbours just outside that range
  // and must still draw something.
  for (int level = 0; level <= 11; ++level) {
    SCOPED_TRACE(level);
    Shot s = shootUi([&](Painter& p) { look::drawLevelEmblem(p, bossLook(level), kIconAt, kIconSize); });
    ASSERT_GT(s.tris, 0);
    EXPECT_GT(s.minY, kIconAt.y - kIconSize * 0.56f);
    EXPECT_LT(s.maxY, kIconAt.y + kIconSize * 0.56f);
    shots.push_back(s);
  }
  EXPECT_EQ(shots[0].hash, shots[11].hash) << "the same plain medallion";
  // Level 0 is left out because it equals level 11 by the check above. Level 11 stays in, so the
  // plain medallion must also differ from every real emblem.
  for (std::size_t i = 1; i <= 10; ++i)
    for (std::size_t j = i + 1; j <= 11; ++j) EXPECT_NE(shots[i].hash, shots[j].hash) << i << " vs " << j;
}

// ---------------------------------------------------------------- contact sheets, for looking at by eye


// ---- The look in the real game scene: where the figures stand, the arena's walls, steps in time.

class FightLook : public ::testing::Test {
 protected:
  // The stored setting and the scenes have to be in place before the load. The pointers are taken
  // after it, once the scene has run two frames; they belong to the scene and the fixture only
  // borrows them.
  void SetUp() override {
    te.store.setInt("DLevelChose", 1);  // no first-run difficulty panel over the menu
    te.store.commit();
    content.registerScenes(te.engine);
    te.engine.loadScene(1);
    te.frames(2);
    hub = te.scene().mainCamera();
    flow = hub->getComponent<ToLevel_1>();
    warrior = hub->getComponent<ChoesnHero>()->warrior.get();
    golem = flow->Level_Enemy[1].get();
  }
  // Clicks a button the way a player would, through the interface system, which gives its reason
  // when it refuses. A failed ASSERT leaves only this helper, so the calling test carries on and
  // may report more failures after the first.
  void press(const std::string& path) {
    GameObject* o = te.scene().find(path);
    ASSERT_TRUE(o && o->getComponent<Button>()) << path;
    std::string why;
    ASSERT_TRUE(te.scene().ui().clickButton(*o->getComponent<Button>(), why)) << path << ": " << why;
    te.frames(1);
  }
  // The first half of a click: the button stays held.
  void hold(const std::string& path) {
    // No frame runs here and nothing releases the button, so it stays down through the frames that
    // the test runs next.
    GameObject* o = te.scene().find(path);
    ASSERT_TRUE(o && o->getComponent<Button>()) << path;
    std::string why;
    ASSERT_TRUE(te.scene().ui().pressButton(*o->getComponent<Button>(), why)) << path << ": " << why;
  }
  void enterLevelOne() {
    for (const char* p : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels",
                          "Canvas/LevelSelect/Level_1", "Canvas/Level_1_Type/Level_1_Type_1_Chose",
                          "Canvas/Level_1_Type/Play"})
      press(p);
    // At 64 frames a second this is 1.5 seconds.
    te.frames(96);  // through the black screen
  }
  int plays(const std::string& clip) const {
    // Counts every matching entry in the log, not just recent ones, so a test that wants the
    // sounds of one stretch takes the count before it and subtracts.
    return static_cast<int>(std::count_if(te.audio.log().begin(), te.audio.log().end(),
                                          [&](const auto& p) { return p.clip == clip; }));
  }
  // The top of the level's ground collider: the line a drawn figure's feet must rest on.
  float groundLine() const {
    GameObject* g = flow->LEVEL[1]->findChild("Ground");
    auto* box = g->getComponent<BoxCollider2D>();
    // Position plus offset is the collider's centre, and half its height more is the top: a ground
    // at -3 with offset 0.5 and height 2 gives -1.5. Scale does not enter the sum, so it holds for
    // an unscaled ground.
    return g->position().y + box->offset.y + box->size.y * 0.5f;
  }

  // Walks the whole way from the menu into the fight instead of using enterLevelOne, which always
  // picks the warrior and leaves no moment to check where the hero stands in the menu.
  void standsOnTheGround(const std::string& card, GameObject* hero) {
    // In the menu the hero stands on the invisible floor at the menu place.
    press("Canvas/Menu/Play");
    press("Canvas/HeroChoice/" + card);
    // Gives the chosen hero nearly a second to come to rest on the menu's floor before its height
    // is read.
    te.frames(60);
    EXPECT_NEAR(hero->position().y, flow->characterMenuPlace->position().y, 0.05f);
    press("Canvas/HeroChoice/ToLevels");
    for (const char* p : {"Canvas/LevelSelect/Level_1", "Canvas/Level_1_Type/Level_1_Type_1_Chose",
                          "Canvas/Level_1_Type/Play"})
      press(p);
    te.frames(64);
    // Figures are drawn with their feet at their origin, so the origin must be on the ground line.
    EXPECT_NEAR(hero->position().y, groundLine(), 0.05f);
    EXPECT_NEAR(golem->position().y, groundLine(), 0.05f);
    // The place that marks the hero's start must lie on the ground line itself, with a much
    // smaller tolerance than the figures get, or a hero put there would begin above or inside the
    // ground.
    EXPECT_NEAR(flow->level_place[1]->position().y, groundLine(), 1e-4f);
  }

  // Members are destroyed in reverse order, so the content goes before the engine its scenes were
  // registered with. Keep these two in this order.
  testing::TestEngine te;
  GameContent content{testing::sharedSounds()};
  GameObject* hub = nullptr;
  ToLevel_1* flow = nullptr;
  GameObject* warrior = nullptr;
  GameObject* golem = nullptr;
};

TEST_F(FightLook, HeroAndGolemStandOnTheGroundTheirPlacesMark) {
  standsOnTheGround("WarriorCard", warrior);
}

TEST_F(FightLook, TheWizardStandsOnTheGroundHisPlacesMark) {
  // The fixture keeps a pointer to the warrior only, so the wizard is fetched from the hub's
  // component.
  standsOnTheGround("WizardCard", hub->getComponent<ChoesnHero>()->wizard.get());
}

TEST_F(FightLook, TheArenaIsClosedByDrawnWallsTheHeroStopsAt) {
  enterLevelOne();
  GameObject* left = flow->LEVEL[1]->findChild("LeftWall");
  GameObject* right = flow->LEVEL[1]->findChild("RightWall");
  ASSERT_TRUE(left && right);
  for (GameObject* w : {left, right}) {
    EXPECT_EQ(w->tag, w->name);
    EXPECT_TRUE(w->getComponent<BoxCollider2D>());
    ASSERT_TRUE(w->getComponent<GroundView>()) << w->name << " is drawn";
    EXPECT_EQ(w->getComponent<GroundView>()->kind, GroundView::Kind::Wall);
  }
  golem->getComponent<EnemyStats>()->Speed = 0;  // keep the golem out of the way
  auto* ctl = warrior->getComponent<WarriorController>();
  hold("Canvas/Fight/RunBack");
  // Three seconds with the button held, enough to reach the wall from the starting place.
  te.frames(3 * 64);
  EXPECT_TRUE(ctl->LeftWall);
  // The button is still down, so the run must have been ended by the wall and not by a release.
  EXPECT_FALSE(ctl->runBack);
  auto* box = left->getComponent<BoxCollider2D>();
  // The inner face of the left wall is half its width to the right of its centre. The hero's
  // origin has to end up within one unit beyond it.
  float face = left->position().x + box->size.x * 0.5f;
  EXPECT_GT(warrior->position().x, face);
  EXPECT_LT(warrior->position().x, face + 1.0f) << "stopped at the wall";
  // The camera, following the hero, keeps the wall in view.
  float camX = hub->position().x;
  // Half the view's width is 12 * 16 / 9, about 21.3 units; a wall face further than that from the
  // camera would be off the screen.
  EXPECT_LT(std::fabs(camX - face), 12 * 16.0f / 9.0f);
}

TEST_F(FightLook, RunningStepsInTimeWithTheStrideAndStandingIsSilent) {
  enterLevelOne();
  golem->getComponent<EnemyStats>()->Speed = 0;
  // Taken after the level has been entered, so steps heard on the way there do not count.
  int before = plays("step");
  te.frames(2 * 64);
  EXPECT_EQ(plays("step"), before) << "standing still";
  hold("Canvas/Fight/RunForward");
  te.frames(1 * 64 + 32);  // 1.5 s at 3.2 footfalls a second
  int steps = plays("step") - before;
  // 1.5 seconds at 3.2 footfalls a second make 4.8 steps. Four to six are allowed, because the
  // result depends on where in the stride the run begins and ends.
  EXPECT_GE(steps, 4);
  EXPECT_LE(steps, 6);
}

TEST_F(FightLook, ALandedHitFlashesTheFigureAndARefillDoesNot) {
  enterLevelOne();
  auto* view = golem->getComponent<CharacterView>();
  auto* stats = golem->getComponent<EnemyStats>();
  ASSERT_TRUE(view && stats);
  // Health is lowered directly with no call to deal damage, so the view has to notice the drop by
  // itself.
  stats->Health -= 10;
  te.frames(1);
  EXPECT_GT(view->hitFlash, 0.9f);
  // 20 frames are about 0.3 seconds, by which time the flash must be at exactly zero and not
  // merely faint.
  te.frames(20);
  EXPECT_EQ(view->hitFlash, 0) << "a short flash";
  // A rise in health is also a change. This checks that the view reacts to losses only, so a
  // refill does not look like a hit.
  stats->Health = stats->MaxHealth;
  te.frames(1);
  EXPECT_EQ(view->hitFlash, 0);
}

TEST_F(FightLook, EveryFightBarCarriesAnIconAndACaptionOfItsOwn) {
  enterLevelOne();
  te.frames(1);
  std::vector<std::string> captions;
  // A std::function, because the lambda has to call itself for the children. The ASSERTs inside
  // leave only the current call, so a faulty bar does not stop the search through the rest.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    // Bars that are switched off are skipped, so the list holds just what the player sees in this
    // fight.
    if (o.getComponent<Slider>() && o.activeInHierarchy()) {
      SCOPED_TRACE(o.path());
      GameObject* badge = o.findChild("Badge");
      ASSERT_TRUE(badge && badge->getComponent<Image>());
      EXPECT_TRUE(badge->getComponent<Image>()->icon);
      GameObject* caption = o.findChild("Caption");
      ASSERT_TRUE(caption && caption->getComponent<Text>());
      EXPECT_FALSE(caption->getComponent<Text>()->text.empty());
      captions.push_back(caption->getComponent<Text>()->text);
    }
    for (GameObject* ch : o.children()) walk(*ch);
  };
  // The walk visits a parent before its children and the children in order, and the captions are
  // compared as an ordered list. Moving a bar in the tree therefore changes the expected result,
  // even if its text stays the same.
  walk(*te.scene().find("Canvas/Fight"));
  // The warrior's health, will and shield, and the boss under his own name.
  EXPECT_EQ(captions, (std::vector<std::string>{"Health", "Will", "Shield", "Golem"}));
}

TEST_F(FightLook, BackInTheMenuTheLingeringLevelDrawsNoSkyOverTheMenus) {
  enterLevelOne();
  auto* sky = flow->LEVEL[1]->findChild("Backdrop")->getComponent<BackdropView>();
  ASSERT_TRUE(sky);
  // Calls the backdrop's own draw, apart from the rest of the scene, so other drawings cannot hide
  // or fake the result. It returns recorded points; only zero against more than zero matters here.
  auto trianglesOf = [&] {
    RecordingCanvas c;
    Painter p(c, Affine2{60, 0, 0, -60, 960, 540});
    sky->draw(p);
    return c.pts_.size();
  };
  EXPECT_GT(trianglesOf(), 0u) << "the level's sky in its fight";
  press("Canvas/Fight/Pause");
  press("Canvas/PauseCollider/Menu");
  te.frames(64 + 8);  // the black screen has lifted off the menu
  // If the level were already off, an empty sky would prove nothing. The level must still be
  // active for the last check to mean that the backdrop itself holds back.
  ASSERT_TRUE(flow->LEVEL[1]->activeInHierarchy()) << "the level switches itself off only later";
  EXPECT_EQ(trianglesOf(), 0u);
}

// The hub's "Bash" shakes the view while it is up, hardest as it rises; the world is drawn moved by the shake,
// and nothing the game measures moves with it.
TEST_F(FightLook, TheHubsBashShakesTheViewWhileItIsUpAndMovesOnlyWhatIsDrawn) {
  enterLevelOne();
  // A golem that walked up and hit the hero could move him, and the camera with him, and the check
  // on the hub's position would fail for the wrong reason.
  golem->getComponent<EnemyStats>()->Speed = 0;
  auto* camera = hub->getComponent<Camera>();
  auto* bash = hub->getComponent<Animator>();
  ASSERT_TRUE(camera && bash);
  te.frames(1);
  EXPECT_EQ(camera->shake, Vec2{}) << "still while the flag is down";
  // The hero stands still from here on, so the hub has to keep exactly this position however
  // strong the shake is.
  const Vec3 followed = hub->position();
  bash->setBool("Bash", true);
  float first = 0, later = 0;
  std::vector<Vec2> seen;
  for (int i = 0; i < 64; ++i) {
    te.frames(1);
    const float k = camera->shake.length();
    // The jolt is the largest shake in the first 4 frames and the tremor the largest in frames 41
    // to 63. Taking the maximum over several frames avoids a moment when the wobble happens to
    // pass through zero.
    if (i < 4) first = std::max(first, k);
    if (i > 40) later = std::max(later, k);
    seen.push_back(camera->shake);
    EXPECT_EQ(hub->position(), followed) << "the camera's own place is the hero's, not the shake's";
  }
  EXPECT_GT(first, 0.2f);
  EXPECT_GT(later, 0.02f) << "a tremor while it stays up";
  EXPECT_LT(later, first) << "the jolt settles";
  EXPECT_NE(seen[10], seen[11]) << "it wobbles";
  // The flag is still up here, so the pause alone has to bring the shake to zero.
  te.engine.time().setTimeScale(0);
  te.frames(1);
  EXPECT_EQ(camera->shake, Vec2{}) << "still while paused";
  te.engine.time().setTimeScale(1);
  bash->setBool("Bash", false);
  te.frames(1);
  EXPECT_EQ(camera->shake, Vec2{});

  // Drawn with a shake, the world moves by it on the screen and the interface stays.
  auto draw = [&](Vec2 shake) {
    // The shake is set right before the render with no frame between, because running a frame
    // would overwrite it, as the checks above show.
    camera->shake = shake;
    RecordingCanvas c;
    te.engine.render(c);
    return c.pts_;
  };
  const std::vector<Vec2> still = draw({}), shaken = draw({0.5f, 0});
  // Both renders must hold the same number of points, or the first and last points would not
  // belong to the same shapes.
  ASSERT_EQ(still.size(), shaken.size());
  // 1080 pixels over twice the orthographic size gives pixels per unit, times the shake of 0.5
  // units. With a size of 12 that is 45 * 0.5 = 22.5 pixels. The view moves right, so the world
  // shifts left, hence the minus sign below.
  const float px = 1080.0f / (2 * camera->orthographicSize) * 0.5f;
  EXPECT_NEAR(shaken.front().x - still.front().x, -px, 0.01f) << "the world, drawn first";
  EXPECT_NEAR(shaken.back().x, still.back().x, 1e-4f) << "the interface, drawn last";
}

// The DISABLED_ prefix keeps this out of normal runs; it has to be asked for by the flag for
// disabled tests. It writes its pictures to /tmp/look and checks only that the rendering succeeds.
TEST(LookSheet, DISABLED_RenderSheets) {
  poseSheet("/tmp/look/warrior.png", look::drawWarrior, heroPoses(), 55, 260);
  poseSheet("/tmp/look/wizard.png", look::drawWizard, heroPoses(), 55, 260);
  poseSheet("/tmp/look/golem.png", look::drawGolem, golemPoses(), 36, 300);

  auto fx = effects();
  const float ages[] = {0.0f, 0.1f, 0.25f, 0.45f, 0.65f};
  std::string error;
  EXPECT_TRUE(sdl::renderToPng(
      5 * 200, static_cast<int>(fx.size()) * 200,
      [&](Canvas& c) {
        for (std::size_t r = 0; r < fx.size(); ++r)
          for (int k = 0; k < 5; ++k) {
            // Each effect has its origin in the middle of a 200-pixel cell at 50 pixels a unit, so
            // 2 units reach the cell's edge. Effects with a larger reach, such as the shards, may
            // spill into their neighbours.
            Painter p(c, Affine2{50, 0, 0, -50, k * 200.0f + 100, static_cast<float>(r) * 200 + 100});
            fx[r].draw(p, ages[k]);
            Painter ui(c);
            ui.text(fx[r].name, {k * 200.0f + 6, static_cast<float>(r) * 200 + 4}, 14, Color{255, 255, 255, 255});
          }
      },
      "/tmp/look/effects.png", error))
      << error;

  EXPECT_TRUE(sdl::renderToPng(
      9 * 110, 5 * 110,
      [&](Canvas& c) {
        Painter p(c);
        for (int i = 0; i < look::kIconCount; ++i) {
          // Nine icons to a row, and the fifth row belongs to the emblems below, so this layout
          // has room for 36 icons before the two overlap.
          Vec2 at{static_cast<float>(i % 9) * 110 + 55, static_cast<float>(i / 9) * 110 + 55};
          p.roundedRect(at - Vec2{48, 48}, at + Vec2{48, 48}, 14, Color{20, 24, 34, 200});
          look::drawIcon(p, static_cast<look::Icon>(i), at, 72, Color{236, 232, 220, 255});
        }
        for (int level = 1; level <= 10; ++level) {
          // Ten emblems share the width of nine icon cells, so they are set 99 pixels apart
          // instead of 110. The last is centred at 941 and its frame ends at 987, within the 990
          // pixels of the sheet.
          Vec2 at{static_cast<float>(level - 1) * 99 + 50, 4 * 110 + 55};
          p.roundedRect(at - Vec2{46, 46}, at + Vec2{46, 46}, 14, Color{40, 44, 60, 255});
          look::drawLevelEmblem(p, bossLook(level), at, 80);
        }
      },
      "/tmp/look/icons.png", error))
      << error;
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST(BossMarker, AnArrowOnlyForABossWhoseBodyIsOutOfViewAtItsEdgeAndKeptOnScreen) {
  const Vec2 view{100, 0}, half{21, 12};  // the view spans x 79..121
  struct Case {
    Vec2 lo, hi;  // the body
    int side;
    Vec2 tip;
  };
  // An arrow sits 1.4 units inside the view's edge, 121 - 1.4 = 119.6 or 79 + 1.4 = 80.4, at the
  // body's middle height: (-8 - 3) / 2 = -5.5. In the last case the middle is 40.5, which is held
  // at 9, 3 units under the top of the view. The third body shows 5 units and gets no arrow, while
  // the fourth shows only 1 and gets one.
  const Case cases[] = {
      {{108, -8}, {112, -3}, 0, {}},                // well in view
      {{118, -8}, {122, -3}, 0, {}},                // at the edge, most of it still seen
      {{116, -8}, {140, 0}, 0, {}},                 // a long body whose centre is far out: its near end shows
      {{120, -8}, {126, -3}, 1, {119.6f, -5.5f}},   // hardly a sliver in view: the arrow, at its middle height
      {{123, -8}, {127, -3}, 1, {119.6f, -5.5f}},   // off to the right
      {{68, -8}, {72, -3}, -1, {80.4f, -5.5f}},     // off to the left
      {{138, 38}, {142, 43}, 1, {119.6f, 9.0f}},    // far above: the arrow stays on screen
  };
  for (const Case& c : cases) {
    Vec2 tip{};
    EXPECT_EQ(BossMarker::edgeArrow(c.lo, c.hi, view, half, tip), c.side) << c.lo.x;
    // Without an arrow the tip has no meaning, so it is not compared. The body's left edge labels
    // each failure, as it differs in every case.
    if (c.side != 0) {
      EXPECT_NEAR(tip.x, c.tip.x, 1e-4f) << c.lo.x;
      EXPECT_NEAR(tip.y, c.tip.y, 1e-4f) << c.lo.x;
    }
  }
}

}  // namespace
}  // namespace tt
