/*
 * Draws boss figures and level backdrops into a recording canvas and checks the triangles and
 * colours that come out, so no reference images are needed. record runs a drawing call and turns
 * its points back into the caller's units; boss and backdrop call it with fixed settings. The
 * tests then compare the resulting Drawing values by bounds, triangle count, average colour or
 * point by point. The kBosses table says which flags each figure must answer to and drives most of
 * the boss tests. The last test is disabled by its name and writes image sheets to be judged by
 * eye.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrops.hpp"
#include "content/look/look.hpp"
#include "platform/sdl/render_to_png.hpp"
#include "recording_canvas.hpp"

namespace {

using tt::AnimState;
using tt::Color;
using tt::Painter;
using tt::Vec2;
using tt::look::PoseInput;
using tt::testing::RecordingCanvas;

// Every level has its place and its boss's figure, built or still to come.
constexpr int kLevels = 10;
const tt::look::BossLook* place(int level) { return tt::bossLook(level); }
void drawBoss(Painter& p, int level, const AnimState& a, const PoseInput& in) {
  // A level without a look, or a look without a draw function, draws nothing at all. The check on
  // unknown levels counts on getting 0 triangles this way.
  if (const tt::look::BossLook* l = place(level); l && l->draw) l->draw(p, a, in);
}

struct Box {
  // The bounds start inside out, so the first point sets all four. A drawing with no points keeps
  // them that way: its box covers no real area, yet it counts as lying inside any other box.
  float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
  bool contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

// Canvas pixels per world unit; the map flips y so world space stays y-up.
constexpr float kPx = 50.0f;
// World (2, 3) lands on canvas (100, -150), and record divides by 50 and -50 to get it back.
const tt::Affine2 kWorldToCanvas{kPx, 0, 0, -kPx, 0, 0};

struct Drawing {
  std::vector<Vec2> pts;  // back in world units
  std::vector<Color> colors;
  Box box() const {
    Box b;
    for (Vec2 p : pts) {
      b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
      b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
  }
  std::size_t triangles() const { return pts.size() / 3; }
  // Points are compared in drawing order, so the same outline built from other triangles counts as
  // different. Colours are not compared.
  bool sameAs(const Drawing& o, float tol = 1e-3f) const {
    if (pts.size() != o.pts.size()) return false;
    for (std::size_t i = 0; i < pts.size(); ++i)
      if (std::fabs(pts[i].x - o.pts[i].x) > tol || std::fabs(pts[i].y - o.pts[i].y) > tol) return false;
    return true;
  }
};

template <class Fn>
Drawing record(Fn draw, tt::Affine2 base = kWorldToCanvas) {
  RecordingCanvas c;
  {
    // The painter gets its own block so that it has ended before the canvas is read.
    Painter p(c, base);
    draw(p);
  }
  Drawing d;
  // Only scale and offset are undone, so a base map must have no rotation or skew, and neither
  // scale may be 0.
  float sx = base.a, sy = base.d;
  for (Vec2 q : c.pts_) d.pts.push_back({(q.x - base.tx) / sx, (q.y - base.ty) / sy});
  d.colors = c.colors_;
  return d;
}

// Each boss with the flags its controller sets; the first is the resting pose.
struct BossFlags {
  int level;
  const char* name;
  std::vector<const char*> flags;  // besides "Idle", "Dead", "Disabled"
  // False means the figure has no pose of its own for Disabled, and the tests then leave that flag
  // and the stun order out.
  bool stuns;
  // Limit for the highest point of any pose, measured from the ground at y = 0 in world units.
  float maxHeight;
};
// Level 1 is not listed, as it is checked on its own. Level 5 has no flags, so code that takes
// flags[0] must first ask whether the list is empty.
const std::vector<BossFlags> kBosses = {
    {2, "ghost", {"Run", "Attack", "UseSpell"}, true, 8},
    {3, "dragon", {"Start", "Attack", "Ray", "Spell", "InWater"}, true, 8},
    {4, "wizard", {"Attack", "Meteorit", "IceVolley", "Shield"}, true, 8},
    {5, "gnome", {}, false, 8},
    {6, "gorilla", {"Run", "Jump", "InJumpAttack", "EchoStomp"}, true, 8},
    {7, "lavagolem", {"Dive", "UnDive", "Attack", "Stone"}, true, 9.5f},
    {8, "scorpion", {"Run", "TailSpell", "TailFire", "SlawsSpell"}, true, 8},
    // Both large ones lift something overhead in one pose.
    {9, "giant", {"Hiting", "Weight", "Stones"}, false, 13.5f},
    {10, "god", {"Run", "Attack", "Slide", "Spell_1", "Spell_3"}, true, 12},
};

AnimState only(const char* flag) {
  AnimState a;
  a.setBool(flag, true);
  return a;
}

// The default time is fixed because the idle pose moves by itself. Two calls that differ only in
// flags can then be compared point by point.
Drawing boss(int level, const AnimState& a, float time = 0.4f, float flash = 0) {
  PoseInput in;
  in.time = time;
  in.hitFlash = flash;
  return record([&](Painter& p) { drawBoss(p, level, a, in); });
}

TEST(LookBosses, EveryPoseDrawsWithinASaneBoxStandingOnTheGround) {
  for (const auto& b : kBosses) {
    std::vector<const char*> poses = b.flags;
    poses.push_back("Idle");
    poses.push_back("Dead");
    if (b.stuns) poses.push_back("Disabled");
    for (const char* f : poses) {
      SCOPED_TRACE(std::string(b.name) + " " + f);
      Drawing d = boss(b.level, only(f));
      ASSERT_GT(d.triangles(), 20u);
      Box box = d.box();
      EXPECT_GT(box.x0, -9.0f);
      EXPECT_LT(box.x1, 9.0f);
      // Feet or base near y = 0: nothing deep underground, something near the floor.
      EXPECT_GT(box.y0, -1.5f);
      EXPECT_LT(box.y0, 1.2f);
      EXPECT_LT(box.y1, b.maxHeight);
      // A figure squashed flat onto the ground would pass the limits above, so some real height is
      // asked for too.
      EXPECT_GT(box.y1 - box.y0, 1.0f);
    }
  }
}

TEST(LookBosses, RestingFiguresHaveTheirIntendedSize) {
  struct Size { int level; float minH, maxH; };
  // Each row holds a level and the least and greatest height of its Idle pose: level 2 must
  // measure 4 to 7 units from lowest to highest point. maxHeight is looser, because it has to fit
  // the attacks as well.
  const Size sizes[] = {{2, 4, 7}, {3, 4, 8}, {4, 3.8f, 6}, {5, 3.5f, 7}, {6, 3.5f, 6.5f},
                        {7, 5, 8}, {8, 4, 7}, {9, 7, 10}, {10, 7, 10}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.level);
    Box box = boss(s.level, only("Idle")).box();
    EXPECT_GE(box.y1 - box.y0, s.minH);
    EXPECT_LE(box.y1 - box.y0, s.maxH);
  }
}

TEST(LookBosses, EveryFlagChangesThePose) {
  for (const auto& b : kBosses) {
    Drawing idle = boss(b.level, only("Idle"));
    std::vector<const char*> poses = b.flags;
    poses.push_back("Dead");
    if (b.stuns) poses.push_back("Disabled");
    for (const char* f : poses) {
      SCOPED_TRACE(std::string(b.name) + " " + f);
      EXPECT_FALSE(boss(b.level, only(f)).sameAs(idle));
    }
  }
}

TEST(LookBosses, DeathOutranksStunAndStunOutranksAnAttack) {
  for (const auto& b : kBosses) {
    SCOPED_TRACE(b.name);
    AnimState deadAndStunned = only("Dead");
    deadAndStunned.setBool("Disabled", true);
    // With an attack flag added, three states compete, and the result must be the very drawing
    // that Dead gives alone.
    if (!b.flags.empty()) deadAndStunned.setBool(b.flags[0], true);
    EXPECT_TRUE(boss(b.level, deadAndStunned).sameAs(boss(b.level, only("Dead"))));
    // This needs both a stunned pose and a flag to interrupt, so levels 5 and 9 are passed over.
    if (b.stuns && !b.flags.empty()) {
      AnimState stunnedMidAttack = only("Disabled");
      stunnedMidAttack.setBool(b.flags[0], true);
      EXPECT_TRUE(boss(b.level, stunnedMidAttack).sameAs(boss(b.level, only("Disabled"))));
    }
  }
}

TEST(LookBosses, TimeMovesTheIdleAndHitFlashWhitens) {
  for (const auto& b : kBosses) {
    SCOPED_TRACE(b.name);
    EXPECT_FALSE(boss(b.level, only("Idle"), 0.3f).sameAs(boss(b.level, only("Idle"), 1.1f)));
    // Averages r + g + b over the recorded colours, a scale from 0 to 765, so the margin of 20
    // asked below is about 7 per channel. The max with 1 keeps an empty drawing from dividing by
    // zero.
    auto brightness = [](const Drawing& d) {
      double s = 0;
      for (Color c : d.colors) s += c.r + c.g + c.b;
      return s / static_cast<double>(std::max<std::size_t>(d.colors.size(), 1));
    };
    EXPECT_GT(brightness(boss(b.level, only("Idle"), 0.4f, 1.0f)), brightness(boss(b.level, only("Idle"))) + 20);
  }
}

TEST(LookBosses, LevelOneIsTheGolemAndUnknownLevelsDrawNothing) {
  EXPECT_GT(boss(1, only("Idle")).triangles(), 20u);
  // 0 and 11 lie just outside the valid levels 1 to 10, and -3 and 99 far outside.
  for (int level : {0, -3, 11, 99}) EXPECT_EQ(boss(level, only("Idle")).triangles(), 0u) << level;
}

// ---- backdrops -------------------------------------------------------------------------------

struct ViewCase { Vec2 cam; float halfHeight, aspect; };
const ViewCase kViews[] = {{{0, 0}, 12, 16.0f / 9}, {{137.5f, -80}, 12, 20.0f / 9}, {{-400, 30}, 9, 4.0f / 3}};

// Drawn at the pixel density of a 1080-pixel-high screen.
Drawing backdrop(int level, const ViewCase& v, float time = 2.0f) {
  // The view is twice halfHeight tall, so 12 gives 1080 / 24 = 45 pixels per unit and 9 gives 60.
  float px = 1080 / (2 * v.halfHeight);
  return record([&](Painter& p) { tt::look::drawLevelBackdrop(p, place(level), v.cam, v.halfHeight, v.aspect, time); },
                tt::Affine2{px, 0, 0, -px, 0, 0});
}

TEST(LookBackdrops, EachLevelCoversTheWholeViewWithinItsTriangleBudget) {
  for (int level = 1; level <= kLevels; ++level) {
    for (const auto& v : kViews) {
      SCOPED_TRACE("level " + std::to_string(level) + " cam " + std::to_string(v.cam.x));
      Drawing d = backdrop(level, v);
      float hw = v.halfHeight * v.aspect;
      Box view{v.cam.x - hw, v.cam.y - v.halfHeight, v.cam.x + hw, v.cam.y + v.halfHeight};
      EXPECT_TRUE(d.box().contains(view));
      EXPECT_LT(d.triangles(), 1500u);
      // Nothing strays far outside the view (wasted work, or a layer placed in the wrong space).
      Box loose{view.x0 - hw, view.y0 - v.halfHeight, view.x1 + hw, view.y1 + v.halfHeight};
      EXPECT_TRUE(loose.contains(d.box()));
      // The props fall where their cells' draws put them: the budget holds wherever the camera goes (swept
      // with the widest view, which shows the most of them).
      if (v.aspect < 2.1f) continue;
      std::size_t most = 0;
      float mostAt = 0;
      // Tries 140 camera positions, from x = -162.5 to about 435, and keeps the worst one for the
      // message.
      for (float dx = -300; dx <= 300; dx += 4.3f) {
        const std::size_t n = backdrop(level, ViewCase{{v.cam.x + dx, v.cam.y}, v.halfHeight, v.aspect}).triangles();
        if (n > most) most = n, mostAt = v.cam.x + dx;
      }
      EXPECT_LT(most, 1500u) << "with the camera at x = " << mostAt;
    }
  }
}

TEST(LookBackdrops, LayersMoveSlowerThanTheCamera) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    ViewCase a{{10, 0}, 12, 16.0f / 9}, b{{16, 0}, 12, 16.0f / 9};
    Drawing da = backdrop(level, a), db = backdrop(level, b);
    // Shifted back by the camera move, a backdrop glued to the camera would repeat exactly.
    for (Vec2& q : db.pts) q.x -= 6;
    EXPECT_FALSE(da.sameAs(db, 0.01f));
  }
}

TEST(LookBackdrops, LevelsLookDifferent) {
  auto average = [](const Drawing& d) {
    double r = 0, g = 0, b = 0;
    for (Color c : d.colors) r += c.r, g += c.g, b += c.b;
    double n = static_cast<double>(std::max<std::size_t>(d.colors.size(), 1));
    return std::vector<double>{r / n, g / n, b / n};
  };
  std::vector<std::vector<double>> avg;
  for (int level = 1; level <= kLevels; ++level) avg.push_back(average(backdrop(level, kViews[0])));
  for (std::size_t i = 0; i < avg.size(); ++i)
    for (std::size_t j = i + 1; j < avg.size(); ++j) {
      double dist = std::fabs(avg[i][0] - avg[j][0]) + std::fabs(avg[i][1] - avg[j][1]) + std::fabs(avg[i][2] - avg[j][2]);
      // The distance adds up three channels, so 6 can be as little as 2 in each of red, green and
      // blue. Every pair of levels has to pass.
      EXPECT_GT(dist, 6.0) << "levels " << i + 1 << " and " << j + 1;
    }
}

TEST(LookBackdrops, MenuSceneFillsItsRectangle) {
  for (Vec2 size : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
    // The menu is drawn straight in pixels from the top left corner, so the base map stays the
    // plain default.
    Drawing d = record([&](Painter& p) { tt::look::drawMenuBackdrop(p, size.x, size.y, 3.0f); }, tt::Affine2{});
    EXPECT_TRUE(d.box().contains(Box{0, 0, size.x, size.y}));
    EXPECT_LT(d.triangles(), 1500u);
  }
}

TEST(LookBackdrops, ArenaPiecesFillTheirRectanglesAndNothingWhenEmpty) {
  using namespace tt::look;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    Box ground = record([&](Painter& p) { drawGround(p, -40, 60, -80, place(level)); }).box();
    EXPECT_TRUE(ground.contains(Box{-40, -80 - kGroundDepth, 60, -80}));
    EXPECT_NEAR(ground.y1, -80, 0.1f);
    Box wall = record([&](Painter& p) { drawWall(p, 25, -80, -50, place(level)); }).box();
    // The x given to a wall is its middle, so it must reach half of kWallWidth to each side. The
    // next check lets its decoration add less than 1 unit in all.
    EXPECT_TRUE(wall.contains(Box{25 - kWallWidth / 2, -80, 25 + kWallWidth / 2, -50}));
    EXPECT_LT(wall.x1 - wall.x0, kWallWidth + 1);
  }
  for (bool lava : {false, true}) {
    Box pool = record([&](Painter& p) { drawLiquid(p, -10, 10, -79, 4, lava, 1.5f); }).box();
    // The surface is at -79 and the pool 4 deep, which puts the bottom at -83. The top edge may
    // fall anywhere between -79.3 and -78.5, so the surface need not be flat.
    EXPECT_TRUE(pool.contains(Box{-10, -83, 10, -79.3f}));
    EXPECT_LT(pool.y1, -78.5f);
  }
  // Ground of no width, a wall whose top lies below its foot and a pool of no depth must each draw
  // nothing, not a shape turned inside out.
  EXPECT_EQ(record([](Painter& p) { drawGround(p, 5, 5, 0, place(1)); }).triangles(), 0u);
  EXPECT_EQ(record([](Painter& p) { drawWall(p, 0, 3, 1, place(1)); }).triangles(), 0u);
  EXPECT_EQ(record([](Painter& p) { drawLiquid(p, 0, 4, 0, 0, true, 0); }).triangles(), 0u);
}

// ---- sheets for looking at ---------------------------------------------------------------------

TEST(LookBossSheet, DISABLED_RenderSheets) {
  const std::string dir = "/tmp/look2/";
  std::filesystem::create_directories(dir);
  std::string err;
  for (const auto& b : kBosses) {
    std::vector<const char*> poses{"Idle"};
    poses.insert(poses.end(), b.flags.begin(), b.flags.end());
    if (b.stuns) poses.push_back("Disabled");
    poses.push_back("Dead");
    poses.push_back("Idle");  // the last cell shows the hit flash
    const int cell = 300, w = cell * static_cast<int>(poses.size()), h = 420;
    bool ok = tt::sdl::renderToPng(w, h, [&](tt::Canvas& c) {
      Painter p(c);
      p.gradientRect({0, 0}, {float(w), float(h)}, {70, 80, 96, 255}, {40, 44, 56, 255});
      for (std::size_t i = 0; i < poses.size(); ++i) {
        float x = float(i) * cell + cell * 0.5f;
        p.rect({x - cell * 0.5f, 360}, {x + cell * 0.5f, 362}, {200, 200, 200, 120});
        bool flashCell = i + 1 == poses.size();
        p.text(flashCell ? "hit" : poses[i], {x, 380}, 20, {255, 255, 255, 255}, tt::TextAlign::Center);
        // push and pop keep this cell's shift and scale from reaching the next one. At 30 pixels
        // per unit above the floor line at 360, a figure of 12 units just touches the top of the
        // sheet.
        p.push();
        p.translate({x, 360});
        p.scale({30, -30});
        PoseInput in;
        in.time = 0.7f;
        in.hitFlash = flashCell ? 0.8f : 0;
        drawBoss(p, b.level, only(poses[i]), in);
        p.pop();
      }
    }, dir + "boss" + std::to_string(b.level) + "_" + b.name + ".png", err);
    EXPECT_TRUE(ok) << err;
  }
  // Backdrops at game scale with a floor, walls, a pool where the level has one, and the boss.
  for (int level = 1; level <= kLevels; ++level) {
    const int w = 1280, h = 720;
    bool ok = tt::sdl::renderToPng(w, h, [&](tt::Canvas& c) {
      float hh = 12, aspect = float(w) / float(h);
      Vec2 cam{20, -72};
      float px = h / (2 * hh);
      // Puts the camera's point in the middle of the image. With px = 30, world (20, -72) goes to
      // x = 600 + 640 - 600 = 640 and y = 2160 + 360 - 2160 = 360.
      Painter p(c, tt::Affine2{px, 0, 0, -px, w * 0.5f - cam.x * px, h * 0.5f + cam.y * px});
      tt::look::drawLevelBackdrop(p, place(level), cam, hh, aspect, 2.0f);
      float floorY = -80;
      // These two levels get a gap in the floor from x = 8 to 32, filled by a pool half a unit
      // lower, with lava on level 7.
      if (level == 3 || level == 7) {
        tt::look::drawGround(p, -10, 8, floorY, place(level));
        tt::look::drawGround(p, 32, 60, floorY, place(level));
        tt::look::drawLiquid(p, 8, 32, floorY - 0.5f, 6, level == 7, 2.0f);
      } else {
        tt::look::drawGround(p, -10, 60, floorY, place(level));
      }
      tt::look::drawWall(p, 2, floorY, -58, place(level));
      tt::look::drawWall(p, 38, floorY, -58, place(level));
      p.push();
      // The boss stands at the pool's surface on levels 3 and 7, one unit above the floor on level
      // 2 and on the floor elsewhere. The negative x scale after it mirrors the figure.
      p.translate({26, level == 3 || level == 7 ? floorY - 0.5f : (level == 2 ? floorY + 1.0f : floorY)});
      p.scale({-1, 1});
      PoseInput in;
      in.time = 2.0f;
      drawBoss(p, level, only("Idle"), in);
      p.pop();
    }, dir + "backdrop" + std::to_string(level) + ".png", err);
    EXPECT_TRUE(ok) << err;
  }
  bool ok = tt::sdl::renderToPng(1280, 720, [&](tt::Canvas& c) {
    Painter p(c);
    tt::look::drawMenuBackdrop(p, 1280, 720, 3.0f);
  }, dir + "menu.png", err);
  EXPECT_TRUE(ok) << err;
}

}  // namespace
