/*
 * Draws missiles and brief effects from plain shapes, each computed afresh from its size and a
 * time or age, with no particles stored between frames. Scatter comes from hash01, keyed by a seed
 * and a piece's index: a fixed seed keeps a burst's pieces on steady paths, while a seed cut from
 * the running time makes sparks and arcs jump in steps. Opacities go through alphaOf, which lets
 * the formulas overshoot 0..1. Glows and outlines are painted before the bright cores that lie on
 * them.
 */
#include "content/look/effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/look/skeleton.hpp"

namespace tt::look {

// Mixes both numbers with wrapping unsigned arithmetic, then keeps the low 24 bits, which a float
// holds exactly. Dividing by the largest such value makes both 0 and 1 possible results.
float hash01(std::uint32_t seed, std::uint32_t i) {
  std::uint32_t h = seed * 0x9E3779B9u ^ (i + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Clamps before scaling, so callers may pass sums above 1 or below 0. Adding 0.5 rounds to the
// nearest step: 0.5 becomes 128.
unsigned char alphaOf(float a) { return static_cast<unsigned char>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A jagged bolt from a to b.
void bolt(Painter& p, Vec2 a, Vec2 b, int kinks, float jitter, std::uint32_t seed, float width, Color c) {
  std::array<Vec2, 10> pts;
  // Leaves room for the two end points: 8 kinks fill the 10 slots, and at least one kink is always
  // drawn.
  kinks = std::clamp(kinks, 1, static_cast<int>(pts.size()) - 2);
  Vec2 d = b - a;
  // Perpendicular to the bolt and as long as it, so jitter counts in bolt lengths: 0.2 on a bolt 2
  // long moves a kink at most 0.2 to either side.
  Vec2 n{-d.y, d.x};
  for (int i = 0; i <= kinks + 1; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(kinks + 1);
    // The ends get no offset, so the bolt starts and stops exactly at a and b.
    float off = (i == 0 || i == kinks + 1) ? 0.0f : (hash01(seed, static_cast<std::uint32_t>(i)) - 0.5f) * jitter;
    pts[static_cast<std::size_t>(i)] = a + d * t + n * off;
  }
  p.polyline(std::span<const Vec2>(pts.data(), static_cast<std::size_t>(kinks + 2)), width, c);
}

}  // namespace

void drawStarShape(Painter& p, Vec2 c, float outerR, float innerR, float rotDeg, Color fill) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    float r = (i % 2 == 0) ? outerR : innerR;
    // Ten corners 36 degrees apart, alternating between the outer and inner radius. The added 90
    // makes a star with rotDeg 0 point straight up.
    pts[static_cast<std::size_t>(i)] = c + dirDeg(rotDeg + 90 + 36.0f * static_cast<float>(i)) * r;
  }
  p.polygon(pts, fill);
}

void drawStone(Painter& p, float radius, float spinDeg) {
  static constexpr std::array<float, 9> kBumps{1.0f, 0.86f, 0.97f, 0.8f, 0.93f, 1.02f, 0.84f, 0.95f, 0.88f};
  std::array<Vec2, kBumps.size()> pts;
  // Nine corners 40 degrees apart close the full turn; a table of another length needs another
  // angle.
  for (std::size_t i = 0; i < kBumps.size(); ++i)
    pts[i] = dirDeg(spinDeg + 40.0f * static_cast<float>(i)) * (radius * kBumps[i]);
  const Tone stone = makeTone({140, 128, 114, 255});
  drawShape(p, pts, stone, radius * 0.12f, 0.72f);
  // Facet lines so the spin reads.
  p.line(pts[1] * 0.5f, pts[4] * 0.35f, radius * 0.07f, stone.line);
  // Both facets meet at the same point towards corner 4. They are taken from the turned corners,
  // so they rotate with the stone.
  p.line(pts[6] * 0.55f, pts[4] * 0.35f, radius * 0.06f, stone.line);
}

void drawStoneShards(Painter& p, float age) {
  if (age < 0 || age >= kStoneShardsLife) return;
  const float life = age / kStoneShardsLife;
  // Shards stay opaque for the first 45% of their life, about 0.3 s, and then fade out by its end.
  const float fade = 1 - smoothstep01((life - 0.45f) / 0.55f);
  // Dust ring first, behind the shards.
  p.circle({0, 0}, 0.3f + 0.6f * life, Color{170, 156, 140, alphaOf(0.3f * (1 - life) * (1 - life))});
  const Tone stone = makeTone({140, 128, 114, 255});
  constexpr int kShards = 9;
  for (int i = 0; i < kShards; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    // Each shard has its own 40 degree sector and moves at most 32 degrees into it, so the burst
    // is uneven but leaves no side empty.
    float ang = (static_cast<float>(i) + hash01(11, u) * 0.8f) * 360.0f / kShards;
    float speed = 3.5f + 3.5f * hash01(12, u);
    Vec2 v = dirDeg(ang) * speed + Vec2{0, 2.5f};
    // The position follows directly from the age, as a throw under a pull of 18 units per second
    // squared. A shard rising at 4.5 peaks at 0.25 s and is back at its starting height at 0.5 s.
    Vec2 at = v * age + Vec2{0, -9.0f * age * age};
    float size = 0.12f + 0.14f * hash01(13, u);
    float rot = ang + age * (400 + 500 * hash01(14, u));
    std::array<Vec2, 4> q{dirDeg(rot) * size, dirDeg(rot + 110) * (size * 0.7f), dirDeg(rot + 200) * size,
                          dirDeg(rot + 290) * (size * 0.6f)};
    // Moved only after the corners were turned about (0, 0), so that each shard spins round its
    // own middle.
    for (Vec2& e : q) e += at;
    unsigned char a = alphaOf(fade);
    p.polygonOutlined(q, withAlpha(i % 2 ? stone.dark : stone.light, a), withAlpha(stone.line, a), size * 0.25f);
  }
}

void drawBomb(Painter& p, float radius, float time) {
  // The product of two sines of unrelated speed stays within -1..1, so flick stays within 0..1
  // without an obvious beat.
  float flick = 0.5f + 0.5f * std::sin(time * 23) * std::sin(time * 7.3f);
  p.circle({0, 0}, radius * (1.35f + 0.1f * flick), Color{120, 190, 255, alphaOf(0.25f + 0.15f * flick)});
  p.circleOutlined({0, 0}, radius, Color{34, 40, 76, 255}, Color{12, 14, 30, 255}, radius * 0.14f);
  p.circle({-radius * 0.3f, radius * 0.3f}, radius * 0.28f, Color{90, 110, 170, 255});
  p.circle({0, 0}, radius * 0.32f, Color{190, 230, 255, alphaOf(0.6f + 0.4f * flick)});
  auto seed = static_cast<std::uint32_t>(time * 12);  // the arcs jump a dozen times a second
  for (int i = 0; i < 3; ++i) {
    float a0 = hash01(seed, static_cast<std::uint32_t>(i)) * 360;
    Vec2 from = dirDeg(a0) * (radius * 0.3f), to = dirDeg(a0 + 40) * (radius * 1.35f);
    // Multiplying the seed by 7 gives the three arcs kink seeds that the next step does not reuse.
    bolt(p, from, to, 3, radius * 0.25f, seed * 7 + static_cast<std::uint32_t>(i), radius * 0.09f,
         Color{210, 240, 255, 235});
  }
}

void drawElectricBurst(Painter& p, float age) {
  // There is no upper age limit here, unlike the one-shot bursts: the ball crackles until the
  // caller stops drawing it.
  if (age < 0) return;
  const float r = 1.1f;
  if (age < kElectricFlashLife) {
    float t = age / kElectricFlashLife;
    p.circle({0, 0}, r * (0.4f + 1.4f * t), Color{190, 230, 255, alphaOf(0.7f * (1 - t))});
    // The ring runs ahead of the flash disc, growing from 0.55 to 2.2 while the disc goes from
    // 0.44 to 1.98, and both fade to nothing as the flash ends.
    p.arc({0, 0}, r * (0.5f + 1.5f * t), 0, 360, 0.12f, Color{240, 250, 255, alphaOf(1 - t)});
  }
  float pulse = 0.5f + 0.5f * std::sin(age * 17);
  p.circle({0, 0}, r * 0.9f, Color{80, 150, 255, alphaOf(0.22f + 0.1f * pulse)});
  p.circle({0, 0}, r * 0.42f, Color{200, 236, 255, alphaOf(0.75f)});
  p.circle({0, 0}, r * 0.2f, Color{255, 255, 255, 255});
  auto seed = static_cast<std::uint32_t>(age * 14) + 101;
  for (int i = 0; i < 6; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    // One arc per 60 degree sector, shifted by up to 40, so the arcs surround the ball however the
    // seed falls.
    float a0 = 60.0f * static_cast<float>(i) + hash01(seed, u) * 40;
    float len = r * (0.8f + 0.5f * hash01(seed, u + 9));
    bolt(p, dirDeg(a0) * (r * 0.2f), dirDeg(a0 + 15) * len, 4, r * 0.35f, seed * 13 + u, 0.07f,
         Color{225, 245, 255, 240});
  }
}

void drawCogwheel(Painter& p, float radius, float angleDeg) {
  constexpr int kTeeth = 10;
  std::array<Vec2, kTeeth * 4> pts;
  const float inner = radius * 0.8f;
  for (int i = 0; i < kTeeth; ++i) {
    float base = angleDeg + 360.0f * static_cast<float>(i) / kTeeth;
    float step = 360.0f / kTeeth;
    auto k = static_cast<std::size_t>(i * 4);
    // With ten teeth a step is 36 degrees. A tooth leaves the root at 0, is at full radius from
    // about 6.5 to 18 and is back at the root by 24.5; the rest is the gap.
    pts[k] = dirDeg(base) * inner;
    pts[k + 1] = dirDeg(base + step * 0.18f) * radius;
    pts[k + 2] = dirDeg(base + step * 0.5f) * radius;
    pts[k + 3] = dirDeg(base + step * 0.68f) * inner;
  }
  const Tone brass = makeTone({196, 150, 64, 255});
  p.polygonOutlined(pts, brass.dark, brass.line, radius * 0.08f);
  p.circle({0, 0}, inner * 0.86f, brass.light);
  p.circleOutlined({0, 0}, inner * 0.62f, brass.dark, brass.line, radius * 0.06f);
  for (int i = 0; i < 4; ++i) {
    Vec2 d = dirDeg(angleDeg + 45 + 90.0f * static_cast<float>(i));
    // The spokes start inside the radius of the hub, which is drawn last to cover their inner
    // ends.
    p.capsule(d * (inner * 0.12f), d * (inner * 0.62f), radius * 0.09f, brass.light);
  }
  p.circleOutlined({0, 0}, radius * 0.16f, shade(brass.light, 1.3f), brass.line, radius * 0.06f);
}

void drawFireball(Painter& p, float radius, float time) {
  float f = std::sin(time * 31) * 0.5f + std::sin(time * 17 + 1) * 0.5f;
  // Trail tongues behind, shortest in front.
  for (int i = 0; i < 3; ++i) {
    float k = static_cast<float>(i);
    // The tongues are 2.6, 2.05 and 1.5 radii long before flicker. The long red one is painted
    // first, so the shorter, hotter ones stay visible on top.
    float len = radius * (2.6f - 0.55f * k) * (1 + 0.08f * f);
    float w = radius * (0.9f - 0.2f * k);
    float yoff = radius * 0.25f * std::sin(time * 13 + k * 2.1f);
    // Only the middle and tail points take yoff; the two front points stay put under the ball, so
    // the flames whip without coming loose.
    std::array<Vec2, 5> tongue{Vec2{radius * 0.3f, w}, Vec2{-len * 0.5f, w * 0.7f + yoff}, Vec2{-len, yoff},
                               Vec2{-len * 0.5f, -w * 0.7f + yoff}, Vec2{radius * 0.3f, -w}};
    Color c = i == 0 ? Color{200, 40, 20, 170} : i == 1 ? Color{250, 110, 30, 200} : Color{255, 190, 60, 220};
    p.polygon(tongue, c);
  }
  p.circle({0, 0}, radius * (1.0f + 0.05f * f), Color{250, 110, 30, 255});
  // The hotter discs shift towards +x, the direction of flight, so the leading side looks
  // brightest.
  p.circle({radius * 0.15f, 0}, radius * 0.72f, Color{255, 200, 70, 255});
  p.circle({radius * 0.25f, radius * 0.1f}, radius * 0.4f, Color{255, 250, 210, 255});
}

void drawBullet(Painter& p, float radius, float time) {
  const float flick = 0.85f + 0.15f * std::sin(time * 40);
  // The streak grows over the first tenth of a second, as if drawn out of the muzzle.
  const float len = radius * 9 * std::min(1.0f, 0.3f + time * 7);
  std::array<Vec2, 4> streak{Vec2{0, radius * 0.8f}, Vec2{-len, radius * 0.25f}, Vec2{-len, -radius * 0.25f},
                             Vec2{0, -radius * 0.8f}};
  p.polygon(streak, Color{255, 170, 60, alphaOf(0.55f * flick)});
  p.capsule({-len * 0.45f, 0}, {0, 0}, radius * 0.35f, Color{255, 235, 170, alphaOf(0.8f * flick)});
  p.circle({0, 0}, radius * 1.7f, Color{255, 200, 90, alphaOf(0.3f)});
  p.circleOutlined({0, 0}, radius, Color{120, 116, 110, 255}, Color{30, 28, 26, 255}, radius * 0.25f);
  p.circle({radius * 0.25f, radius * 0.3f}, radius * 0.35f, Color{220, 214, 200, 255});
}

void drawPowderBomb(Painter& p, float radius, float time) {
  // The fuse on top, leaning back, and its spark.
  const Vec2 cap{-radius * 0.35f, radius * 0.85f};
  // The fuse hangs off the cap, and the glow and sparks hang off this tip, so moving the cap
  // carries all of them along.
  const Vec2 tip = cap + Vec2{-radius * 0.35f, radius * 0.55f};
  p.circleOutlined({0, 0}, radius, Color{44, 44, 52, 255}, Color{12, 12, 16, 255}, radius * 0.12f);
  p.circle({-radius * 0.35f, radius * 0.3f}, radius * 0.3f, Color{110, 112, 124, 255});
  p.roundedRectOutlined(cap - Vec2{radius * 0.25f, radius * 0.18f}, cap + Vec2{radius * 0.25f, radius * 0.18f},
                        radius * 0.06f, Color{150, 120, 60, 255}, Color{40, 30, 14, 255}, radius * 0.05f);
  p.line(cap, tip, radius * 0.1f, Color{200, 180, 120, 255});
  const float flick = 0.5f + 0.5f * std::sin(time * 37) * std::sin(time * 11.3f);
  p.circle(tip, radius * (0.35f + 0.15f * flick), Color{255, 160, 40, alphaOf(0.5f + 0.3f * flick)});
  // Holds for a twentieth of a second, so the sparks jump instead of sliding. The lengths use seed
  // + 3 so that they do not follow the angles.
  auto seed = static_cast<std::uint32_t>(time * 20);
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::uint32_t>(i);
    const Vec2 d = dirDeg(hash01(seed, u) * 360) * (radius * (0.3f + 0.45f * hash01(seed + 3, u)));
    p.line(tip, tip + d, radius * 0.06f, Color{255, 240, 160, 230});
  }
  p.circle(tip, radius * 0.14f, Color{255, 255, 220, 255});
}

void drawFireBurst(Painter& p, float age) {
  if (age < 0 || age >= kFireBurstLife) return;
  const float t = age / kFireBurstLife;
  const float fade = 1 - t;
  // The flash: white-hot at first, gone within the first third.
  if (t < 0.35f) {
    const float f = 1 - t / 0.35f;
    p.circle({0, 0}, 0.35f + 0.5f * t, Color{255, 240, 190, alphaOf(0.9f * f)});
  }
  // The square root makes the ring shoot out and then slow: at a quarter of its life it has done
  // half its growth, 0.675 on the way from 0.3 to 1.05, thinning as it goes.
  p.arc({0, 0}, 0.3f + 0.75f * std::sqrt(t), 0, 360, 0.16f * fade + 0.02f, Color{255, 150, 40, alphaOf(0.85f * fade)});
  for (int i = 0; i < 9; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    // Nine sectors of 40 degrees with at most 30 of shift keep neighbouring embers from sharing a
    // direction.
    const float ang = 40.0f * static_cast<float>(i) + 30.0f * hash01(11, u);
    const float dist = (0.35f + 0.5f * hash01(12, u)) * (0.3f + 1.2f * std::sqrt(t));
    // Embers drift up as they cool, from yellow to deep red.
    const Vec2 at = dirDeg(ang) * dist + Vec2{0, 0.5f * t * t};
    const Color c = mix(Color{255, 220, 90, 255}, Color{190, 40, 20, 255}, t);
    p.circle(at, (0.07f + 0.05f * hash01(13, u)) * (1.2f - 0.6f * t), withAlpha(c, alphaOf(fade)));
  }
}

void drawStunStars(Painter& p, Vec2 overHead, float time) {
  constexpr int kStars = 3;
  for (int i = 0; i < kStars; ++i) {
    // The stars stay a third of a turn apart and circle about once every 1.6 s.
    float a = time * 4.0f + 2 * kPi * static_cast<float>(i) / kStars;
    float depth = std::sin(a);  // nearer stars are bigger and brighter
    // The path is much wider than it is high, so the circle looks seen from the side.
    Vec2 at = overHead + Vec2{std::cos(a) * 0.55f, depth * 0.14f};
    float s = 0.15f + 0.04f * depth;
    // A larger dark star under the bright one serves as its outline, so both need the same centre
    // and turn.
    drawStarShape(p, at, s * 1.25f, s * 0.62f, time * 150, Color{120, 84, 10, 255});
    drawStarShape(p, at, s, s * 0.45f, time * 150, Color{255, 220, 60, alphaOf(0.75f + 0.25f * depth)});
  }
}

void drawHitSpark(Painter& p, float age) {
  if (age < 0 || age >= kHitSparkLife) return;
  float t = age / kHitSparkLife;
  // The rays hold their strength longer than the central glow: at half the life this factor is
  // 0.75, while the glow is down to half its starting strength.
  unsigned char a = alphaOf(1 - t * t);
  p.circle({0, 0}, 0.25f + 0.4f * t, Color{255, 255, 230, alphaOf(0.8f * (1 - t))});
  for (int i = 0; i < 8; ++i) {
    float ang = 45.0f * static_cast<float>(i) + 12;
    float len = (i % 2 ? 0.55f : 0.85f) * (0.5f + t);
    Vec2 d = dirDeg(ang);
    // Both ends move outwards as t grows while the line thins, so the rays seem to fly off the
    // point of impact.
    p.line(d * (0.15f + 0.4f * t), d * (0.15f + len), 0.1f * (1 - t) + 0.02f, Color{255, 236, 140, a});
  }
}

void drawDust(Painter& p, float age) {
  if (age < 0 || age >= kDustLife) return;
  float t = age / kDustLife;
  for (int i = 0; i < 6; ++i) {
    auto u = static_cast<std::uint32_t>(i);
    float side = i % 2 ? 1.0f : -1.0f;
    // Integer division pairs the puffs, one to each side, at base distances 0.3, 0.55 and 0.8. The
    // outermost slides from 0.32 to 1.6 over its life.
    float dist = (0.3f + 0.25f * static_cast<float>(i / 2)) * (0.4f + 1.6f * std::sqrt(t));
    float r = (0.14f + 0.08f * hash01(3, u)) * (0.6f + 1.2f * t);
    // Resting the centre at 0.8 of the puff's radius keeps it touching the ground line as it
    // swells, before the small lift is added.
    Vec2 at{side * dist, r * 0.8f + 0.25f * t * hash01(4, u)};
    p.circle(at, r, Color{196, 180, 156, alphaOf(0.6f * (1 - t))});
  }
}

void drawManaShield(Painter& p, float radius, float time, float flash) {
  float pulse = 0.5f + 0.5f * std::sin(time * 3.2f);
  // The flash also sets the rim's thickness, which alphaOf does not limit, so it is clamped here.
  // A full flash doubles the rim from 0.05 to 0.1 of the radius.
  flash = std::clamp(flash, 0.0f, 1.0f);
  p.circle({0, 0}, radius, Color{90, 160, 255, alphaOf(0.16f + 0.06f * pulse + 0.3f * flash)});
  p.arc({0, 0}, radius, 0, 360, radius * (0.05f + 0.05f * flash), Color{150, 210, 255, alphaOf(0.7f + 0.2f * pulse + flash)});
  p.arc({0, 0}, radius * 0.93f, 0, 360, radius * 0.02f, Color{200, 235, 255, alphaOf(0.35f)});
  // A shimmer band sweeping round, and a highlight high on the front.
  float sweep = std::fmod(time * 90.0f, 360.0f);
  p.arc({0, 0}, radius * 0.97f, sweep, sweep + 70, radius * 0.06f, Color{230, 245, 255, alphaOf(0.5f)});
  p.arc({0, 0}, radius * 0.78f, 100, 150, radius * 0.07f, Color{255, 255, 255, alphaOf(0.35f)});
}

void drawWindUpAlert(Painter& p, Vec2 overHead, float k, Color c, float time) {
  // Keeps the ring from shrinking past its final radius if the wind-up overruns.
  k = std::clamp(k, 0.0f, 1.0f);
  const float pulse = 0.5f + 0.5f * std::sin(time * 18);
  // The ring closes in as the blow nears.
  const float ring = 1.7f - 1.0f * k;
  p.arc(overHead, ring, 0, 360, 0.12f + 0.06f * k, withAlpha(c, alphaOf(0.35f + 0.55f * k)));
  // The pulse is scaled by k, so the badge is steady at first and throbs harder as the blow nears.
  const float r = 0.45f + 0.15f * k + 0.05f * pulse * k;
  p.circleOutlined(overHead, r, withAlpha(c, 235), Color{40, 14, 10, 255}, r * 0.16f);
  // The "!": a bar and a dot.
  const Color mark{255, 250, 235, 255};
  // Bar and dot are measured from r, so the mark swells and throbs together with its badge.
  p.capsule({overHead.x, overHead.y - r * 0.05f}, {overHead.x, overHead.y + r * 0.55f}, r * 0.14f, mark);
  p.circle({overHead.x, overHead.y - r * 0.42f}, r * 0.15f, mark);
}

}  // namespace tt::look
