/*
 * Paints the scenery behind and around the play: a level's sky and far layers, the menu landscape,
 * and the floor, wall and liquid pieces. A level's look supplies its own backdrop function and
 * ground colours, with plain defaults when there is none. Nothing is kept between calls: scattered
 * detail comes from hashing an index and movement from the time passed in. Shapes are painted back
 * to front, so the order of the calls decides what covers what.
 */
#include "content/look/backdrops.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/backdrop_parts.hpp"
#include "content/look/boss_look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

using namespace backdrop;

void drawLevelBackdrop(Painter& p, const BossLook* place, Vec2 camera, float halfHeight, float aspect, float time) {
  float hw = halfHeight * aspect;
  View v{camera.x - hw, camera.x + hw, camera.y - halfHeight, camera.y + halfHeight, camera};
  // A place can exist while its backdrop pointer is still null, the default, so both are checked
  // before the call; otherwise the dusk sky fills the view.
  if (place && place->backdrop) place->backdrop(p, v, time);
  else sky(p, v, rgb(90, 70, 90), rgb(20, 20, 40));
}

void drawMenuBackdrop(Painter& p, float width, float height, float time) {
  // Drawn in a y-up copy of the pixel space so the landscape helpers apply unchanged.
  p.push();
  // Together with the flip below this maps y to height - y, so y = 0 is the bottom edge. Flipping
  // first would put the scene outside the screen.
  p.translate({0, height});
  p.scale({1, -1});
  View v{0, width, 0, height, {width * 0.5f, height * 0.5f}};
  sky(p, v, rgb(236, 140, 90), rgb(36, 30, 70));
  stars(p, v, 1, 30, time, rgb(255, 240, 220));
  orb(p, v, 0.7f, 0.36f, 0.08f, rgb(255, 210, 140), rgb(255, 160, 90, 120));
  // Ten peaks, the tallest crowned by a castle.
  float base = height * 0.3f;
  // Uses 23 of the 24 slots: a start corner, two points for each of the ten peaks and two end
  // corners. An eleventh peak needs a larger array.
  std::array<Vec2, 24> peaks;
  std::size_t n = 0;
  peaks[n++] = {-10, 0};
  for (int i = 0; i < 10; ++i) {
    float fi = static_cast<float>(i);
    float x = width * (0.05f + 0.1f * fi);
    float h = height * (0.18f + 0.2f * hash(fi + 2) + (i == 6 ? 0.16f : 0));
    peaks[n++] = {x - width * 0.04f, base + h * 0.35f};
    peaks[n++] = {x, base + h};
  }
  peaks[n++] = {width + 10, base};
  peaks[n++] = {width + 10, 0};
  p.polygon(std::span<const Vec2>(peaks.data(), n), rgb(70, 48, 86));
  // The castle on the seventh peak.
  {
    // Repeats the loop's formula for i = 6: x is 0.05 + 0.6 = 0.65 of the width and the hash
    // argument is 6 + 2 = 8. Change both together, or the castle leaves its peak.
    float x = width * 0.65f, b = base + height * (0.18f + 0.2f * hash(8) + 0.16f) - height * 0.01f;
    float s = height * 0.05f;
    Color c = rgb(40, 28, 54);
    // Sunk onto the needle of the peak, on a widened crag.
    b -= s * 0.9f;
    // Shares the peaks' colour so that it reads as the same rock, and reaches 0.5 above the
    // castle's base so that no seam shows.
    Vec2 crag[] = {{x - s * 2.0f, b - s * 2.4f}, {x + s * 2.0f, b - s * 2.4f}, {x + s * 1.3f, b + 0.5f},
                   {x - s * 1.3f, b + 0.5f}};
    p.polygon(crag, rgb(70, 48, 86));
    p.rect({x - s, b}, {x + s, b + s * 1.2f}, c);
    p.rect({x - s * 1.5f, b}, {x - s * 0.9f, b + s * 2.0f}, c);
    p.rect({x + s * 0.9f, b}, {x + s * 1.5f, b + s * 1.7f}, c);
    Vec2 r1[] = {{x - s * 1.65f, b + s * 2.0f}, {x - s * 0.75f, b + s * 2.0f}, {x - s * 1.2f, b + s * 2.8f}};
    Vec2 r2[] = {{x + s * 0.75f, b + s * 1.7f}, {x + s * 1.65f, b + s * 1.7f}, {x + s * 1.2f, b + s * 2.4f}};
    p.polygon(r1, c);
    p.polygon(r2, c);
    float lit = 0.7f + 0.3f * std::sin(time * 2.3f);
    p.rect({x - s * 0.2f, b + s * 0.5f}, {x + s * 0.2f, b + s * 0.9f}, rgb(255, 200, 100, static_cast<int>(230 * lit)));
    p.rect({x - s * 1.3f, b + s * 1.3f}, {x - s * 1.1f, b + s * 1.6f}, rgb(255, 200, 100, static_cast<int>(200 * lit)));
  }
  // Mist between the ranges.
  for (int i = 0; i < 4; ++i) {
    float fi = static_cast<float>(i);
    float x = std::fmod(time * (8 + 4 * fi) + fi * width * 0.3f, width * 1.4f) - width * 0.2f;
    disc(p, {x, base + height * 0.02f * fi}, {width * 0.25f, height * 0.04f}, rgb(230, 170, 170, 45));
  }
  ridge(p, v, 0, 0.0f, 0.24f, width * 0.18f, Profile::Hills, 2.0f, rgb(46, 32, 58));
  ridge(p, v, 0, -0.05f, 0.16f, width * 0.12f, Profile::Jagged, 5.0f, rgb(24, 18, 34));
  // Birds drifting across.
  for (int i = 0; i < 3; ++i) {
    float fi = static_cast<float>(i);
    // Wraps between -100 and width + 100, so a bird jumps back to the start while it is off
    // screen.
    float x = std::fmod(time * (20 + 6 * fi) + fi * 200, width + 200) - 100;
    float y = height * (0.62f + 0.05f * fi) + std::sin(time + fi) * 6;
    float flap = std::sin(time * 6 + fi) * height * 0.006f;
    float s = height * 0.012f;
    Vec2 b[] = {{x - s, y + flap}, {x, y}, {x + s, y + flap}};
    p.polyline(b, height * 0.003f, rgb(30, 20, 40));
  }
  p.pop();
}

void drawGround(Painter& p, float x0, float x1, float topY, const BossLook* place) {
  if (x1 <= x0) return;
  const BossLook plain;
  const BossLook& l = place ? *place : plain;
  Color body = l.groundBody, top = l.groundTop;
  p.gradientRect({x0, topY - kGroundDepth}, {x1, topY}, shade(body, 0.55f), body);
  // Pebbles at fixed spots along the ground.
  float span = x1 - x0;
  // One pebble per 2.5 units, at most 80: a floor 40 units long gets 16, one shorter than 2.5 gets
  // none, and past 200 units they spread out.
  int count = std::min(80, static_cast<int>(span / 2.5f));
  for (int i = 0; i < count; ++i) {
    // Seeding from x0 keeps the pebbles still from frame to frame and lets floors that start
    // elsewhere get another scatter.
    float fi = static_cast<float>(i) + std::floor(x0);
    float x = x0 + (static_cast<float>(i) + hash(fi)) * span / static_cast<float>(std::max(count, 1));
    float y = topY - 0.8f - 3.0f * hash(fi + 11);
    disc(p, {x, y}, {0.35f + 0.3f * hash(fi + 4), 0.2f + 0.12f * hash(fi + 6)}, shade(body, 0.78f));
  }
  p.rect({x0, topY - 0.5f}, {x1, topY}, top);
  p.rect({x0, topY - 0.62f}, {x1, topY - 0.5f}, shade(top, 0.6f));
  // Painted after the 0.5 deep top strip because it brightens only the uppermost 0.12 of it.
  p.rect({x0, topY - 0.12f}, {x1, topY}, shade(top, 1.15f));
}

void drawWall(Painter& p, float x, float y0, float y1, const BossLook* place) {
  if (y1 <= y0) return;
  const BossLook plain;
  const BossLook& l = place ? *place : plain;
  float hw = kWallWidth * 0.5f;
  Color body = l.groundBody;
  // Slightly wider than the body painted over it, which leaves a dark 0.1 outline down each side.
  p.rect({x - hw - 0.1f, y0}, {x + hw + 0.1f, y1}, shade(body, 0.4f));
  p.rect({x - hw, y0}, {x + hw, y1}, body);
  p.rect({x - hw, y0}, {x - hw * 0.4f, y1}, shade(body, 1.15f));
  // Courses are 1.5 high: a wall of 10 gets 6 joints, the last at 9. The cap of 60 leaves anything
  // above 90 units without joints.
  int rows = std::min(60, static_cast<int>((y1 - y0) / 1.5f));
  for (int i = 1; i <= rows; ++i) {
    float y = y0 + 1.5f * static_cast<float>(i);
    p.rect({x - hw, y - 0.06f}, {x + hw, y + 0.06f}, shade(body, 0.6f));
    // Odd and even courses put their upright joint on opposite sides of the centre, as in laid
    // brick.
    float jx = (i % 2) ? x - hw * 0.2f : x + hw * 0.35f;
    p.rect({jx - 0.06f, y - 1.5f}, {jx + 0.06f, y}, shade(body, 0.6f));
  }
  p.rect({x - hw - 0.2f, y1 - 0.4f}, {x + hw + 0.2f, y1}, l.groundTop);
}

void drawLiquid(Painter& p, float x0, float x1, float topY, float depth, bool lava, float time) {
  if (x1 <= x0 || depth <= 0) return;
  Color deep = lava ? rgb(170, 30, 10) : rgb(20, 70, 130, 220);
  Color surf = lava ? rgb(255, 140, 30) : rgb(70, 150, 210, 200);
  Color crest = lava ? rgb(255, 220, 120) : rgb(220, 245, 255, 220);
  float span = x1 - x0;
  // The upper limit of 90 segments means 91 surface points, and the band holds exactly twice that
  // for its two edges. A span of 8 gives 10 segments.
  int n = std::clamp(static_cast<int>(span / 0.8f), 4, 90);
  // The surface band over the gradient: the wavy top, then back along a flat lower edge.
  std::array<Vec2, 2 * 91> band;
  std::size_t k = 0;
  for (int i = 0; i <= n; ++i) {
    float x = x0 + span * static_cast<float>(i) / static_cast<float>(n);
    // Two sines running in opposite directions keep the surface from looking like one sliding
    // wave. They use world x, so pools side by side at one height line up.
    float w = lava ? 0.12f * std::sin(x * 0.9f + time * 1.5f) + 0.06f * std::sin(x * 2.3f - time * 2.1f)
                   : 0.15f * std::sin(x * 0.7f + time * 2.2f) + 0.07f * std::sin(x * 1.9f - time * 3.0f);
    band[k++] = {x, topY + w};
  }
  const std::size_t top = k;
  // Walks the surface points from last to first so that the outline closes without crossing
  // itself. The test comes before the decrement, so the unsigned index stops cleanly after 0.
  for (std::size_t i = top; i-- > 0;) band[k++] = {band[i].x, topY - 0.35f};
  p.gradientRect({x0, topY - depth}, {x1, topY - 0.2f}, deep, surf);
  p.polygon(std::span<const Vec2>(band.data(), k), surf);
  p.polyline(std::span<const Vec2>(band.data(), top), 0.1f, crest);
  if (lava) {
    // Bubbles that swell and pop.
    int bubbles = std::min(12, static_cast<int>(span / 3) + 1);
    for (int i = 0; i < bubbles; ++i) {
      float fi = static_cast<float>(i);
      // The phase runs from 0 to 1 and restarts. Halfway, a bubble has radius 0.25 and alpha 172;
      // it reaches full size just as it turns clear, which hides the restart.
      float ph = std::fmod(time * (0.5f + 0.3f * hash(fi)) + hash(fi + 3), 1.0f);
      float x = x0 + span * (fi + hash(fi + 5)) / static_cast<float>(bubbles);
      disc(p, {x, topY - 0.1f}, 0.1f + 0.3f * ph, rgb(255, 200, 90, static_cast<int>(230 * (1 - ph * ph))));
    }
    p.rect({x0, topY - depth}, {x1, topY - depth * 0.6f}, rgb(90, 10, 0, 90));
  } else {
    int glints = std::min(20, static_cast<int>(span / 2) + 1);
    for (int i = 0; i < glints; ++i) {
      float fi = static_cast<float>(i);
      float x = x0 + span * (fi + hash(fi + 2)) / static_cast<float>(glints);
      float y = topY - 0.6f - (depth * 0.5f) * hash(fi + 9);
      // Half the glint's width, swinging between 0 and 0.6; below 0.05 it is skipped, so glints
      // blink out in turn.
      float w = 0.3f + 0.3f * std::sin(time * 2 + fi);
      if (w > 0.05f) p.rect({x - w, y}, {x + w, y + 0.06f}, rgb(200, 235, 255, 110));
    }
  }
}

}  // namespace tt::look
