#pragma once
// The pieces every level's place is drawn from: stable cell noise, few-sided discs, the view, parallax
// ridges and props, skies, stars and a few shapes several places share.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "content/look/skeleton.hpp"

namespace tt::look::backdrop {

constexpr float kTau = 6.2831853f;

// Stable pseudo-random numbers from a cell index: the scenery never shimmers as the camera moves. Mixed
// from the number's bits with integers only, so every machine draws the same scenery (a sine's last bit
// differs between maths libraries, and a large multiple of it decided which cells got a tree).
inline float hash(float n) {
  std::uint32_t x = std::bit_cast<std::uint32_t>(n + 0.0f);  // -0 and +0 alike
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}
inline float noise(float x) {
  float i = std::floor(x), f = x - i;
  float u = f * f * (3 - 2 * f);
  return hash(i) * (1 - u) + hash(i + 1) * u;
}

// Backdrop discs are few-sided polygons: large soft shapes need no smooth rims, and the budget is tight.
inline void disc(Painter& p, Vec2 c, Vec2 r, Color col, int sides = 14) {
  std::array<Vec2, 32> pts;
  sides = std::clamp(sides, 3, 32);
  for (int i = 0; i < sides; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
    pts[static_cast<std::size_t>(i)] = {c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)};
  }
  p.polygon(std::span<const Vec2>(pts.data(), static_cast<std::size_t>(sides)), col);
}
inline void disc(Painter& p, Vec2 c, float r, Color col, int sides = 14) {
  disc(p, c, Vec2{r, r}, col, sides);
}
// Specks (stars, snow, embers) are plain squares.
inline void speck(Painter& p, Vec2 c, float r, Color col) { p.rect(c - Vec2{r, r}, c + Vec2{r, r}, col); }

struct View {
  float left, right, bottom, top;
  Vec2 cam;
  float height() const { return top - bottom; }
  float yAt(float frac) const { return bottom + height() * frac; }  // 0 bottom .. 1 top
};

enum class Profile { Hills, Peaks, Mesas, Dunes, Jagged, Flat };

inline float profile(Profile kind, float u, float period, float seed) {
  float x = u / period;
  switch (kind) {
    case Profile::Hills:
      return 0.55f + 0.3f * std::sin(x * kTau * 0.5f + seed) + 0.25f * (noise(x * 2 + seed) - 0.5f);
    case Profile::Peaks: {
      float tri = std::fabs(std::fmod(std::fabs(x + seed), 1.0f) - 0.5f) * 2;  // 1 at valleys, 0 at peaks
      return 1 - tri * (0.6f + 0.4f * noise(std::floor(x + seed) * 3.1f)) + 0.08f * (noise(x * 6) - 0.5f);
    }
    case Profile::Mesas: {
      float n = noise(x + seed);
      return n > 0.5f ? 0.85f + 0.05f * noise(x * 8) : 0.25f + 0.1f * noise(x * 5);
    }
    case Profile::Dunes: {
      float s = std::fmod(std::fabs(x + seed), 1.0f);
      float sk = s < 0.7f ? s / 0.7f : (1 - s) / 0.3f;  // long windward slope, short lee
      return 0.3f + 0.6f * sk * sk * (3 - 2 * sk) * (0.7f + 0.3f * noise(std::floor(x + seed)));
    }
    case Profile::Jagged:
      return 0.5f + 0.45f * (noise(x * 2 + seed) - 0.5f) * 2 * (0.6f + 0.4f * noise(x * 9));
    case Profile::Flat:
      return 0.5f + 0.05f * std::sin(x * kTau + seed);
  }
  return 0.5f;
}

// A silhouette filling from the bottom of the view up to base + amp * profile, following the camera by k.
inline void ridge(Painter& p, const View& v, float k, float baseFrac, float ampFrac, float period,
                  Profile kind, float seed, Color c, int samples = 30) {
  float shift = v.cam.x * k;
  float u0 = v.left - shift, u1 = v.right - shift;
  float step = (u1 - u0) / static_cast<float>(samples);
  float start = std::floor(u0 / step) * step;
  std::array<Vec2, 104> pts;
  std::size_t n = 0;
  float bottom = v.bottom - v.height() * 0.05f;
  pts[n++] = {v.left - step * 2, bottom};
  for (int i = 0; i <= samples + 2 && n + 1 < pts.size(); ++i) {
    float u = start + step * static_cast<float>(i - 1);
    float y = v.yAt(baseFrac) + v.height() * ampFrac * profile(kind, u, period, seed);
    pts[n++] = {u + shift, y};
  }
  float lastX = pts[n - 1].x;
  pts[n++] = {lastX, bottom};
  p.polygon(std::span<const Vec2>(pts.data(), n), c);
}

// Places repeated props along a layer: fn(worldX, cellRandom) for every cell in view.
template <class Fn>
void scatter(const View& v, float k, float spacing, float margin, Fn fn, int cap = 24) {
  // Spacing is given for a view 24 units high; props keep the same density on screen at any zoom.
  spacing *= v.height() / 24.0f;
  margin *= v.height() / 24.0f;
  float shift = v.cam.x * k;
  float c0 = std::ceil((v.left - shift - margin) / spacing),
        c1 = std::floor((v.right - shift + margin) / spacing);
  int count = 0;
  for (float c = c0; c <= c1 && count < cap; c += 1, ++count) fn(c * spacing + shift, hash(c + k * 17.0f), c);
}

inline void sky(Painter& p, const View& v, Color bottom, Color top) {
  float m = v.height() * 0.05f;
  p.gradientRect({v.left - m, v.bottom - m}, {v.right + m, v.top + m}, bottom, top);
}

inline void stars(Painter& p, const View& v, float k, int count, float time, Color c) {
  float w = v.right - v.left;
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i);
    float x = v.left + std::fmod(hash(fi) * w * 3 - v.cam.x * (1 - k) + w * 30, w);
    float y = v.yAt(0.45f + 0.55f * hash(fi + 50));
    float tw = 0.5f + 0.5f * std::sin(time * (1 + hash(fi + 9) * 3) + fi);
    speck(p, {x, y}, v.height() * (0.002f + 0.002f * hash(fi + 3)),
          withAlpha(c, static_cast<unsigned char>(120 + 120 * tw)));
  }
}

// A celestial body pinned to the view, drifting very slightly.
inline void orb(Painter& p, const View& v, float fx, float fy, float r, Color c, Color halo) {
  Vec2 at{lerp(v.left, v.right, fx), v.yAt(fy)};
  float rr = v.height() * r;
  disc(p, at, rr * 2.6f, withAlpha(halo, halo.a / 3), 28);
  disc(p, at, rr * 1.6f, halo, 28);
  disc(p, at, rr, c, 28);
}

inline void cloud(Painter& p, Vec2 c, float s, Color col) {
  disc(p, c, {s * 1.6f, s * 0.5f}, col);
  disc(p, c + Vec2{s * 0.1f, s * 0.35f}, {s * 0.9f, s * 0.65f}, col);
}

inline void pine(Painter& p, Vec2 base, float h, Color c, Color snow, bool snowy) {
  // One zigzag silhouette: two tiers of boughs on a short trunk.
  Vec2 tree[] = {base + Vec2{-h * 0.05f, 0},
                 base + Vec2{h * 0.05f, 0},
                 base + Vec2{h * 0.05f, h * 0.12f},
                 base + Vec2{h * 0.34f, h * 0.12f},
                 base + Vec2{h * 0.12f, h * 0.5f},
                 base + Vec2{h * 0.25f, h * 0.5f},
                 base + Vec2{0, h},
                 base + Vec2{-h * 0.25f, h * 0.5f},
                 base + Vec2{-h * 0.12f, h * 0.5f},
                 base + Vec2{-h * 0.34f, h * 0.12f},
                 base + Vec2{-h * 0.05f, h * 0.12f}};
  p.polygon(tree, c);
  if (snowy) {
    Vec2 cap[] = {base + Vec2{-h * 0.12f, h * 0.78f}, base + Vec2{h * 0.12f, h * 0.78f}, base + Vec2{0, h}};
    p.polygon(cap, snow);
  }
}

inline void deadTree(Painter& p, Vec2 base, float h, Color c) {
  Vec2 top = base + Vec2{h * 0.05f, h};
  p.line(base, top, h * 0.06f, c);
  p.line(base + Vec2{0, h * 0.55f}, base + Vec2{-h * 0.35f, h * 0.85f}, h * 0.035f, c);
  p.line(base + Vec2{0, h * 0.7f}, base + Vec2{h * 0.3f, h * 0.95f}, h * 0.03f, c);
  p.line(base + Vec2{-h * 0.2f, h * 0.72f}, base + Vec2{-h * 0.28f, h * 1.0f}, h * 0.02f, c);
}

}  // namespace tt::look::backdrop
