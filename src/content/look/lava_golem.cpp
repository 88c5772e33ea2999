// The level-7 lava golem: its figure in every move it has, its level's place and its emblem.
#include "content/look/lava_golem.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/effects.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

// Level 7: the lava golem, basalt blocks over a magma core, standing in lava.

constexpr float kUpper = 1.4f, kFore = 1.4f;  // arm segments
constexpr float kUnder = 7.5f;                // how far under the surface it goes in a dive
constexpr float kSwingBlow = 0.6f;   // into its swing: the arm comes down
constexpr float kStoneLetGo = 0.4f;  // into its stone drop: the stone leaves

struct RockPose {
  float sink = 0;  // how far the body has gone down into the lava
  float lean = 0;  // forward, degrees
  float fSh = -80, fEl = 10, bSh = -100, bEl = 10;
  float headDeg = 0;
  float heat = 0;       // the core burning brighter as a blow gathers, 0..1
  float boulder = 0;    // the stone held between the fists: its radius (0: none)
  float thrown = -1;    // seconds since the stone left the hands (< 0: not thrown)
  float sweepFrom = 0;  // the swing's trail: from this shoulder angle to fSh
  bool sweep = false;
  float slam = -1;     // seconds since the fist met the floor (< 0: not yet)
  float heave = 0;     // the lava heaving where it meets the pool, 0..1
  bool drips = false;  // lava running off the body as it rises
};

float ease(float k) { return smoothstep01(k); }

RockPose poseOf(const Flags& f, const PoseInput& in) {
  const float t = in.time;
  // With no clock (a still, a sheet), each move at the moment that tells it best.
  auto at = [&](float telling) { return in.stateTime >= 0 ? in.stateTime : telling; };
  RockPose r;
  r.lean = std::sin(t * 1.2f) * 2;
  if (f.on("Attack")) {
    const float st = at(0.5f);
    if (st < 0.6f) {
      // The wind-up: the arm goes back over the head, the body rears and the core flares.
      const float k = ease(st / 0.55f);
      r.fSh = lerp(-80, 145, k);
      r.fEl = lerp(10, 55, k);
      r.bSh = lerp(-100, -45, k);
      r.bEl = lerp(10, 30, k);
      r.lean = lerp(0, -14, k);
      r.headDeg = lerp(0, 12, k);
      r.heat = k;
    } else if (st < 0.8f) {
      // The sweep: down across its front, at a standing hero's chest, to the floor.
      const float k = ease((st - 0.6f) / 0.2f);
      r.fSh = lerp(145, -30, k);
      r.fEl = lerp(55, 0, k);
      r.bSh = lerp(-45, -140, k);
      r.bEl = 30;
      r.lean = lerp(-14, 24, k);
      r.headDeg = lerp(12, -10, k);
      r.heat = 1;
      r.sweep = true;
      r.sweepFrom = 145;
    } else {
      const float k = ease((st - 0.8f) / 0.2f);
      r.fSh = lerp(-30, -40, k);
      r.fEl = 0;
      r.bSh = -140;
      r.bEl = 30;
      r.lean = lerp(24, 18, k);
      r.headDeg = -10;
      r.heat = 1 - 0.6f * k;
      r.slam = st - 0.8f;
    }
  }
  if (f.on("Stone")) {
    const float st = at(0.35f);
    if (st < 0.4f) {
      // Both arms raise a boulder of rock and magma over the head, swelling as it is torn loose.
      const float k = ease(st / 0.35f);
      r.fSh = lerp(-80, 100, k);
      r.bSh = lerp(-100, 80, k);
      r.fEl = lerp(10, 40, k);
      r.bEl = lerp(10, -40, k);
      r.headDeg = 18 * k;
      r.lean = lerp(0, -6, k);
      r.boulder = lerp(0.3f, 1.0f, k);
      r.heat = 0.6f * k;
    } else {
      // Hurled straight up; the arms come down again.
      const float k = ease((st - 0.5f) / 0.45f);
      r.fSh = lerp(95, -80, k);
      r.bSh = lerp(85, -100, k);
      r.fEl = lerp(5, 10, k);
      r.bEl = lerp(-5, 10, k);
      r.headDeg = lerp(25, 0, k);
      r.thrown = st - 0.4f;
      r.heat = 0.6f * (1 - k);
    }
  }
  if (f.on("Dive")) {
    const float st = at(0.1f);
    // A crouch, then down into the lava with its arms going last.
    r.sink = st < 0.12f ? lerp(0, 0.5f, st / 0.12f) : lerp(0.5f, kUnder, ease((st - 0.12f) / 0.33f));
    r.fSh = lerp(-60, 100, ease(st / 0.3f));
    r.bSh = lerp(-120, 80, ease(st / 0.3f));
    r.fEl = r.bEl = 15;
    r.lean = 6;
    r.heave = 1;
  }
  if (f.on("UnDive")) {
    // Up out of the lava at the other place, lava running off it.
    const float k = ease(at(0.3f) / 0.4f);
    r.sink = kUnder * (1 - k);
    r.fSh = lerp(110, -80, k);
    r.bSh = lerp(70, -100, k);
    r.fEl = r.bEl = lerp(30, 10, k);
    r.headDeg = lerp(20, 0, k);
    r.heave = 1 - k;
    r.drips = true;
  }
  if (f.stun) {
    r.lean = -18;
    r.fSh = -95;
    r.bSh = -100;
    r.fEl = 0;
    r.bEl = 0;
    r.headDeg = -30;
    r.sink = 0.5f;
  }
  return r;
}

void drawHeap(Painter& p, float lavaLine, float t, const Tone& rock, Color magma, Color core, float ol) {
  // A crumbled, cooling heap, its top over the lava.
  p.push();
  p.translate({0, lavaLine - 0.4f});
  Vec2 chunks[][5] = {
      {{-2.2f, 0}, {-0.6f, 0}, {-0.8f, 1.1f}, {-1.6f, 1.4f}, {-2.3f, 0.7f}},
      {{-0.8f, 0}, {1.2f, 0}, {1.0f, 1.3f}, {0.1f, 1.7f}, {-0.7f, 1.1f}},
      {{0.9f, 0}, {2.3f, 0}, {2.1f, 0.8f}, {1.5f, 1.0f}, {0.9f, 0.6f}},
      {{-0.6f, 1.2f}, {0.6f, 1.4f}, {0.5f, 2.2f}, {-0.2f, 2.4f}, {-0.8f, 1.9f}},
  };
  for (auto& c : chunks) drawShape(p, c, rock, ol, 0.8f);
  p.line({-1.5f, 0.3f}, {-1.1f, 1.0f}, 0.08f, magma);
  p.line({0.0f, 0.3f}, {0.4f, 1.2f}, 0.08f, magma);
  p.circle({-0.1f, 1.85f}, 0.18f, core);
  for (int i = 0; i < 3; ++i) {
    float k = std::fmod(t * 0.5f + static_cast<float>(i) * 0.33f, 1.0f);
    p.circle({-0.5f + static_cast<float>(i) * 0.5f, 2.4f + k * 2.5f}, 0.25f + k * 0.4f,
             rgb(60, 60, 60, static_cast<int>(120 * (1 - k))));
  }
  p.pop();
}

void drawBoulder(Painter& p, Vec2 c, float r, const Tone& rock, Color magma, float ol) {
  p.circle(c, r * 1.35f, withAlpha(magma, 70));
  Vec2 boulder[] = {c + Vec2{-0.93f, -0.53f} * r, c + Vec2{0.8f, -0.67f} * r, c + Vec2{1.0f, 0.4f} * r,
                    c + Vec2{0.13f, 0.93f} * r, c + Vec2{-0.8f, 0.67f} * r};
  drawShape(p, boulder, rock, ol);
  p.line(c + Vec2{-0.4f, -0.27f} * r, c + Vec2{0.4f, 0.4f} * r, 0.08f, magma);
}

}  // namespace

void drawLavaGolem(Painter& p, const AnimState& a, const PoseInput& in) {
  using namespace figure;
  Flags f = readFlags(a);
  const float t = in.time;
  // Its pool's surface lies just under the arena's floor.
  const auto floor = a.floats().find("Floor");
  const float lavaLine = (floor == a.floats().end() ? 1.0f : floor->second) - 0.1f;
  const RockPose r = poseOf(f, in);
  Tone rock = tone(rgb(70, 58, 56), in);
  Tone rockFront = tone(rgb(92, 76, 70), in);
  float heat = f.dead ? 0.15f : f.stun ? 0.45f : 0.8f + 0.2f * std::sin(t * 4);
  heat = std::min(1.6f, heat + 0.6f * r.heat);
  Color magma = mix(rgb(120, 30, 10), rgb(255, 170, 40), std::min(1.0f, heat));
  Color core = mix(rgb(90, 30, 20), rgb(255, 240, 150), std::min(1.0f, heat));
  magma = flash(magma, in);
  const float ol = 0.1f;
  p.push();
  p.scale({-1, 1});  // its object looks toward -x

  if (f.dead) {
    drawHeap(p, lavaLine, t, rock, magma, core, ol);
    p.pop();
    return;
  }

  p.push();
  p.translate({0, -r.sink});
  Vec2 hip{0, 2.3f};
  // Legs: two stacked blocks each, standing in the lava.
  Vec2 bl[] = {{-1.2f, 0}, {-0.2f, 0}, {-0.3f, 2.3f}, {-1.1f, 2.4f}};
  drawShape(p, bl, rock, ol);
  Vec2 fl[] = {{0.1f, 0}, {1.2f, 0}, {1.0f, 2.3f}, {0.2f, 2.4f}};
  drawShape(p, fl, rockFront, ol);
  p.line({-0.7f, 0.4f}, {-0.6f, 1.6f}, 0.07f, magma);
  p.line({0.6f, 0.3f}, {0.7f, 1.4f}, 0.07f, magma);
  p.push();
  p.translate(hip);
  p.rotate(-r.lean);
  Vec2 shoulderB{-1.0f, 2.6f}, shoulderF{1.0f, 2.6f};
  LimbPose bArm = solveLimb(shoulderB, kUpper, kFore, r.bSh, r.bEl);
  drawLimb(p, bArm, 0.5f, 0.45f, rock, rock, ol);
  p.circleOutlined(bArm.end, 0.55f, rock.dark, rock.line, ol);
  // Torso: a broad block with a glowing core, brighter as a blow gathers.
  Vec2 torso[] = {{-1.2f, -0.2f}, {1.1f, -0.2f}, {1.6f, 1.6f}, {1.3f, 3.0f}, {-1.4f, 3.1f}, {-1.7f, 1.5f}};
  drawShape(p, torso, rockFront, ol, 0.82f);
  p.circle({0.2f, 1.7f}, 0.85f + 0.35f * r.heat, withAlpha(magma, 90));
  p.circle({0.2f, 1.7f}, 0.55f + 0.1f * r.heat, magma);
  p.circle({0.25f, 1.75f}, 0.3f + 0.1f * r.heat, core);
  Vec2 cracks[][3] = {{{-1.0f, 0.3f}, {-0.4f, 1.2f}, {-0.2f, 1.5f}},
                      {{1.2f, 2.6f}, {0.8f, 2.2f}, {0.5f, 2.0f}},
                      {{-1.2f, 2.7f}, {-0.6f, 2.3f}, {-0.3f, 2.0f}},
                      {{0.9f, 0.0f}, {0.7f, 0.8f}, {0.5f, 1.3f}}};
  for (auto& c : cracks) p.polyline(c, 0.09f + 0.05f * r.heat, magma);
  // Head: a small block sunk between the shoulders.
  p.push();
  p.translate({0.1f, 3.3f});
  p.rotate(r.headDeg);
  Vec2 head[] = {{-0.6f, -0.3f}, {0.7f, -0.3f}, {0.8f, 0.5f}, {0.3f, 0.85f}, {-0.55f, 0.7f}};
  drawShape(p, head, rock, ol);
  if (f.stun) {
    dizzyEye(p, {0.45f, 0.25f}, 0.12f, t, core);
  } else {
    Vec2 brow[] = {{0.15f, 0.12f}, {0.72f, 0.2f}, {0.7f, 0.34f}, {0.15f, 0.34f}};
    p.polygon(brow, core);
  }
  p.pop();
  // The swing's trail: molten drops strung along the fist's path.
  if (r.sweep) {
    const float reach = kUpper + kFore * 0.95f;
    p.arc(shoulderF, reach, r.fSh, r.sweepFrom, 0.5f, withAlpha(magma, 110));
    p.arc(shoulderF, reach, r.fSh, std::min(r.sweepFrom, r.fSh + 60), 0.22f, withAlpha(core, 200));
  }
  LimbPose fArm = solveLimb(shoulderF, kUpper, kFore, r.fSh, r.fEl);
  drawLimb(p, fArm, 0.55f, 0.5f, rockFront, rockFront, ol);
  p.line(fArm.root, fArm.joint, 0.07f + 0.06f * r.heat, withAlpha(magma, 200));
  p.circleOutlined(fArm.end, 0.6f, rockFront.dark, rock.line, ol);
  p.circle(fArm.end, 0.22f + 0.18f * r.heat,
           withAlpha(magma, 180 + static_cast<int>(60 * std::min(1.0f, r.heat))));
  if (r.boulder > 0)
    drawBoulder(p, lerp(fArm.end, bArm.end, 0.5f) + Vec2{0, 0.9f}, r.boulder, rock, magma, ol);
  if (r.thrown >= 0 && r.thrown < 0.15f) {
    // The boulder on its way up out of sight.
    Vec2 from = lerp(fArm.end, bArm.end, 0.5f) + Vec2{0, 0.9f};
    drawBoulder(p, from + Vec2{0, 70.0f * r.thrown}, 1.0f, rock, magma, ol);
    p.line(from, from + Vec2{0, 70.0f * r.thrown - 0.8f}, 0.4f, withAlpha(magma, 90));
  }
  p.pop();
  // Lava running off it as it comes up.
  if (r.drips) {
    for (int i = 0; i < 6; ++i) {
      const float fi = static_cast<float>(i);
      const float x = -1.3f + 0.5f * fi, k = std::fmod(t * 2.5f + fi * 0.37f, 1.0f);
      p.circle({x, 4.5f - 3.5f * k}, 0.12f,
               withAlpha(rgb(255, 150, 40), static_cast<unsigned char>(230 * (1 - k))));
    }
  }
  p.pop();
  // The lava heaving up round the body where it meets the pool; the fist's splash on the floor.
  if (r.heave > 0 || f.stun) {
    const float h = f.stun ? 0.5f : r.heave;
    for (int i = 0; i < 5; ++i) {
      float x = -1.8f + 0.9f * static_cast<float>(i);
      float k = std::sin(t * 6 + static_cast<float>(i) * 1.7f) * 0.2f;
      p.ellipse({x, lavaLine + 0.1f}, {0.65f, h * (0.6f + k)}, flash(rgb(255, 120, 30), in));
    }
    p.ellipse({0, lavaLine + 0.05f}, {2.4f, 0.25f}, flash(rgb(255, 200, 80), in));
  }
  if (r.slam >= 0) {
    const float k = r.slam / 0.2f;
    for (int i = 0; i < 6; ++i) {
      const float fi = static_cast<float>(i);
      const Vec2 at{4.4f + 0.3f * (fi - 2.5f) + 2.5f * k * (fi - 2.5f) * 0.3f,
                    lavaLine + 0.2f + 2.0f * k - 3.0f * k * k};
      p.circle(at, 0.16f * (1 - 0.5f * k),
               withAlpha(rgb(255, 160, 50), static_cast<unsigned char>(230 * (1 - k))));
    }
    p.ellipse({4.4f, lavaLine + 0.1f}, {1.2f * (0.5f + k), 0.25f},
              withAlpha(rgb(120, 100, 90), static_cast<unsigned char>(160 * (1 - k))));
  }
  if (f.stun) drawStunStars(p, {0.1f, 7.1f - r.sink}, t);
  // The swing and the stone are told before they let go, over its brow, clear of the raised arms and boulder.
  if (in.stateTime >= 0 && in.warn) {
    const Vec2 overHead{1.8f, 8.6f - r.sink};
    if (f.on("Attack") && in.stateTime < kSwingBlow)
      drawWindUpAlert(p, overHead, in.stateTime / kSwingBlow, rgb(255, 110, 40), t);
    if (f.on("Stone") && in.stateTime < kStoneLetGo)
      drawWindUpAlert(p, overHead, in.stateTime / kStoneLetGo, rgb(255, 190, 90), t);
  }
  p.pop();
}

// ---- what it leaves in the arena ----------------------------------------------------------------

void drawLavaVent(Painter& p, float heat, float cooled, float toward, float time) {
  heat = clamp01(heat);
  const float fade = cooled > 0 ? std::max(0.0f, 1 - cooled / 0.7f) : 1.0f;
  if (fade <= 0) return;
  const float flicker = 0.85f + 0.15f * std::sin(time * 31);
  if (cooled <= 0) {
    // Where the eruption will hurt: a shimmer of heat rising over the vent and leaning the way the
    // bubbles will fly, up to a hero's head, brighter as it comes.
    const float d = toward >= 0 ? 1.0f : -1.0f;
    Vec2 haze[] = {{-0.6f * d, 0}, {2.0f * d, 0}, {2.8f * d, 3.4f}, {0.2f * d, 3.4f}};
    p.polygon(haze, rgb(255, 130, 40, static_cast<int>(70 * heat * heat * flicker)));
    p.ellipse({0.5f * d, 0.05f}, {1.8f + 0.6f * heat, 0.35f + 0.3f * heat},
              rgb(255, 110, 30, static_cast<int>(90 + 120 * heat)));
  }
  // A jagged crack opening in the floor, wider and brighter as the lava comes up under it.
  const float w = 0.9f + 0.9f * heat;
  const Color hot = mix(rgb(200, 60, 10), rgb(255, 240, 140), heat * flicker);
  const unsigned char a = alphaOf((0.6f + 0.4f * heat) * fade);
  Vec2 crack[] = {{-w, 0.06f},        {-w * 0.55f, 0.14f}, {-w * 0.2f, 0.02f},
                  {w * 0.15f, 0.16f}, {w * 0.5f, 0.04f},   {w, 0.12f}};
  p.polyline(crack, 0.14f + 0.14f * heat, withAlpha(rgb(60, 20, 10), a));
  p.polyline(crack, 0.08f + 0.1f * heat, withAlpha(hot, a));
  if (cooled > 0) {
    // The scorch left behind, smoking.
    for (int i = 0; i < 3; ++i) {
      const float k = std::fmod(cooled * 1.3f + static_cast<float>(i) * 0.33f, 1.0f);
      p.circle({-0.4f + 0.4f * static_cast<float>(i), 0.4f + 2.2f * k}, 0.25f + 0.35f * k,
               rgb(50, 44, 44, static_cast<int>(110 * (1 - k) * fade)));
    }
    return;
  }
  // Sparks and spurts rising out of it as the eruption nears.
  for (int i = 0; i < 8; ++i) {
    const float fi = static_cast<float>(i);
    const float k = std::fmod(time * (1.6f + 0.3f * fi) + hash01(71, static_cast<std::uint32_t>(i)), 1.0f);
    const float x = (hash01(72, static_cast<std::uint32_t>(i)) - 0.5f) * 2 * w;
    const float h = (0.6f + 2.4f * heat) * k;
    p.circle({x, h}, 0.07f + 0.07f * heat,
             withAlpha(rgb(255, 200, 80), alphaOf((1 - k) * (0.3f + 0.7f * heat))));
  }
}

void drawStoneShadow(Painter& p, float radius, float t, float time) {
  // Wide and faint as the golem reaches for the stone; dark and tight as it comes down, with a ring round
  // it that pulses: the stone comes down here.
  constexpr float kLands = 0.72f;
  const float k = clamp01(t / kLands);
  const float w = radius * (2.2f - 0.9f * k);
  const float pulse = 0.5f + 0.5f * std::sin(time * 14);
  p.ellipse({0, 0.05f}, {w * 1.25f, w * 0.32f}, rgb(255, 110, 30, static_cast<int>(90 + 80 * pulse)));
  p.ellipse({0, 0.05f}, {w * 1.1f, w * 0.26f}, rgb(40, 24, 20, 255));
  p.ellipse({0, 0.05f}, {w, w * 0.22f}, rgb(0, 0, 0, static_cast<int>(90 + 150 * k)));
  // Grit trickling down the line it will fall along.
  for (int i = 0; i < 6; ++i) {
    const float fi = static_cast<float>(i);
    const float y = 13.0f - std::fmod(time * 11 + fi * 2.3f, 13.0f);
    p.circle({(hash01(81, static_cast<std::uint32_t>(i)) - 0.5f) * radius * 1.6f, 0.6f + y}, 0.07f,
             rgb(150, 120, 100, static_cast<int>(170 * (1 - k * 0.4f))));
  }
}

void drawLavaFountain(Painter& p, float size, float age, float time) {
  constexpr float kLife = 0.9f;
  if (age >= kLife) return;
  const float k = age / kLife;
  // The column shoots up and falls back; drops fly out from its head.
  const float h = size * 5.0f * std::sin(std::min(1.0f, k * 3.0f) * 3.14159f * 0.5f) * (1 - k * k);
  const float w = size * (0.8f + 0.25f * std::sin(time * 20));
  const unsigned char a = alphaOf(1 - k * k);
  p.ellipse({0, 0.1f}, {size * 1.6f, size * 0.35f}, withAlpha(rgb(255, 120, 30), alphaOf(0.7f * (1 - k))));
  Vec2 column[] = {{-w, 0},       {w, 0},         {w * 0.6f, h * 0.7f},
                   {w * 0.3f, h}, {-w * 0.3f, h}, {-w * 0.6f, h * 0.7f}};
  p.polygon(column, withAlpha(rgb(255, 110, 20), a));
  Vec2 inner[] = {{-w * 0.45f, 0}, {w * 0.45f, 0}, {w * 0.2f, h * 0.85f}, {-w * 0.2f, h * 0.85f}};
  p.polygon(inner, withAlpha(rgb(255, 220, 110), a));
  for (int i = 0; i < 9; ++i) {
    const float fi = static_cast<float>(i);
    const float vx = (hash01(91, static_cast<std::uint32_t>(i)) - 0.5f) * 7 * size;
    const float vy = (6 + 5 * hash01(92, static_cast<std::uint32_t>(i))) * size;
    const Vec2 at{vx * age, vy * age - 9 * size * age * age};
    if (at.y < -0.1f) continue;
    p.circle(at, (0.12f + 0.06f * std::fmod(fi, 3.0f)) * size, withAlpha(rgb(255, 170, 60), a));
  }
}

void drawLavaStone(Painter& p, float radius, float spinDeg) {
  p.push();
  p.rotate(spinDeg);
  drawBoulder(p, {0, 0}, radius, makeTone(rgb(70, 58, 56)), rgb(255, 140, 40), 0.08f);
  p.pop();
}

void drawLavaBubble(Painter& p, float radius, Vec2 velocity, float age, float time) {
  // A glowing blob with a dark, turning crust and a trail of drops behind it.
  const float speed = velocity.length();
  const Vec2 back = speed > 0.1f ? velocity * (-1.0f / speed) : Vec2{0, -1};
  for (int i = 1; i <= 4; ++i) {
    const float fi = static_cast<float>(i);
    p.circle(back * (radius * 0.9f * fi), radius * (0.55f - 0.1f * fi),
             rgb(255, 130, 30, static_cast<int>(200 - 40 * fi)));
  }
  p.circle({0, 0}, radius * 1.6f, rgb(255, 120, 30, 60));
  p.circleOutlined({0, 0}, radius, rgb(230, 80, 20), rgb(90, 25, 10), radius * 0.14f);
  p.circle({radius * 0.1f, radius * 0.1f}, radius * 0.62f, rgb(255, 190, 70));
  p.circle({radius * 0.2f, radius * 0.25f}, radius * 0.28f, rgb(255, 245, 170));
  const float turn = age * 240 + time * 30;
  for (int i = 0; i < 3; ++i) {
    const Vec2 c = rotated({radius * 0.62f, 0}, turn + 120.0f * static_cast<float>(i));
    p.circle(c, radius * 0.22f, rgb(80, 35, 25, 220));
  }
}

void drawPoolRim(Painter& p, float height, float time) {
  if (height <= 0) return;
  // A ledge of basalt along the pool's edge, lit red from the lava behind it.
  const Tone rock = makeTone(rgb(60, 48, 48));
  Vec2 lip[] = {{-0.55f, -0.2f}, {0.55f, -0.2f},          {0.45f, height * 0.7f},
                {0.15f, height}, {-0.25f, height * 0.9f}, {-0.5f, height * 0.5f}};
  drawShape(p, lip, rock, 0.08f);
  const float g = 0.6f + 0.4f * std::sin(time * 2.3f);
  p.line({-0.3f, height * 0.2f}, {0.1f, height * 0.75f}, 0.06f, rgb(255, 120, 40, static_cast<int>(200 * g)));
  // Heat rising off the lava beside it.
  for (int i = 0; i < 3; ++i) {
    const float fi = static_cast<float>(i);
    const float k = std::fmod(time * 0.7f + fi * 0.33f, 1.0f);
    p.circle({(fi - 1) * 0.3f, height + 0.3f + 2.5f * k}, 0.18f + 0.25f * k,
             rgb(255, 140, 60, static_cast<int>(45 * (1 - k))));
  }
}

namespace {

using namespace figure;

// The level's place.
namespace place {
using namespace backdrop;

void volcano(Painter& p, const View& v, float t) {
  sky(p, v, rgb(200, 70, 30), rgb(30, 14, 20));
  // The volcano, erupting, pinned far away.
  {
    float cx = lerp(v.left, v.right, 0.65f), b = v.yAt(0.3f), h = v.height() * 0.45f;
    Vec2 cone[] = {{cx - h * 1.5f, b}, {cx + h * 1.5f, b}, {cx + h * 0.25f, b + h}, {cx - h * 0.25f, b + h}};
    p.polygon(cone, rgb(60, 30, 30));
    float g = 0.7f + 0.3f * std::sin(t * 3);
    disc(p, {cx, b + h}, {h * 0.3f, h * 0.1f}, rgb(255, 160, 60, static_cast<int>(220 * g)));
    Vec2 flow[] = {{cx - h * 0.05f, b + h},
                   {cx + h * 0.05f, b + h},
                   {cx + h * 0.3f, b + h * 0.3f},
                   {cx + h * 0.2f, b + h * 0.3f}};
    p.polygon(flow, rgb(255, 110, 30, 200));
    for (int i = 0; i < 4; ++i) {
      float k = std::fmod(t * 0.3f + static_cast<float>(i) * 0.25f, 1.0f);
      disc(p, {cx + k * h * 0.4f, b + h * (1.1f + k * 0.7f)}, h * (0.1f + 0.2f * k),
           rgb(50, 40, 40, static_cast<int>(180 * (1 - k))));
    }
  }
  ridge(p, v, 0.7f, 0.15f, 0.25f, 7, Profile::Jagged, 2.0f, rgb(40, 20, 22));
  scatter(v, 0.7f, 9, 4, [&](float x, float r, float) {
    if (r < 0.5f) return;
    Vec2 river[] = {{x, v.yAt(0.32f)}, {x + 1.0f, v.yAt(0.25f)}, {x + 0.4f, v.yAt(0.1f)}};
    p.polyline(river, 0.35f, rgb(255, 110, 30, 200));
  });
  ridge(p, v, 0.35f, 0.0f, 0.14f, 5, Profile::Jagged, 6.0f, rgb(22, 12, 14));
  // Embers rising.
  for (int i = 0; i < 24; ++i) {
    float fi = static_cast<float>(i);
    float k = std::fmod(t * (0.1f + 0.05f * hash(fi)) + hash(fi + 7), 1.0f);
    float x = lerp(v.left, v.right, hash(fi + 2)) + std::sin(t + fi) * 0.6f;
    speck(p, {x, v.yAt(k)}, 0.08f + 0.06f * hash(fi + 5), rgb(255, 180, 60, static_cast<int>(230 * (1 - k))));
  }
}

}  // namespace place

// The level card's emblem.
void emblemLavaGolem(Painter& p) {
  Tone rock = makeTone({70, 50, 46, 255});
  std::array<Vec2, 7> skull{Vec2{-0.38f, -0.34f}, Vec2{0.38f, -0.36f}, Vec2{0.42f, 0.08f},  Vec2{0.22f, 0.4f},
                            Vec2{-0.1f, 0.44f},   Vec2{-0.4f, 0.26f},  Vec2{-0.44f, -0.02f}};
  drawShape(p, skull, rock, 0.05f);
  Color lava{255, 130, 30, 255};
  std::array<Vec2, 4> crack{Vec2{-0.1f, 0.44f}, Vec2{0.02f, 0.2f}, Vec2{-0.08f, -0.06f}, Vec2{0.06f, -0.34f}};
  p.polyline(crack, 0.05f, lava);
  p.circle({-0.18f, 0.08f}, 0.08f, Color{255, 220, 80, 255});
  p.circle({0.2f, 0.08f}, 0.08f, Color{255, 220, 80, 255});
}

const bool registered = registerBossLook(7, {.draw = drawLavaGolem,
                                             .emblem = emblemLavaGolem,
                                             .backdrop = place::volcano,
                                             .groundTop = rgb(70, 50, 50),
                                             .groundBody = rgb(36, 24, 26)});

}  // namespace

}  // namespace tt::look
