/*
 * Turns a drawing into numbers that tests can compare, or into a PNG sheet for the eye. A draw
 * function paints into a RecordingCanvas, and finish scales the recorded points back to the
 * drawing's units and sums them up as a Shot. World and interface drawings differ only in the
 * transform given to the Painter and the scale that finish divides out. A PoseCase fills a fresh
 * AnimState and PoseInput before each draw, so one pose leaves nothing behind for the next.
 */
#pragma once
// Drawing into a recording canvas and reading back what came out, for the look's tests and contact sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/look/look.hpp"
#include "platform/sdl/render_to_png.hpp"
#include "recording_canvas.hpp"

namespace tt::looktest {

using testing::RecordingCanvas;

// What one draw produced, measured back in the drawing's own units.
struct Shot {
  // Three recorded points make one triangle. Check this before trusting the bounds, which mean
  // nothing for an empty drawing.
  int tris = 0;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  std::uint64_t hash = 0;
  double brightness = 0;  // mean of r+g+b over vertices
  std::vector<Vec2> pts;  // in drawing units
  std::vector<Color> colors;
  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }
};

constexpr float kPxPerUnit = 60.0f;  // about a phone's zoom in a fight

// The scales must match the Painter's transform. In shootWorld the point (1, 2) is recorded at
// (60, -120), and dividing by 60 and -60 restores it with y up.
inline Shot finish(const RecordingCanvas& c, float sx, float sy) {
  Shot s;
  s.tris = static_cast<int>(c.pts_.size() / 3);
  // With no points these starting values remain, so the minimum lies above the maximum and the
  // width comes out negative.
  s.minX = s.minY = std::numeric_limits<float>::max();
  s.maxX = s.maxY = std::numeric_limits<float>::lowest();
  // The running hash depends on order: the same triangles painted in another order give another
  // hash. The unsigned multiply may wrap.
  std::uint64_t h = 1469598103934665603ull;
  auto mixIn = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (std::size_t i = 0; i < c.pts_.size(); ++i) {
    Vec2 q{c.pts_[i].x / sx, c.pts_[i].y / sy};
    s.pts.push_back(q);
    s.colors.push_back(c.colors_[i]);
    s.minX = std::min(s.minX, q.x), s.maxX = std::max(s.maxX, q.x);
    s.minY = std::min(s.minY, q.y), s.maxY = std::max(s.maxY, q.y);
    // Rounding to a thousandth of a unit keeps tiny float noise mostly out of the hash: 1.2341 and
    // 1.2343 both give 1234.
    mixIn(static_cast<std::uint64_t>(std::lround(q.x * 1000)));
    mixIn(static_cast<std::uint64_t>(std::lround(q.y * 1000)));
    const Color& col = c.colors_[i];
    // Red is widened before the shift because 255 << 24 does not fit a 32-bit int. Alpha counts
    // here, though not in brightness.
    mixIn((static_cast<std::uint64_t>(col.r) << 24) | (col.g << 16) | (col.b << 8) | col.a);
    s.brightness += col.r + col.g + col.b;
  }
  if (!c.pts_.empty()) s.brightness /= static_cast<double>(c.pts_.size());
  s.hash = h;
  return s;
}

// World drawings: y up, measured in world units.
inline Shot shootWorld(const std::function<void(Painter&)>& draw) {
  RecordingCanvas c;
  Painter p(c, Affine2{kPxPerUnit, 0, 0, -kPxPerUnit, 0, 0});
  draw(p);
  return finish(c, kPxPerUnit, -kPxPerUnit);
}

// Interface drawings: already in y-down reference pixels.
inline Shot shootUi(const std::function<void(Painter&)>& draw) {
  RecordingCanvas c;
  Painter p(c);
  draw(p);
  return finish(c, 1, 1);
}

using DrawFn = void (*)(Painter&, const AnimState&, const look::PoseInput&);

// The name is both lookup key and sheet label. It is only a pointer, so its text must outlive the
// case.
struct PoseCase {
  const char* name;
  std::function<void(AnimState&, look::PoseInput&)> set;
};

inline PoseCase flag(const char* name, const char* boolName, float attackShield = 0, float attackType = 0) {
  return {name, [=](AnimState& a, look::PoseInput&) {
            a.setBool(boolName, true);
            a.setFloat("AttackShield", attackShield);
            a.setFloat("AttackType", attackType);
          }};
}

// The hero poses a player must tell apart, in the order of the sheet.
inline std::vector<PoseCase> heroPoses() {
  // Tests pick poses by these names and treat some of them specially, and each entry must draw a
  // picture of its own.
  return {
      flag("idle", "Idle"),
      {"run", [](AnimState& a, look::PoseInput& in) { a.setBool("Run", true), in.time = 0.1f; }},
      {"run later", [](AnimState& a, look::PoseInput& in) { a.setBool("Run", true), in.time = 0.4f; }},
      {"back-pedal",
       [](AnimState& a, look::PoseInput& in) { a.setBool("Run", true), a.setFloat("RunType", 1), in.time = 0.1f; }},
      flag("jump", "Jump"),
      flag("sneak", "Sneak"),
      flag("swing 0.5", "Idle", 0.5f),
      flag("swing 1.0", "Idle", 1.0f),
      flag("swing 1.4", "Idle", 1.4f),
      flag("strike 1.2", "Idle", 1.2f, 3),
      flag("strike 0.6", "Idle", 0.6f, 3),
      flag("skill 0.8", "Idle", 0.8f, -3),
      flag("skill 1.4", "Idle", 1.4f, -3),
      flag("spin 0.3", "Idle", 0.3f, 15),
      flag("spin 0.9", "Idle", 0.9f, 15),
      {"charging", [](AnimState& a, look::PoseInput& in) { a.setBool("Idle", true), a.setFloat("AttackType", -6),
                                                           in.time = 0.3f; }},
      flag("shield -0.5", "Idle", -0.5f),
      flag("shield -1", "Idle", -1.0f),
      {"stagger", [](AnimState& a, look::PoseInput& in) { a.setBool("DamageTaken", true), in.hitFlash = 0.6f; }},
      {"stun", [](AnimState& a, look::PoseInput& in) { a.setBool("Disabled", true), in.time = 0.7f; }},
      flag("dead", "Dead"),
      {"bare", [](AnimState& a, look::PoseInput& in) { a.setBool("Idle", true), in.hasWeapon = in.hasShield = false; }},
  };
}

inline Shot shootPose(DrawFn fn, const PoseCase& pc) {
  AnimState a;
  look::PoseInput in;
  pc.set(a, in);
  return shootWorld([&](Painter& p) { fn(p, a, in); });
}

// An unknown name records a failure without stopping the test, which goes on with an empty Shot.
inline Shot shootPose(DrawFn fn, const std::vector<PoseCase>& table, const char* name) {
  for (const PoseCase& pc : table)
    if (std::string(pc.name) == name) return shootPose(fn, pc);
  ADD_FAILURE() << "no pose " << name;
  return {};
}

struct Hero {
  const char* name;
  DrawFn fn;
};
inline const Hero kHeroes[] = {{"warrior", look::drawWarrior}, {"wizard", look::drawWizard}};

// A contact sheet of the poses, for looking at by eye; dress sets what every pose wears.
inline void poseSheet(const std::string& path, DrawFn fn, const std::vector<PoseCase>& table, float pxPerUnit,
                      int cell, const std::function<void(look::PoseInput&)>& dress = {}, int cols = 6) {
  // Rounds up so that a part-filled last row still gets its height: 22 poses in 6 columns need 27
  // / 6 = 4 rows.
  const int rows = (static_cast<int>(table.size()) + cols - 1) / cols;
  std::string error;
  bool ok = sdl::renderToPng(
      cols * cell, rows * cell,
      [&](Canvas& c) {
        for (std::size_t i = 0; i < table.size(); ++i) {
          float cx = static_cast<float>(static_cast<int>(i) % cols * cell) + cell * 0.5f;
          // The feet stand 86% of the way down the cell, which leaves the room above for raised
          // weapons.
          float cy = static_cast<float>(static_cast<int>(i) / cols * cell) + cell * 0.86f;
          Painter p(c, Affine2{pxPerUnit, 0, 0, -pxPerUnit, cx, cy});
          p.rect({-cell * 0.5f / pxPerUnit, -0.6f}, {cell * 0.5f / pxPerUnit, 0}, Color{60, 70, 60, 255});
          AnimState a;
          look::PoseInput in;
          // Dressing comes first, so a pose can still override what it set.
          if (dress) dress(in);
          table[i].set(a, in);
          fn(p, a, in);
          // A second Painter without the world transform keeps the label upright and in pixels.
          Painter ui(c);
          ui.text(table[i].name, {cx - cell * 0.45f, cy - cell * 0.84f}, 16, Color{255, 255, 255, 255});
        }
      },
      path, error);
  EXPECT_TRUE(ok) << error;
}

}  // namespace tt::looktest
