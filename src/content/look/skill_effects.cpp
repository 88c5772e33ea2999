/*
 * Paints skill objects and lingering effects by stacking simple shapes back to front, so the order
 * of the calls decides what covers what. No state is kept between frames: age or time goes through
 * sines and wrapped phases to give motion, and hash01, keyed by a channel number and an item
 * index, gives repeated items their own steady variation. Flying objects lay down a level streak
 * first and their body over it. Local turns and stretches sit between push and pop, so they don't
 * leak into the caller's drawing.
 */
#include "content/look/skill_effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/look/effects.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A streak of fading segments behind a flying object (towards -x).
void trail(Painter& p, float length, float width, Color c) {
  // Width and opacity both scale by 1 - t0, taken at the near end of a segment. The last one
  // starts at t0 = 0.8 and so keeps a fifth of both, which ends the streak faint but not at
  // nothing.
  constexpr int kSteps = 5;
  for (int i = 0; i < kSteps; ++i) {
    float t0 = static_cast<float>(i) / kSteps, t1 = static_cast<float>(i + 1) / kSteps;
    float w = width * (1 - t0);
    p.line({-length * t0, 0}, {-length * t1, 0}, w, withAlpha(c, alphaOf(static_cast<float>(c.a) / 255.0f * (1 - t0))));
  }
}

// A glowing orb: a soft halo, the body and a hot core.
void orb(Painter& p, float r, Color halo, Color body, Color core, float pulse) {
  // Largest first, since each later disc covers the one before. Callers pass a pulse of 0..1, so
  // the outer halo breathes between 1.55 and 1.67 radii while the body keeps the exact size asked
  // for.
  p.circle({0, 0}, r * (1.55f + 0.12f * pulse), withAlpha(halo, 70));
  p.circle({0, 0}, r * (1.2f + 0.08f * pulse), withAlpha(halo, 120));
  p.circle({0, 0}, r, body);
  // The core sits off centre towards the upper right, yet its far edge is at about 0.71 of the
  // radius, so it stays inside the body.
  p.circle({r * 0.12f, r * 0.1f}, r * 0.55f, core);
}

// w is half the width at the foot. lean shifts the tip alone, so a flame sways while its base
// stays rooted.
void flame(Painter& p, Vec2 base, float w, float h, float lean, Color c) {
  std::array<Vec2, 5> pts{base + Vec2{-w, 0}, base + Vec2{-w * 0.6f, h * 0.45f}, base + Vec2{lean, h},
                          base + Vec2{w * 0.6f, h * 0.45f}, base + Vec2{w, 0}};
  p.polygon(pts, c);
}

}  // namespace

// ---- warrior ------------------------------------------------------------------------------------

void drawHeldDagger(Painter& p) {
  const Tone steel = makeTone({206, 214, 226, 255});
  // The origin lies inside the grip, so a caller's rotation turns the dagger about the hand. The
  // blade goes down first and the guard then covers its root.
  std::array<Vec2, 4> blade{Vec2{0.12f, 0.07f}, Vec2{0.62f, 0.0f}, Vec2{0.12f, -0.07f}, Vec2{0.1f, 0}};
  p.polygonOutlined(blade, steel.light, steel.line, 0.025f);
  p.line({0.14f, 0}, {0.55f, 0}, 0.02f, steel.dark);
  p.line({0.1f, 0.13f}, {0.1f, -0.13f}, 0.06f, Color{214, 170, 60, 255});  // guard
  p.line({-0.14f, 0}, {0.08f, 0}, 0.07f, Color{110, 72, 42, 255});         // grip
  p.circle({-0.16f, 0}, 0.045f, Color{214, 170, 60, 255});
}

void drawThrownDagger(Painter& p, float age) {
  // Drawn before the push, so the streak stays level behind the dagger instead of spinning with
  // it.
  trail(p, 1.6f, 0.18f, Color{230, 236, 255, 120});
  // It spins as it flies: the blade turns over a few times a second.
  p.push();
  // 900 degrees a second is two and a half turns. The shift after it moves the dagger's middle,
  // about x = 0.2 between pommel and tip, onto the pivot; without it the dagger would swing round
  // its grip.
  p.rotate(-age * 900.0f);
  p.translate({-0.2f, 0});
  drawHeldDagger(p);
  p.pop();
}

void drawHeldFlask(Painter& p) {
  // A round bottle of fire oil: glass, a glowing liquid, a cork.
  p.circleOutlined({0.1f, 0.0f}, 0.2f, Color{190, 220, 230, 150}, Color{40, 50, 60, 255}, 0.03f);
  // The liquid sits a little low in the glass: its top is at 0.11 against the bottle's 0.2, which
  // leaves an empty space under the neck.
  p.circle({0.1f, -0.04f}, 0.15f, Color{250, 120, 30, 230});
  p.circle({0.05f, 0.02f}, 0.05f, Color{255, 230, 150, 230});
  p.roundedRectOutlined({0.05f, 0.16f}, {0.15f, 0.3f}, 0.02f, Color{190, 220, 230, 160}, Color{40, 50, 60, 255}, 0.025f);
  p.roundedRect({0.04f, 0.28f}, {0.16f, 0.36f}, 0.02f, Color{150, 100, 60, 255});
}

void drawThrownFlask(Painter& p, float age) {
  p.push();
  // Two turns a second. The shift puts the pivot at (0.1, 0.1) of the flask, near the middle of
  // bottle and cork together, so it tumbles end over end.
  p.rotate(age * 720.0f);
  p.translate({-0.1f, -0.1f});
  drawHeldFlask(p);
  p.pop();
}

void drawGroundFire(Painter& p, float width, float height, float age, float dying) {
  const float life = 1 - smoothstep01(dying);
  // A fire that has died down draws nothing at all, not even its glow on the ground.
  if (life <= 0.01f) return;
  // Two factors shape the height. Dying lowers it no further than 35 percent, the fading alpha
  // doing the rest, and the start grows it from a fifth to full height in about 0.13 seconds.
  const float h = height * (0.35f + 0.65f * life) * std::min(1.0f, age * 6 + 0.2f);
  p.ellipse({0, 0.05f}, {width * 0.55f, 0.18f}, Color{255, 120, 30, alphaOf(0.35f * life)});
  constexpr int kTongues = 9;
  const Color colors[3] = {{200, 50, 20, alphaOf(0.85f * life)}, {250, 130, 30, alphaOf(0.9f * life)},
                           {255, 220, 90, alphaOf(0.95f * life)}};
  for (int layer = 0; layer < 3; ++layer)
    for (int i = 0; i < kTongues; ++i) {
      // The step of 17 is larger than the nine tongues of a layer, so the indices run 0-8, 17-25
      // and 34-42 and no two tongues share a flicker.
      auto u = static_cast<std::uint32_t>(i + layer * 17);
      // Tongues stand in the middle of nine equal slots: with a width of 9 they run from x = -4 to
      // x = 4.
      const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / kTongues;
      const float flick = 0.5f + 0.5f * std::sin(age * (9 + 5 * hash01(1, u)) + hash01(2, u) * 6.3f);
      // Layers go from tall dark red to short yellow, at 1, 0.75 and 0.5 of the height, so the
      // brighter ones painted later leave the darker tips showing.
      const float th = h * (0.55f + 0.45f * flick) * (1.0f - 0.25f * static_cast<float>(layer));
      const float tw = width / kTongues * (0.75f - 0.15f * static_cast<float>(layer));
      flame(p, {x, 0}, tw, th, 0.15f * std::sin(age * 7 + static_cast<float>(i)), colors[layer]);
    }
  // Sparks rising.
  for (int i = 0; i < 6; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    // The phase runs 0 to 1 and wraps. Radius and alpha both reach zero at 1, which hides the
    // spark's jump back to the bottom.
    const float ph = std::fmod(age * (0.9f + 0.4f * hash01(5, u)) + hash01(6, u), 1.0f);
    const Vec2 at{-width * 0.45f + width * 0.9f * hash01(7, u), h * (0.3f + 1.1f * ph)};
    p.circle(at, 0.06f * (1 - ph), Color{255, 210, 110, alphaOf((1 - ph) * life)});
  }
}

void drawAxe(Painter& p, float radius) {
  // The shapes are laid out for a radius of 0.45 and scaled from there. Blade and spike reach 0.55
  // at that size, a little past the radius. Nothing here turns the axe, so any rotation has to
  // come from the caller.
  const float s = radius / 0.45f;
  const Tone wood = makeTone({130, 86, 50, 255});
  const Tone steel = makeTone({196, 204, 218, 255});
  // A spinning throwing axe: the handle through the centre, a blade on one end, a spike on the other.
  p.capsuleOutlined({-0.42f * s, 0}, {0.36f * s, 0}, 0.05f * s, wood.light, wood.line, 0.02f * s);
  std::array<Vec2, 5> blade{Vec2{0.2f * s, 0.04f * s}, Vec2{0.42f * s, 0.3f * s}, Vec2{0.55f * s, 0},
                            Vec2{0.42f * s, -0.3f * s}, Vec2{0.2f * s, -0.04f * s}};
  p.polygonOutlined(blade, steel.light, steel.line, 0.03f * s);
  p.arc({0.3f * s, 0}, 0.24f * s, -50, 50, 0.03f * s, Color{255, 255, 255, 200});
  std::array<Vec2, 3> spike{Vec2{-0.38f * s, 0.05f * s}, Vec2{-0.55f * s, 0}, Vec2{-0.38f * s, -0.05f * s}};
  p.polygon(spike, steel.dark);
  // The blur of the spin.
  p.arc({0, 0}, 0.48f * s, 20, 150, 0.08f * s, Color{230, 236, 255, 70});
  p.arc({0, 0}, 0.48f * s, 200, 330, 0.08f * s, Color{230, 236, 255, 70});
}

// ---- wizard -------------------------------------------------------------------------------------

void drawSnowstorm(Painter& p, float width, float height, float time) {
  const float hw = width * 0.5f, hh = height * 0.5f;
  // A pale veil, densest near the wizard, and gusts sweeping round.
  p.ellipse({0, 0}, {hw, hh}, Color{190, 225, 255, 34});
  p.ellipse({0, 0}, {hw * 0.65f, hh * 0.75f}, Color{210, 236, 255, 40});
  for (int i = 0; i < 5; ++i) {
    const float k = static_cast<float>(i);
    // Gusts start 72 degrees apart and the outer ones turn faster, from 120 up to 220 degrees a
    // second, so their spacing keeps changing.
    const float start = std::fmod(time * (120 + 25 * k) + 72 * k, 360.0f);
    p.push();
    // An arc takes a single radius, so the circle is stretched sideways to fit the storm's oval.
    // This divides by the half height, which must not be zero.
    p.scale({hw / hh, 1});
    p.arc({0, 0}, hh * (0.45f + 0.11f * k), start, start + 80 + 10 * k, 0.09f, Color{235, 246, 255, 90});
    p.pop();
  }
  // Flakes drifting along the gusts.
  constexpr int kFlakes = 46;
  for (int i = 0; i < kFlakes; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    const float r = 0.2f + 0.8f * hash01(21, u);
    // Odd flakes circle one way and even ones the other, at 1.6 to 2.8 radians a second.
    const float a = hash01(22, u) * 2 * kPi + time * (1.6f + 1.2f * hash01(23, u)) * (i % 2 ? 1.0f : -1.0f);
    // On top of its orbit a flake sinks by up to 0.4 units, then starts again from the orbit line,
    // one and a half times a second.
    const Vec2 at{std::cos(a) * hw * r, std::sin(a) * hh * r - std::fmod(time * 1.5f + hash01(24, u) * 3, 1.0f) * 0.4f};
    const float size = 0.05f + 0.07f * hash01(25, u);
    p.circle(at, size, Color{250, 252, 255, 220});
  }
}

void drawChargeGlow(Painter& p, float age) {
  // The charge is full after 3 seconds and stays so. At 1.5 seconds grow is 0.5, which gives an
  // orb radius of 0.325 on its way from 0.15 to 0.5.
  const float grow = std::min(1.0f, age / 3.0f);
  const float pulse = 0.5f + 0.5f * std::sin(age * (8 + 10 * grow));
  orb(p, 0.15f + 0.35f * grow, Color{200, 150, 255, 255}, Color{220, 180, 255, 230}, Color{255, 250, 255, 255}, pulse);
  // Rays reaching out as it fills.
  for (int i = 0; i < 6; ++i) {
    // Six rays 60 degrees apart, making a quarter turn each second. Their inner ends move out
    // along with the outer ones, to keep clear of the growing orb.
    const float a = 60.0f * static_cast<float>(i) + age * 90;
    p.line(dirDeg(a) * (0.3f + 0.3f * grow), dirDeg(a) * (0.45f + 0.55f * grow), 0.04f,
           Color{240, 220, 255, alphaOf(0.3f + 0.5f * pulse * grow)});
  }
}

void drawEnergyMissile(Painter& p, float radius, float time) {
  const float pulse = 0.5f + 0.5f * std::sin(time * 19);
  trail(p, radius * 5, radius * 1.2f, Color{200, 150, 255, 150});
  orb(p, radius, Color{190, 130, 255, 255}, Color{215, 175, 255, 255}, Color{255, 255, 255, 255}, pulse);
  for (int i = 0; i < 3; ++i) {
    // Three arcs of 60 degrees with equal gaps between them, which makes the fast turn visible.
    const float a = time * 500 + 120.0f * static_cast<float>(i);
    p.arc({0, 0}, radius * 1.25f, a, a + 60, radius * 0.12f, Color{255, 240, 255, 200});
  }
}

void drawLavaFlask(Painter& p, float radius, float age, bool withTrail) {
  // The measures below are for a radius of 0.35. The bottle is already laid out round the origin,
  // so unlike the warrior's flask it needs no shift before it spins.
  const float s = radius / 0.35f;
  if (withTrail) trail(p, 1.0f * s, 0.2f * s, Color{255, 110, 30, 120});
  p.push();
  p.rotate(age * 600.0f);
  p.circleOutlined({0, 0}, 0.24f * s, Color{60, 30, 30, 230}, Color{20, 10, 10, 255}, 0.035f * s);
  p.circle({0, -0.04f * s}, 0.17f * s, Color{240, 90, 20, 255});
  p.circle({-0.05f * s, 0.02f * s}, 0.06f * s, Color{255, 220, 120, 255});
  p.roundedRect({-0.06f * s, 0.2f * s}, {0.06f * s, 0.34f * s}, 0.02f * s, Color{60, 30, 30, 255});
  p.pop();
}

void drawLavaPool(Painter& p, float width, float time, float fade) {
  const float life = 1 - smoothstep01(fade);
  if (life <= 0.01f) return;
  const float hw = width * 0.5f;
  // A wide glow, a dark crust, then two brighter and smaller ovals. Each of the inner ones sits
  // slightly higher than the last, so the hot middle lies on top.
  p.ellipse({0, 0.06f}, {hw * 1.05f, 0.3f}, Color{255, 110, 20, alphaOf(0.25f * life)});
  p.ellipse({0, 0.05f}, {hw, 0.2f}, Color{150, 30, 10, alphaOf(0.95f * life)});
  p.ellipse({0, 0.07f}, {hw * 0.85f, 0.14f}, Color{240, 90, 20, alphaOf(life)});
  p.ellipse({0, 0.09f}, {hw * 0.5f, 0.07f}, Color{255, 200, 80, alphaOf(life)});
  // Low flames licking along the surface, so the pool reads as burning from afar.
  for (int i = 0; i < 7; ++i) {
    auto u = static_cast<std::uint32_t>(i + 50);
    const float x = -hw * 0.85f + hw * 1.7f * (static_cast<float>(i) + 0.5f) / 7;
    // One flicker value drives both flames at this spot. The inner one reaches 0.12 to 0.32 while
    // the outer reaches 0.25 to 0.6, so the yellow stays lower than the orange.
    const float flick = 0.5f + 0.5f * std::sin(time * (8 + 4 * hash01(36, u)) + hash01(37, u) * 6.3f);
    flame(p, {x, 0.08f}, hw * 0.12f, 0.25f + 0.35f * flick, 0.06f * std::sin(time * 6 + static_cast<float>(i)),
          Color{255, 140, 40, alphaOf(0.75f * life)});
    flame(p, {x, 0.08f}, hw * 0.07f, 0.12f + 0.2f * flick, 0, Color{255, 220, 110, alphaOf(0.85f * life)});
  }
  // Bubbles swell and pop; heat shimmers above.
  for (int i = 0; i < 7; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    // A bubble swells from 0.05 to 0.17 as it fades to nothing, so the phase wraps while it is
    // invisible.
    const float ph = std::fmod(time * (0.8f + 0.6f * hash01(31, u)) + hash01(32, u), 1.0f);
    const Vec2 at{-hw * 0.8f + hw * 1.6f * hash01(33, u), 0.1f + 0.1f * ph};
    p.circleOutlined(at, 0.05f + 0.12f * ph, Color{255, 150, 40, alphaOf((1 - ph) * life)},
                     Color{120, 20, 10, alphaOf((1 - ph) * life)}, 0.02f);
  }
  for (int i = 0; i < 4; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    const float ph = std::fmod(time * 0.7f + hash01(34, u), 1.0f);
    const float x = -hw * 0.6f + hw * 1.2f * hash01(35, u);
    // The foot of the streak keeps its x and only the top sways. It climbs one unit per cycle and
    // fades on the way.
    p.line({x, 0.3f + ph}, {x + 0.1f * std::sin(time * 5 + static_cast<float>(i)), 0.6f + ph}, 0.05f,
           Color{255, 180, 90, alphaOf(0.25f * (1 - ph) * life)});
  }
}

void drawStunBlast(Painter& p, float radius, float time) {
  const float pulse = 0.5f + 0.5f * std::sin(time * 27);
  trail(p, radius * 3.5f, radius * 1.1f, Color{255, 240, 120, 140});
  orb(p, radius * 0.7f, Color{255, 240, 120, 255}, Color{255, 250, 190, 255}, Color{255, 255, 255, 255}, pulse);
  // A crackling ring of lightning.
  auto seed = static_cast<std::uint32_t>(time * 14);
  // The seed changes 14 times a second, so the bolts hold a shape briefly and then jump instead of
  // sliding. Time must not be negative, since it is cast to an unsigned number.
  for (int i = 0; i < 5; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    const float a0 = 72.0f * static_cast<float>(i) + 50 * hash01(seed, u);
    // The angle swings to and fro while the radius grows from 0.5 to 1.45, which gives the zigzag.
    std::array<Vec2, 4> zig{dirDeg(a0) * (radius * 0.5f), dirDeg(a0 + 12) * (radius * 0.95f) + Vec2{0.05f, 0},
                            dirDeg(a0 - 6) * (radius * 1.15f), dirDeg(a0 + 18) * (radius * 1.45f)};
    p.polyline(zig, radius * 0.09f, Color{255, 250, 200, 230});
  }
}

void drawManaBurnMissile(Painter& p, float radius, float time) {
  const float pulse = 0.5f + 0.5f * std::sin(time * 13);
  trail(p, radius * 4, radius * 1.1f, Color{70, 140, 255, 140});
  orb(p, radius, Color{60, 120, 255, 255}, Color{80, 150, 255, 255}, Color{200, 230, 255, 255}, pulse);
  // Blue flames licking backwards off it: mana on fire.
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i);
    const float wob = 0.15f * std::sin(time * 17 + k * 2);
    // Each tongue sits half a radius below the previous one and is shorter, with tips 2, 1.6 and
    // 1.2 radii behind. Only the tip wobbles, so the root stays on the orb.
    std::array<Vec2, 3> tongue{Vec2{0, radius * (0.7f - 0.5f * k)}, Vec2{-radius * (2.0f - 0.4f * k), radius * (0.5f - 0.5f * k + wob)},
                               Vec2{0, radius * (0.3f - 0.5f * k)}};
    p.polygon(tongue, Color{120, 190, 255, 170});
  }
}

void drawResistMissile(Painter& p, float radius, float time) {
  const float pulse = 0.5f + 0.5f * std::sin(time * 11);
  trail(p, radius * 4, radius * 1.1f, Color{120, 230, 120, 130});
  orb(p, radius, Color{110, 220, 110, 255}, Color{150, 100, 220, 255}, Color{220, 255, 220, 255}, pulse);
  // Runes circling it: the spell that unpicks a guard.
  for (int i = 0; i < 4; ++i) {
    const float a = time * 260 + 90.0f * static_cast<float>(i);
    const Vec2 at = dirDeg(a) * (radius * 1.35f);
    // Only the centres are rotated, so the squares stay upright as they circle.
    p.rect(at - Vec2{radius * 0.12f, radius * 0.12f}, at + Vec2{radius * 0.12f, radius * 0.12f}, Color{200, 255, 200, 220});
  }
}

void drawArmourBroken(Painter& p, float width, float height, float time) {
  const float rx = width * 0.5f + 0.45f, ry = height * 0.42f;
  p.ellipse({0, 0}, {rx, ry}, Color{255, 90, 40, 26});
  const Tone plate = makeTone({170, 150, 140, 255});
  constexpr int kShards = 6;
  for (int i = 0; i < kShards; ++i) {
    const float a = time * 1.6f + 2 * kPi * static_cast<float>(i) / kShards;
    // The sine stands in for distance from the viewer: at +1 a shard is largest and nearly opaque,
    // at -1 smallest and faint, which makes a flat path look like an orbit.
    const float depth = std::sin(a);
    // The remainder by 3 spreads the shards over three rows. Shards i and i + 3 share a row half a
    // turn apart, so one is near while the other is far.
    const Vec2 at{std::cos(a) * rx, std::sin(a * 2) * ry * 0.25f + (static_cast<float>(i % 3) - 1) * ry * 0.45f};
    const float s = 0.22f + 0.06f * depth;
    std::array<Vec2, 4> shard{at + Vec2{-s, -s * 0.5f}, at + Vec2{s * 0.2f, -s}, at + Vec2{s, s * 0.3f},
                              at + Vec2{-s * 0.3f, s}};
    p.polygonOutlined(shard, withAlpha(plate.light, alphaOf(0.65f + 0.3f * depth)), Color{200, 60, 30, 230}, 0.05f);
    p.line(at + Vec2{-s * 0.4f, 0}, at + Vec2{s * 0.4f, s * 0.2f}, 0.04f, Color{120, 30, 20, 220});
  }
}

void drawResistOpened(Painter& p, float width, float height, float time) {
  const float rx = width * 0.5f + 0.55f, ry = 0.35f;
  p.ellipse({0, 0}, {width * 0.5f + 0.3f, height * 0.45f}, Color{120, 230, 120, 24});
  // One ring below the middle and one above. The sign of y also picks the direction further down,
  // so the two sets of runes circle opposite ways.
  for (float y : {-height * 0.25f, height * 0.2f}) {
    p.push();
    p.translate({0, y});
    // Stretches the circle to a flat ellipse of rx by ry. The runes are placed after the pop,
    // directly from rx and ry, so they keep their square shape.
    p.scale({rx / ry, 1});
    p.arc({0, 0}, ry, 0, 360, 0.03f, Color{150, 110, 230, 110});
    p.pop();
    for (int i = 0; i < 5; ++i) {
      const float a = time * (y > 0 ? 2.2f : -1.8f) + 2 * kPi * static_cast<float>(i) / 5;
      const Vec2 at{std::cos(a) * rx, y + std::sin(a) * ry};
      const float s = 0.11f + 0.04f * std::sin(a);
      p.rect(at - Vec2{s, s}, at + Vec2{s, s}, Color{170, 250, 170, 210});
      p.line(at - Vec2{s, 0}, at + Vec2{s, 0}, 0.03f, Color{90, 60, 170, 230});
    }
  }
}

void drawThornSpike(Painter& p, float width, float height, float age) {
  // The thorn is fully out after 0.12 seconds. At age 0 the height is zero and the early return
  // leaves out the earth at its foot as well.
  const float rise = smoothstep01(age / 0.12f);
  const float h = height * rise;
  if (h <= 0.01f) return;
  const Tone chitin = makeTone({120, 80, 60, 255});
  std::array<Vec2, 5> spike{Vec2{-width * 0.5f, 0}, Vec2{-width * 0.2f, h * 0.55f}, Vec2{0.05f, h},
                            Vec2{width * 0.2f, h * 0.5f}, Vec2{width * 0.5f, 0}};
  drawShape(p, spike, chitin, 0.05f);
  // Painted last, so the earth covers the line where the spike meets the ground.
  p.ellipse({0, 0.02f}, {width * 0.7f, 0.12f}, Color{90, 70, 50, 160});
}

void drawSkillBurst(Painter& p, float age, float life, float radius, Color core, Color spark) {
  // Leaving here keeps t from 0 up to but not including 1, so the division by life and the square
  // roots below get valid input.
  if (age < 0 || age >= life || life <= 0) return;
  const float s = radius / 0.5f;
  const float t = age / life;
  const float fade = 1 - t;
  // The flash lasts for the first 40 percent of the life, its alpha reaching zero just as the
  // condition stops drawing it.
  if (t < 0.4f) p.circle({0, 0}, s * (0.3f + 0.6f * t), withAlpha(core, alphaOf(0.85f * (1 - t / 0.4f))));
  // The square root makes the ring shoot out and then slow: at radius 0.5, a quarter of the way
  // through, it is at 0.7 of a final 1.1. It thins from 0.16 to 0.02 meanwhile.
  p.arc({0, 0}, s * (0.3f + 0.8f * std::sqrt(t)), 0, 360, s * (0.14f * fade + 0.02f), withAlpha(core, alphaOf(0.8f * fade)));
  for (int i = 0; i < 10; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    // The random part stays below the 36 degree spacing, so sparks spread unevenly without
    // changing places.
    const float ang = 36.0f * static_cast<float>(i) + 20.0f * hash01(41, u);
    const float dist = s * (0.3f + 0.5f * hash01(42, u)) * (0.3f + 1.3f * std::sqrt(t));
    const Vec2 d = dirDeg(ang);
    // The tail shortens with fade, so a spark shrinks to a point as it goes out.
    p.line(d * dist, d * (dist + s * 0.2f * fade), s * 0.06f, withAlpha(spark, alphaOf(fade)));
  }
}

}  // namespace tt::look
