/*
 * Paints the scenery behind the fights and the menu, and the ground, walls and liquids, from plain
 * polygons, lines and gradients. No state is kept between calls: positions come from hashing an
 * index, and motion comes from the time passed in. drawLevelBackdrop turns the camera into a View
 * and picks one place function, which paints from the sky forward, so later shapes cover earlier
 * ones. Layers take a factor k: at 1 a layer moves with the camera and seems infinitely far, at 0
 * it is fixed in the world. Props must use the k of the ridge they stand on, or they slide along
 * it.
 */
#include "content/look/backdrops.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kTau = 6.2831853f;

// Stable pseudo-random numbers from a cell index: the scenery never shimmers as the camera moves. Mixed
// from the number's bits with integers only, so every machine draws the same scenery (a sine's last bit
// differs between maths libraries, and a large multiple of it decided which cells got a tree).
float hash(float n) {
  std::uint32_t x = std::bit_cast<std::uint32_t>(n + 0.0f);  // -0 and +0 alike
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  // Keeps the top 24 bits, which a float holds exactly, and scales them by 1/2^24, so the result
  // is at least 0 and below 1. The input 0 gives exactly 0.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}
// Blends smoothly between the hashes of the two whole numbers around x. At x = 2.5, u is 0.25 * 2
// = 0.5, halfway between hash(2) and hash(3). The curve is flat at whole numbers, so neighbouring
// stretches join without a kink, and floor keeps this right for negative x.
float noise(float x) {
  float i = std::floor(x), f = x - i;
  float u = f * f * (3 - 2 * f);
  return hash(i) * (1 - u) + hash(i + 1) * u;
}

// Backdrop discs are few-sided polygons: large soft shapes need no smooth rims, and the budget is tight.
void disc(Painter& p, Vec2 c, Vec2 r, Color col, int sides = 14) {
  std::array<Vec2, 32> pts;
  // At least 3 sides make a polygon, and 32 is the most the array holds.
  sides = std::clamp(sides, 3, 32);
  for (int i = 0; i < sides; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
    pts[static_cast<std::size_t>(i)] = {c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)};
  }
  p.polygon(std::span<const Vec2>(pts.data(), static_cast<std::size_t>(sides)), col);
}
void disc(Painter& p, Vec2 c, float r, Color col, int sides = 14) { disc(p, c, Vec2{r, r}, col, sides); }
// Specks (stars, snow, embers) are plain squares.
void speck(Painter& p, Vec2 c, float r, Color col) { p.rect(c - Vec2{r, r}, c + Vec2{r, r}, col); }

// The visible rectangle and the camera's centre. Place functions give heights as fractions of it,
// so a scene keeps its layout at any zoom: with bottom -12 and top 12, yAt(0.25) is -6. Fractions
// outside 0 to 1 are allowed and land off screen.
struct View {
  float left, right, bottom, top;
  Vec2 cam;
  float height() const { return top - bottom; }
  float yAt(float frac) const { return bottom + height() * frac; }  // 0 bottom .. 1 top
};

enum class Profile { Hills, Peaks, Mesas, Dunes, Jagged, Flat };

// Height of a skyline at layer position u, roughly 0 to 1 but not clamped: Peaks can come close to
// 1.04. The period stretches the shape and the seed shifts it, so two ridges of one kind look
// different.
float profile(Profile kind, float u, float period, float seed) {
  float x = u / period;
  switch (kind) {
    case Profile::Hills: return 0.55f + 0.3f * std::sin(x * kTau * 0.5f + seed) + 0.25f * (noise(x * 2 + seed) - 0.5f);
    case Profile::Peaks: {
      // The tops all reach about 1. The random number of a peak's cell changes how far its feet
      // drop, to between 0.4 and 0.
      float tri = std::fabs(std::fmod(std::fabs(x + seed), 1.0f) - 0.5f) * 2;  // 1 at valleys, 0 at peaks
      return 1 - tri * (0.6f + 0.4f * noise(std::floor(x + seed) * 3.1f)) + 0.08f * (noise(x * 6) - 0.5f);
    }
    case Profile::Mesas: {
      // The test at 0.5 turns smooth noise into two levels, a plateau near 0.85 to 0.9 and a floor
      // near 0.25 to 0.35, with sheer cliffs between.
      float n = noise(x + seed);
      return n > 0.5f ? 0.85f + 0.05f * noise(x * 8) : 0.25f + 0.1f * noise(x * 5);
    }
    case Profile::Dunes: {
      float s = std::fmod(std::fabs(x + seed), 1.0f);
      float sk = s < 0.7f ? s / 0.7f : (1 - s) / 0.3f;  // long windward slope, short lee
      return 0.3f + 0.6f * sk * sk * (3 - 2 * sk) * (0.7f + 0.3f * noise(std::floor(x + seed)));
    }
    // The coarse noise swings from -1 to 1 and the fine noise scales it by 0.6 to 1, so the result
    // stays between 0.05 and 0.95.
    case Profile::Jagged: return 0.5f + 0.45f * (noise(x * 2 + seed) - 0.5f) * 2 * (0.6f + 0.4f * noise(x * 9));
    case Profile::Flat: return 0.5f + 0.05f * std::sin(x * kTau + seed);
  }
  return 0.5f;
}

// A silhouette filling from the bottom of the view up to base + amp * profile, following the camera by k.
void ridge(Painter& p, const View& v, float k, float baseFrac, float ampFrac, float period, Profile kind,
           float seed, Color c, int samples = 30) {
  // u is the position within the layer and u + shift the one in the world. With k = 0.9 and the
  // camera 10 units further on, the layer follows by 9 and so slides 1 unit across the screen.
  float shift = v.cam.x * k;
  float u0 = v.left - shift, u1 = v.right - shift;
  float step = (u1 - u0) / static_cast<float>(samples);
  // Sample points are snapped to multiples of the step, so they stay at the same places in the
  // layer as the camera moves. Sampling from the view's edge would make the outline crawl.
  float start = std::floor(u0 / step) * step;
  std::array<Vec2, 104> pts;
  std::size_t n = 0;
  float bottom = v.bottom - v.height() * 0.05f;
  pts[n++] = {v.left - step * 2, bottom};
  // The samples run one step beyond both edges, so the ends stay out of sight. The second test
  // keeps one slot free for the closing corner: 104 points are enough for up to 99 samples, and
  // more would cut the ridge short on the right.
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
  // Cells are numbered from the layer's origin, so a prop keeps its number, and with it its random
  // value, while the camera moves. The margin takes in props centred off screen that still reach
  // into it. In a view 24 high from -20 to 20 with the camera at 0, spacing 7 and margin 4, the
  // cells are -3 to 3.
  float shift = v.cam.x * k;
  float c0 = std::ceil((v.left - shift - margin) / spacing), c1 = std::floor((v.right - shift + margin) / spacing);
  // The cap bounds the work in a very wide view. Cells are taken from the left, so reaching it
  // leaves the right side bare; layers with tight spacing pass a larger one.
  int count = 0;
  // The random value depends on the cell and on k, so two calls with the same k get the same
  // values, while other layers get different ones.
  for (float c = c0; c <= c1 && count < cap; c += 1, ++count) fn(c * spacing + shift, hash(c + k * 17.0f), c);
}

void sky(Painter& p, const View& v, Color bottom, Color top) {
  // The sky reaches 5% of the height past the view, so no gap shows at the edges.
  float m = v.height() * 0.05f;
  p.gradientRect({v.left - m, v.bottom - m}, {v.right + m, v.top + m}, bottom, top);
}

void stars(Painter& p, const View& v, float k, int count, float time, Color c) {
  float w = v.right - v.left;
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i);
    // The star moves against the camera by 1 - k of its travel: at 0.98, 100 units of camera move
    // it 2. It wraps at the view's width. fmod keeps the sign of its argument, so 30 widths are
    // added to hold it positive.
    float x = v.left + std::fmod(hash(fi) * w * 3 - v.cam.x * (1 - k) + w * 30, w);
    float y = v.yAt(0.45f + 0.55f * hash(fi + 50));
    // Stars twinkle at their own rates, and the opacity swings between 120 and 240, within the
    // range of an unsigned char.
    float tw = 0.5f + 0.5f * std::sin(time * (1 + hash(fi + 9) * 3) + fi);
    speck(p, {x, y}, v.height() * (0.002f + 0.002f * hash(fi + 3)),
             withAlpha(c, static_cast<unsigned char>(120 + 120 * tw)));
  }
}

// A celestial body pinned to the view, drifting very slightly.
void orb(Painter& p, const View& v, float fx, float fy, float r, Color c, Color halo) {
  // Position and size are fractions of the view, so the body stays at one spot on the screen. The
  // widest and faintest disc goes first, and the glow builds up in steps towards the body.
  Vec2 at{lerp(v.left, v.right, fx), v.yAt(fy)};
  float rr = v.height() * r;
  disc(p, at, rr * 2.6f, withAlpha(halo, halo.a / 3), 28);
  disc(p, at, rr * 1.6f, halo, 28);
  disc(p, at, rr, c, 28);
}

void cloud(Painter& p, Vec2 c, float s, Color col) {
  disc(p, c, {s * 1.6f, s * 0.5f}, col);
  disc(p, c + Vec2{s * 0.1f, s * 0.35f}, {s * 0.9f, s * 0.65f}, col);
}

// The snow colour is used when snowy is set; the lake passes an empty one. The cap is 0.12h wide
// on each side at 0.78h, where the tree is 0.11h, so it covers the tip completely.
void pine(Painter& p, Vec2 base, float h, Color c, Color snow, bool snowy) {
  // One zigzag silhouette: two tiers of boughs on a short trunk.
  Vec2 tree[] = {base + Vec2{-h * 0.05f, 0},        base + Vec2{h * 0.05f, 0},
                 base + Vec2{h * 0.05f, h * 0.12f}, base + Vec2{h * 0.34f, h * 0.12f},
                 base + Vec2{h * 0.12f, h * 0.5f},  base + Vec2{h * 0.25f, h * 0.5f},
                 base + Vec2{0, h},                 base + Vec2{-h * 0.25f, h * 0.5f},
                 base + Vec2{-h * 0.12f, h * 0.5f}, base + Vec2{-h * 0.34f, h * 0.12f},
                 base + Vec2{-h * 0.05f, h * 0.12f}};
  p.polygon(tree, c);
  if (snowy) {
    Vec2 cap[] = {base + Vec2{-h * 0.12f, h * 0.78f}, base + Vec2{h * 0.12f, h * 0.78f}, base + Vec2{0, h}};
    p.polygon(cap, snow);
  }
}

void deadTree(Painter& p, Vec2 base, float h, Color c) {
  Vec2 top = base + Vec2{h * 0.05f, h};
  p.line(base, top, h * 0.06f, c);
  p.line(base + Vec2{0, h * 0.55f}, base + Vec2{-h * 0.35f, h * 0.85f}, h * 0.035f, c);
  p.line(base + Vec2{0, h * 0.7f}, base + Vec2{h * 0.3f, h * 0.95f}, h * 0.03f, c);
  // This twig grows out of the left branch: at -0.2h across, that branch has climbed to about
  // 0.72h.
  p.line(base + Vec2{-h * 0.2f, h * 0.72f}, base + Vec2{-h * 0.28f, h * 1.0f}, h * 0.02f, c);
}

// ---- the ten places --------------------------------------------------------------------------

void canyon(Painter& p, const View& v, float t) {
  sky(p, v, rgb(250, 196, 130), rgb(120, 150, 200));
  orb(p, v, 0.8f, 0.82f, 0.05f, rgb(255, 244, 210), rgb(255, 220, 160, 120));
  ridge(p, v, 0.9f, 0.35f, 0.3f, 14, Profile::Mesas, 1.3f, rgb(176, 120, 118));
  ridge(p, v, 0.65f, 0.22f, 0.3f, 9, Profile::Jagged, 4.1f, rgb(170, 86, 52));
  // Strata across the middle cliffs.
  for (int i = 0; i < 3; ++i) {
    float y = v.yAt(0.3f + 0.06f * static_cast<float>(i));
    p.rect({v.left, y}, {v.right, y + v.height() * 0.008f}, rgb(140, 70, 44, 120));
  }
  ridge(p, v, 0.35f, 0.05f, 0.22f, 6, Profile::Jagged, 7.7f, rgb(110, 56, 38));
  // Boulders share the near ridge's k and so rest on it. Cells below 0.5 stay empty, and the same
  // number then sets the size, so about half the cells hold one.
  scatter(v, 0.35f, 7, 4, [&](float x, float r, float) {
    if (r < 0.5f) return;
    float y = v.yAt(0.12f + 0.05f * r);
    disc(p, {x, y}, {1.2f + r, 0.8f + r * 0.5f}, rgb(90, 46, 32));
  });
  (void)t;
}

void graveyard(Painter& p, const View& v, float t) {
  sky(p, v, rgb(52, 50, 92), rgb(10, 10, 30));
  stars(p, v, 0.98f, 40, t, rgb(230, 230, 255));
  orb(p, v, 0.72f, 0.78f, 0.07f, rgb(238, 238, 215), rgb(180, 190, 255, 90));
  ridge(p, v, 0.9f, 0.3f, 0.18f, 16, Profile::Hills, 2.0f, rgb(36, 36, 66));
  // Trees grow in a little under half the cells. The chosen numbers run from 0.55 to 1, which
  // makes the trees 0.184 to 0.22 of the view's height.
  scatter(v, 0.9f, 11, 6, [&](float x, float r, float) {
    if (r > 0.55f) deadTree(p, {x, v.yAt(0.38f)}, v.height() * (0.14f + 0.08f * r), rgb(28, 26, 50));
  });
  // A ruined chapel on the middle hills.
  ridge(p, v, 0.6f, 0.18f, 0.12f, 10, Profile::Hills, 5.5f, rgb(28, 28, 50));
  scatter(v, 0.6f, 40, 10, [&](float x, float r, float) {
    // The chapel's parts are measured from h, so it keeps its shape at any zoom.
    float b = v.yAt(0.24f), h = v.height() * 0.18f, w = h * 0.5f;
    Color c = rgb(22, 22, 40);
    p.rect({x - w * 0.5f, b}, {x + w * 0.5f, b + h * 0.6f}, c);
    Vec2 roof[] = {{x - w * 0.6f, b + h * 0.6f}, {x + w * 0.6f, b + h * 0.6f}, {x, b + h * 0.9f}};
    p.polygon(roof, c);
    p.rect({x + w * 0.5f, b}, {x + w * 0.85f, b + h * 1.05f}, c);
    Vec2 spire[] = {{x + w * 0.45f, b + h * 1.05f}, {x + w * 0.9f, b + h * 1.05f}, {x + w * 0.675f, b + h * 1.35f}};
    p.polygon(spire, c);
    // The window's light swings between 0.2 and 1, with the cell's random value as phase so that
    // two chapels do not flicker together.
    float lit = 0.6f + 0.4f * std::sin(t * 3 + r * 9);
    p.rect({x - w * 0.1f, b + h * 0.25f}, {x + w * 0.1f, b + h * 0.45f},
           rgb(255, 200, 90, static_cast<int>(200 * lit)));
  });
  // Headstones and crosses in front.
  ridge(p, v, 0.3f, 0.0f, 0.12f, 8, Profile::Flat, 1.0f, rgb(20, 22, 36));
  scatter(v, 0.3f, 4.4f, 3, [&](float x, float r, float) {
    float b = v.yAt(0.1f), h = v.height() * (0.04f + 0.03f * r);
    Color c = rgb(60, 62, 84);
    // The cell's random value chooses the shape as well as the size: below 0.4 a cross, otherwise
    // a slab with a rounded top.
    if (r < 0.4f) {
      p.rect({x - h * 0.08f, b}, {x + h * 0.08f, b + h * 1.3f}, c);
      p.rect({x - h * 0.4f, b + h * 0.8f}, {x + h * 0.4f, b + h * 0.98f}, c);
    } else {
      p.rect({x - h * 0.35f, b}, {x + h * 0.35f, b + h * 0.75f}, c);
      disc(p, {x, b + h * 0.75f}, Vec2{h * 0.35f, h * 0.25f}, c, 8);
    }
  });
  // Drifting ground fog.
  for (int i = 0; i < 3; ++i) {
    float fi = static_cast<float>(i);
    float w = v.right - v.left;
    // Banks drift at 1.5, 2.5 and 3.5 units a second and wrap at the view's width. The camera term
    // is subtracted here, so 0.3 acts like a layer of k = 0.7. Adding 100 widths keeps the
    // argument of fmod positive with the camera far to the right.
    float x = v.left + std::fmod(t * (1.5f + fi) + fi * 20 - v.cam.x * 0.3f + w * 100, w);
    disc(p, {x, v.yAt(0.1f + 0.04f * fi)}, {w * 0.2f, v.height() * 0.04f}, rgb(160, 170, 210, 40));
  }
  // Will-o'-wisps wandering over the graves, the ghost's cold light.
  for (int i = 0; i < 4; ++i) {
    float fi = static_cast<float>(i);
    float w = v.right - v.left;
    float x = v.left + std::fmod(t * (0.6f + 0.2f * fi) + fi * 13 - v.cam.x * 0.6f + w * 100, w);
    float y = v.yAt(0.46f + 0.06f * fi + 0.02f * std::sin(t * 1.7f + fi * 2));
    float glow = 0.6f + 0.4f * std::sin(t * 3.1f + fi * 1.3f);
    float r = v.height() * 0.006f;
    disc(p, {x, y}, r * 2.2f, rgb(140, 240, 220, static_cast<int>(40 * glow)), 8);
    disc(p, {x, y}, r * 0.8f, rgb(220, 255, 245, static_cast<int>(230 * glow)), 6);
  }
}

void lake(Painter& p, const View& v, float t) {
  sky(p, v, rgb(200, 230, 245), rgb(80, 140, 210));
  scatter(v, 0.95f, 18, 10, [&](float x, float r, float) {
    cloud(p, {x + std::sin(t * 0.1f + r * 6) * 3, v.yAt(0.7f + 0.2f * r)}, v.height() * (0.04f + 0.03f * r),
          rgb(255, 255, 255, 200));
  });
  // Snow-capped peaks around a mountain lake: the caps, then the same peaks a little lower in rock.
  ridge(p, v, 0.9f, 0.4f, 0.26f, 12, Profile::Peaks, 0.3f, rgb(236, 244, 250));
  // Both calls must share period, seed and amplitude. The rock lies 0.03 of the height lower,
  // which leaves a white rim of about 0.7 units in a view 24 high.
  ridge(p, v, 0.9f, 0.37f, 0.26f, 12, Profile::Peaks, 0.3f, rgb(120, 150, 180));
  // Falls pouring down cliffs into the lake.
  scatter(v, 0.8f, 34, 8, [&](float x, float r, float c) {
    float b = v.yAt(0.43f), h = v.height() * (0.16f + 0.06f * r), w = h * 0.42f;
    Vec2 cliff[] = {{x - w, b}, {x - w * 0.8f, b + h * 0.7f}, {x - w * 0.3f, b + h}, {x + w * 0.25f, b + h * 0.96f},
                    {x + w * 0.7f, b + h * 0.8f}, {x + w, b}};
    p.polygon(cliff, rgb(88, 104, 120));
    float fw = w * 0.16f, top = b + h * 0.97f;
    p.gradientRect({x - fw, b}, {x + fw, top}, rgb(200, 232, 248, 230), rgb(236, 248, 255, 240));
    for (int i = 0; i < 4; ++i) {
      // Four foam streaks, a quarter of a cycle apart, fall from top to foot in about 1.1 seconds.
      // The cell's hash puts each waterfall at its own point in the cycle.
      float k = std::fmod(t * 0.9f + static_cast<float>(i) * 0.25f + hash(c), 1.0f);
      float y = lerp(top, b, k);
      p.rect({x - fw * 0.6f, y - h * 0.05f}, {x + fw * 0.3f, y}, rgb(255, 255, 255, 200));
    }
    disc(p, {x, b}, {fw * 3.2f, h * 0.07f}, rgb(240, 250, 255, 210), 10);
  });
  // The far lake, its glints moving, and a wooded shore in front of it.
  p.gradientRect({v.left - 1, v.yAt(0.3f)}, {v.right + 1, v.yAt(0.44f)}, rgb(40, 100, 150), rgb(110, 170, 210));
  scatter(v, 0.7f, 4.0f, 2, [&](float x, float r, float c) {
    float y = v.yAt(0.39f + 0.045f * r);
    // A glint's width breathes between 0.6 and 1 times its own size, with the cell number as
    // phase.
    float w = (0.3f + 0.5f * hash(c + 4)) * (0.8f + 0.2f * std::sin(t * 2 + c));
    p.rect({x - w, y}, {x + w, y + v.height() * 0.003f}, rgb(230, 245, 255, 160));
  }, 30);
  ridge(p, v, 0.6f, 0.3f, 0.07f, 8, Profile::Hills, 3.0f, rgb(60, 110, 80));
  // The same k as the wooded shore keeps the pines planted on it.
  scatter(v, 0.6f, 4.8f, 2, [&](float x, float r, float) {
    pine(p, {x, v.yAt(0.34f + 0.02f * r)}, v.height() * (0.06f + 0.04f * r), rgb(36, 84, 60), {}, false);
  }, 30);
  // Reeds along the near shore.
  scatter(v, 0.4f, 5.0f, 2, [&](float x, float r, float c) {
    if (r < 0.45f) return;
    for (int i = 0; i < 2; ++i) {
      float fi = static_cast<float>(i);
      float h = v.height() * (0.05f + 0.03f * hash(c + fi));
      // Sway moves the tip while the foot stays put. The first reed of a pair carries a thick head
      // between 0.75 and 0.95 of its length, shifted along with the sway so it stays near the
      // stem.
      float sway = std::sin(t * 1.5f + c + fi) * 0.2f;
      Vec2 foot{x + fi * 0.25f, v.yAt(0.36f)};
      p.line(foot, foot + Vec2{sway, h}, 0.1f, rgb(64, 96, 48));
      if (i == 0) p.line(foot + Vec2{sway, h * 0.75f}, foot + Vec2{sway * 1.1f, h * 0.95f}, 0.22f, rgb(110, 72, 40));
    }
  });
}

// The enemy wizard's hall at the top of his tower: night through tall windows, shelves of books along
// the far wall, pillars hung with his banners, candle rings swaying from the vault, runes adrift.
void towerHall(Painter& p, const View& v, float t) {
  sky(p, v, rgb(50, 30, 70), rgb(20, 14, 34));
  // Tall arched windows onto a starry night, far back; one holds the moon.
  scatter(v, 0.85f, 12, 6, [&](float x, float r, float c) {
    // The pane ends one half-width below the top, and a disc of that radius centred there rounds
    // it into an arch. The disc has the colour of the gradient's upper end, which hides the join.
    float b = v.yAt(0.3f), h = v.height() * 0.45f, w = h * 0.22f;
    p.rect({x - w - 0.4f, b - 0.4f}, {x + w + 0.4f, b + h}, rgb(70, 56, 90));
    p.gradientRect({x - w, b}, {x + w, b + h - w}, rgb(60, 70, 140), rgb(20, 24, 70));
    disc(p, {x, b + h - w}, w, rgb(20, 24, 70));
    for (int i = 0; i < 3; ++i) {
      float fi = static_cast<float>(i);
      float tw = 0.5f + 0.5f * std::sin(t * (1.3f + fi * 0.4f) + c + fi);
      // The hash is mapped to -0.8 to 0.8 of the half-width, so no star lands on the frame.
      speck(p, {x + w * (hash(c * 7 + fi) * 1.6f - 0.8f), b + h * (0.35f + 0.5f * hash(c * 3 + fi))}, 0.06f,
            rgb(230, 230, 255, static_cast<int>(110 + 120 * tw)));
    }
    // About three windows in ten show a moon. A second disc in a sky colour covers part of the
    // first and leaves a crescent.
    if (r < 0.3f) {
      Vec2 moon{x + w * 0.2f, b + h * 0.72f};
      disc(p, moon, w * 0.38f, rgb(235, 235, 250), 14);
      disc(p, moon + Vec2{w * 0.14f, w * 0.08f}, w * 0.32f, rgb(40, 44, 100), 14);
    }
    p.line({x, b}, {x, b + h}, 0.15f, rgb(70, 56, 90));
  });
  // Shelves of books along the foot of the far wall, their feet behind the floor's edge.
  scatter(v, 0.7f, 17, 5, [&](float x, float r, float c) {
    const float base = v.yAt(0.33f), w = 2.6f, rowH = 1.25f;
    p.rect({x - w - 0.2f, base}, {x + w + 0.2f, base + rowH * 3 + 0.3f}, rgb(48, 34, 44));
    // Muted, so nothing on the shelves is mistaken for a spell in flight.
    static constexpr Color kSpines[] = {rgb(86, 34, 44), rgb(40, 52, 80), rgb(44, 64, 46), rgb(80, 66, 40),
                                        rgb(60, 40, 76)};
    for (int row = 1; row < 3; ++row) {  // the lowest stays behind the floor's edge
      const float y = base + 0.15f + rowH * static_cast<float>(row);
      for (int k = 0; k < 5; ++k) {
        // Cell, row and book number together make the seed, so a book keeps its colour and height
        // from frame to frame. The slots are 1 unit wide, (2 * 2.6 - 0.2) / 5, and a gap of 0.08
        // parts the spines. The remainder keeps the colour index within the table.
        const float h01 = hash(c * 31 + static_cast<float>(row * 17 + k));
        const float bx = x - w + 0.1f + static_cast<float>(k) * (2 * w - 0.2f) / 5;
        const float bh = rowH * (0.55f + 0.35f * hash(h01 * 13 + r));
        p.rect({bx, y}, {bx + (2 * w - 0.2f) / 5 - 0.08f, y + bh}, kSpines[static_cast<int>(h01 * 5) % 5]);
      }
    }
  });
  // Pillars with hanging banners.
  scatter(v, 0.55f, 9, 5, [&](float x, float r, float) {
    float w = 0.9f;
    // Pillars run 1 unit past the top and bottom of the view, so their ends do not show.
    p.rect({x - w, v.bottom - 1}, {x + w, v.top + 1}, rgb(58, 44, 76));
    p.rect({x - w * 0.6f, v.bottom - 1}, {x - w * 0.2f, v.top + 1}, rgb(76, 60, 98));
    float b = v.yAt(0.45f), h = v.height() * 0.3f;
    Vec2 flag[] = {{x + w, b + h}, {x + w + 1.6f, b + h}, {x + w + 1.6f, b}, {x + w + 0.8f, b + 0.6f}, {x + w, b}};
    p.polygon(flag, r > 0.5f ? rgb(140, 30, 50) : rgb(90, 40, 130));
    Vec2 e{x + w + 0.8f, b + h * 0.6f};
    Vec2 emblem[] = {e + Vec2{0, 0.45f}, e + Vec2{0.35f, 0}, e + Vec2{0, -0.45f}, e + Vec2{-0.35f, 0}};
    p.polygon(emblem, rgb(220, 180, 70));
  });
  // Candle rings hanging from the vault between every other pair of pillars, swaying a little, their
  // flames flickering.
  scatter(v, 0.55f, 18, 5, [&](float x, float, float c) {
    // Spacing 18 is twice the pillars' 9 at the same k, so cell c here falls on pillar 2c. Adding
    // 4.5, scaled for zoom as scatter scales its spacing, puts the ring midway to the next pillar.
    // Changing one spacing or k means changing the others.
    const float cx = x + 4.5f * v.height() / 24.0f;
    const float sway = std::sin(t * 0.8f + c) * 0.15f;
    // The chain's upper end stays at cx while the ring sways, so the whole lamp swings from the
    // vault.
    const Vec2 ring{cx + sway, v.yAt(0.8f)};
    p.line({cx, v.top + 1}, ring, 0.06f, rgb(40, 30, 40));
    disc(p, ring, {1.2f, 0.22f}, rgb(60, 46, 40), 8);
    for (int i = 0; i < 3; ++i) {
      const Vec2 wick = ring + Vec2{-0.7f + 0.7f * static_cast<float>(i), 0.18f};
      p.rect(wick - Vec2{0.06f, 0}, wick + Vec2{0.06f, 0.35f}, rgb(230, 220, 190));
      const float fl = 0.8f + 0.2f * std::sin(t * 13 + static_cast<float>(i) * 2.1f + c);
      disc(p, wick + Vec2{0, 0.5f}, 0.12f * fl, rgb(255, 220, 140), 6);
    }
  });
  // Floating runes.
  for (int i = 0; i < 6; ++i) {
    float fi = static_cast<float>(i);
    // Runes are pinned to the view and drift right, wrapping at the edge. The first takes 100
    // seconds to cross, the last about 67.
    float x = lerp(v.left, v.right, std::fmod(hash(fi) + t * 0.01f * (1 + fi * 0.1f), 1.0f));
    float y = v.yAt(0.35f + 0.45f * hash(fi + 20)) + std::sin(t + fi) * 0.5f;
    float a = 0.5f + 0.5f * std::sin(t * 2 + fi * 1.3f);
    Color c = rgb(180, 140, 255, static_cast<int>(60 + 120 * a));
    float s = 0.4f;
    float ang = t * 0.7f + fi;
    // d1 is d0 turned by 90 degrees, so adding and subtracting the two gives the corners of a
    // turning square.
    Vec2 d0{std::cos(ang) * s, std::sin(ang) * s}, d1{-d0.y, d0.x};
    Vec2 rune[] = {Vec2{x, y} + d0, Vec2{x, y} + d1, Vec2{x, y} - d0, Vec2{x, y} - d1};
    p.polyline(rune, 0.07f, c, true);
    speck(p, {x, y}, 0.08f, c);
  }
  // Floor tiles rising into the foreground gloom.
  p.gradientRect({v.left - 1, v.bottom - 1}, {v.right + 1, v.yAt(0.15f)}, rgb(26, 18, 36), rgb(40, 30, 56, 0));
}

// A gear of radius rad at c turned by deg: teeth, a darker hub with a spoke and a bright axle.
void gear(Painter& p, Vec2 c, float rad, float deg, Color body, Color hub) {
  std::array<Vec2, 15> g;  // five teeth: enough to read as a gear at the back of the cave
  for (int i = 0; i < 15; ++i) {
    // Three points make one tooth, 24 degrees apart: two on the rim and one at 0.8 of the radius
    // for the notch.
    float rr = (i % 3 < 2) ? rad : rad * 0.8f;
    float a = (deg + static_cast<float>(i) * 24) * kDegToRad;
    g[static_cast<std::size_t>(i)] = c + Vec2{std::cos(a), std::sin(a)} * rr;
  }
  p.polygon(g, body);
  disc(p, c, rad * 0.55f, hub, 8);
  // A spoke shows which way it turns.
  const float a = deg * kDegToRad;
  p.rect(c - Vec2{rad * 0.06f, rad * 0.06f}, c + Vec2{rad * 0.06f, rad * 0.06f}, rgb(190, 160, 100));
  p.line(c, c + Vec2{std::cos(a), std::sin(a)} * (rad * 0.55f), rad * 0.12f, body);
}

// Level 5: the gnome's workshop under the mountain: furnace light low behind the far rock, a brass pipe
// along the wall that vents steam, gears turning in pairs, timber props with lanterns, crystals in the
// near rock.
void workshop(Painter& p, const View& v, float t) {
  sky(p, v, rgb(58, 38, 26), rgb(16, 12, 10));
  const float m = v.height() * 0.05f;
  p.gradientRect({v.left - m, v.yAt(0.0f)}, {v.right + m, v.yAt(0.5f)}, rgb(170, 80, 30, 120), rgb(70, 36, 22, 0));
  ridge(p, v, 0.9f, 0.75f, 0.15f, 6, Profile::Jagged, 2.0f, rgb(56, 44, 36));  // cave roof from below
  // The pipe along the far wall, with flanges, and drops that hiss steam in turn.
  const float pipeY = v.yAt(0.62f), pipeR = v.height() * 0.018f;
  const Color brass = rgb(150, 112, 56), brassDark = rgb(104, 76, 40);
  p.rect({v.left - m, pipeY - pipeR}, {v.right + m, pipeY + pipeR}, brassDark);
  p.rect({v.left - m, pipeY}, {v.right + m, pipeY + pipeR * 0.6f}, brass);
  scatter(v, 0.85f, 11, 4, [&](float x, float r, float cell) {
    p.rect({x - pipeR * 0.7f, pipeY - pipeR * 1.5f}, {x + pipeR * 0.7f, pipeY + pipeR * 1.5f}, brass);
    // Every cell gets a flange on the pipe; those at 0.45 or more also get a drop, 2 units to the
    // right.
    if (r < 0.45f) return;
    const float drop = v.height() * (0.12f + 0.1f * r);
    p.rect({x + 2 - pipeR * 0.6f, pipeY - drop}, {x + 2 + pipeR * 0.6f, pipeY}, brassDark);
    disc(p, {x + 2, pipeY - drop * 0.5f}, pipeR * 1.6f, rgb(120, 52, 38), 8);  // a valve wheel
    disc(p, {x + 2, pipeY - drop * 0.5f}, pipeR * 0.8f, brassDark, 6);
    // Steam: a puff every few seconds, each drop on its own beat.
    const float k = std::fmod(t * 0.6f + hash(cell * 3.1f), 1.0f);
    // A cycle lasts 1 / 0.6, about 1.67 seconds: steam for the first second, then a rest. As s
    // goes from 0 to 1 the puff spreads and fades to nothing, so the restart does not show.
    if (k < 0.6f) {
      const float s = k / 0.6f;
      for (int i = 0; i < 2; ++i) {
        const float fi = static_cast<float>(i);
        disc(p, {x + 2 + (0.3f + fi * 0.5f) * s * 2, pipeY - drop - s * (0.6f + fi * 0.4f)},
             pipeR * (1.5f + 3 * s) * (1 - 0.2f * fi), rgb(210, 200, 190, static_cast<int>(110 * (1 - s))), 8);
      }
    }
  });
  // Timber props with lanterns.
  scatter(v, 0.8f, 12, 5, [&](float x, float r, float) {
    float b = v.yAt(0.2f), h = v.height() * 0.55f;
    Color wood = rgb(90, 62, 38);
    p.rect({x - 3, b}, {x - 2.5f, b + h}, wood);
    p.rect({x + 2.5f, b}, {x + 3, b + h}, wood);
    p.rect({x - 3.3f, b + h}, {x + 3.3f, b + h + 0.6f}, wood);
    // Lanterns flicker between 0.4 and 1, each cell with its own phase.
    float fl = 0.7f + 0.3f * std::sin(t * 9 + r * 20);
    Vec2 lamp{x, b + h - 1.2f};
    p.line({x, b + h}, lamp, 0.06f, rgb(30, 30, 30));
    disc(p, lamp, 2.2f, rgb(255, 180, 80, static_cast<int>(40 * fl)), 10);
    speck(p, lamp, 0.22f, rgb(255, 210, 120, static_cast<int>(230 * fl)));
  });
  // Gears in meshing pairs high on the wall, dull iron so that no bright wheel of the fight is taken for
  // one: the small one turns the other way, faster by their sizes.
  scatter(v, 0.55f, 26, 6, [&](float x, float r, float) {
    const float y = v.yAt(0.45f + 0.15f * r);
    const float big = v.height() * (0.09f + 0.04f * r), small = big * 0.55f;
    const float turn = t * (r > 0.5f ? 24.0f : -30.0f);
    gear(p, {x, y}, big, turn, rgb(78, 68, 58), rgb(56, 48, 40));
    // The small gear turns at the rate of the big one divided by 0.55: 24 degrees a second gives
    // about 43.6 the other way. The centres lie about 1.40 big radii apart, less than the 1.55 of
    // both radii together, so the teeth reach into each other.
    gear(p, {x + (big + small) * 0.88f, y + small * 0.6f}, small, -turn * big / small + 7, rgb(70, 62, 54),
         rgb(50, 44, 38));
  });
  ridge(p, v, 0.3f, 0.0f, 0.15f, 5, Profile::Jagged, 9.0f, rgb(34, 26, 22));
  scatter(v, 0.3f, 4, 2, [&](float x, float r, float) {
    // About three cells in ten hold a crystal, which pulses between 70 and 230 in opacity.
    if (r < 0.7f) return;
    float y = v.yAt(0.08f + 0.06f * r);
    Vec2 cr[] = {{x - 0.3f, y}, {x + 0.3f, y}, {x, y + 1.1f}};
    p.polygon(cr, rgb(90, 210, 230, static_cast<int>(150 + 80 * std::sin(t * 2 + r * 9))));
  });
}

void jungle(Painter& p, const View& v, float t) {
  sky(p, v, rgb(190, 220, 160), rgb(90, 150, 110));
  ridge(p, v, 0.9f, 0.35f, 0.3f, 6, Profile::Hills, 1.0f, rgb(90, 140, 90));
  // Light shafts through the canopy, pinned to the view.
  for (int i = 0; i < 3; ++i) {
    float x = lerp(v.left, v.right, 0.2f + 0.3f * static_cast<float>(i));
    // A shaft slants down to the left and widens from 3 units at the top to 5 at the bottom.
    Vec2 beam[] = {{x, v.top}, {x + 3, v.top}, {x - 4, v.bottom}, {x - 9, v.bottom}};
    p.polygon(beam, rgb(255, 255, 200, static_cast<int>(30 + 15 * std::sin(t + static_cast<float>(i)))));
  }
  // Trunks with hanging vines.
  scatter(v, 0.6f, 6, 4, [&](float x, float r, float c) {
    float w = 0.6f + 0.6f * r;
    p.rect({x - w, v.bottom - 1}, {x + w, v.top + 1}, rgb(60, 70, 40));
    p.rect({x - w * 0.5f, v.bottom - 1}, {x, v.top + 1}, rgb(76, 88, 50));
    float sway = std::sin(t * 0.8f + c) * 0.4f;
    // The vine's top is fixed to the trunk, the middle moves by the sway and the end by half as
    // much again, so it hangs like a loose rope.
    Vec2 vine[] = {{x + w, v.top}, {x + w + 1 + sway, v.yAt(0.75f)}, {x + w + 0.5f + sway * 1.5f, v.yAt(0.55f)}};
    p.polyline(vine, 0.15f, rgb(50, 100, 40));
  });
  ridge(p, v, 0.6f, 0.82f, 0.2f, 5, Profile::Hills, 3.0f, rgb(40, 90, 50));  // canopy top: filled down
  // Foreground leaves.
  scatter(v, 0.25f, 4, 3, [&](float x, float r, float c) {
    float s = v.height() * (0.06f + 0.04f * r);
    for (int i = 0; i < 3; ++i) {
      // Three leaves fan out from one root at 40, 90 and 140 degrees, rocking by 4 degrees. Each
      // is a diamond 2s long and widest at its middle, with n at right angles to its direction.
      float ang = 40.0f + 50.0f * static_cast<float>(i) + std::sin(t + c) * 4;
      Vec2 d{std::cos(ang * kDegToRad), std::sin(ang * kDegToRad)};
      Vec2 b{x, v.bottom};
      Vec2 n{-d.y, d.x};
      Vec2 leaf[] = {b, b + d * s + n * (s * 0.3f), b + d * (s * 2), b + d * s - n * (s * 0.3f)};
      p.polygon(leaf, rgb(30, 80, 40));
    }
  });
}

void volcano(Painter& p, const View& v, float t) {
  sky(p, v, rgb(200, 70, 30), rgb(30, 14, 20));
  // The volcano, erupting, pinned far away.
  {
    // Placed by a fraction of the view instead of a layer, so the mountain keeps its place on the
    // screen as the camera moves.
    float cx = lerp(v.left, v.right, 0.65f), b = v.yAt(0.3f), h = v.height() * 0.45f;
    Vec2 cone[] = {{cx - h * 1.5f, b}, {cx + h * 1.5f, b}, {cx + h * 0.25f, b + h}, {cx - h * 0.25f, b + h}};
    p.polygon(cone, rgb(60, 30, 30));
    float g = 0.7f + 0.3f * std::sin(t * 3);
    disc(p, {cx, b + h}, {h * 0.3f, h * 0.1f}, rgb(255, 160, 60, static_cast<int>(220 * g)));
    Vec2 flow[] = {{cx - h * 0.05f, b + h}, {cx + h * 0.05f, b + h}, {cx + h * 0.3f, b + h * 0.3f},
                   {cx + h * 0.2f, b + h * 0.3f}};
    p.polygon(flow, rgb(255, 110, 30, 200));
    for (int i = 0; i < 4; ++i) {
      // Four puffs a quarter cycle apart rise and drift right for about 3.3 seconds, growing to
      // three times their size while they fade out.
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
    // Embers climb from bottom to top in about 7 to 10 seconds, at rates of their own. They are
    // fully faded at the top, which hides the jump back to the bottom.
    float k = std::fmod(t * (0.1f + 0.05f * hash(fi)) + hash(fi + 7), 1.0f);
    float x = lerp(v.left, v.right, hash(fi + 2)) + std::sin(t + fi) * 0.6f;
    speck(p, {x, v.yAt(k)}, 0.08f + 0.06f * hash(fi + 5), rgb(255, 180, 60, static_cast<int>(230 * (1 - k))));
  }
}

void desert(Painter& p, const View& v, float t) {
  sky(p, v, rgb(250, 220, 160), rgb(110, 170, 220));
  orb(p, v, 0.25f, 0.8f, 0.06f, rgb(255, 250, 220), rgb(255, 230, 160, 140));
  ridge(p, v, 0.9f, 0.3f, 0.15f, 14, Profile::Dunes, 0.4f, rgb(230, 190, 140));
  // Pyramids on the far dunes.
  scatter(v, 0.9f, 45, 20, [&](float x, float r, float) {
    float b = v.yAt(0.36f), h = v.height() * (0.12f + 0.06f * r);
    Vec2 py[] = {{x - h * 1.2f, b}, {x + h * 1.2f, b}, {x, b + h}};
    p.polygon(py, rgb(214, 170, 120));
    // The right half is painted again in a darker tone, as the sun stands in the left part of the
    // sky.
    Vec2 shade2[] = {{x, b}, {x + h * 1.2f, b}, {x, b + h}};
    p.polygon(shade2, rgb(190, 146, 100));
  });
  ridge(p, v, 0.6f, 0.15f, 0.18f, 10, Profile::Dunes, 2.7f, rgb(222, 168, 104));
  // Ruined columns.
  scatter(v, 0.6f, 16, 6, [&](float x, float r, float) {
    if (r < 0.4f) return;
    float b = v.yAt(0.22f), h = v.height() * (0.1f + 0.1f * r);
    p.rect({x - 0.6f, b}, {x + 0.6f, b + h}, rgb(200, 150, 100));
    p.rect({x - 0.8f, b + h}, {x + 0.8f, b + h + 0.4f}, rgb(186, 136, 90));
  });
  ridge(p, v, 0.3f, 0.0f, 0.12f, 8, Profile::Dunes, 5.0f, rgb(200, 140, 80));
  // Heat shimmer bands.
  for (int i = 0; i < 3; ++i) {
    float y = v.yAt(0.3f + 0.03f * static_cast<float>(i)) + std::sin(t * 2 + static_cast<float>(i)) * 0.1f;
    p.rect({v.left, y}, {v.right, y + 0.06f}, rgb(255, 240, 210, 50));
  }
}

void mountains(Painter& p, const View& v, float t) {
  sky(p, v, rgb(220, 230, 240), rgb(120, 150, 190));
  // Snow caps: the peaks in white, then the same peaks a little lower in rock.
  ridge(p, v, 0.92f, 0.3f, 0.5f, 14, Profile::Peaks, 0.7f, rgb(240, 245, 252), 30);
  // The rock lies 0.08 of the height below the white outline, a deeper snow cap than the lake's
  // 0.03. Period, seed and sample count must match in both calls for the outlines to run parallel.
  ridge(p, v, 0.92f, 0.22f, 0.5f, 14, Profile::Peaks, 0.7f, rgb(150, 165, 190), 30);
  ridge(p, v, 0.65f, 0.18f, 0.25f, 9, Profile::Peaks, 2.2f, rgb(96, 110, 136));
  scatter(v, 0.65f, 3.5f, 2, [&](float x, float r, float) {
    pine(p, {x, v.yAt(0.2f + 0.03f * r)}, v.height() * (0.08f + 0.04f * r), rgb(40, 60, 64), rgb(240, 245, 250),
         true);
  }, 40);
  ridge(p, v, 0.3f, 0.0f, 0.1f, 7, Profile::Hills, 4.0f, rgb(230, 236, 246));
  // Falling snow.
  for (int i = 0; i < 40; ++i) {
    float fi = static_cast<float>(i);
    // One minus the cycle makes flakes fall; they take 10 to 17 seconds from top to bottom.
    float k = 1 - std::fmod(t * (0.06f + 0.04f * hash(fi)) + hash(fi + 3), 1.0f);
    // The added 1 keeps the argument of fmod positive when the sway carries a flake left of the
    // edge, so it comes back on the right.
    float x = lerp(v.left, v.right, std::fmod(hash(fi + 1) + std::sin(t * 0.5f + fi) * 0.01f + 1, 1.0f));
    speck(p, {x, v.yAt(k)}, 0.06f + 0.06f * hash(fi + 8), rgb(255, 255, 255, 210));
  }
}

void celestial(Painter& p, const View& v, float t) {
  sky(p, v, rgb(255, 210, 170), rgb(60, 80, 170));
  stars(p, v, 0.99f, 20, t, rgb(255, 250, 230));
  // Sun rays fanning from above.
  Vec2 src{lerp(v.left, v.right, 0.5f), v.top + v.height() * 0.1f};
  for (int i = 0; i < 7; ++i) {
    // Seven rays, 4 degrees wide and 10 apart, cover -120 to -60 degrees and so point downwards
    // around the vertical. They swing together by 3 degrees. Their source lies above the view,
    // which hides the point where they meet.
    float a = -120.0f + 10.0f * static_cast<float>(i) + std::sin(t * 0.2f) * 3;
    Vec2 d1{std::cos(a * kDegToRad), std::sin(a * kDegToRad)};
    Vec2 d2{std::cos((a + 4) * kDegToRad), std::sin((a + 4) * kDegToRad)};
    float L = v.height() * 0.9f;
    Vec2 ray[] = {src, src + d1 * L, src + d2 * L};
    p.polygon(ray, rgb(255, 240, 200, 40));
  }
  // A temple on a floating island, far away.
  scatter(v, 0.9f, 40, 15, [&](float x, float, float) {
    float b = v.yAt(0.5f), w = v.height() * 0.18f, h = w * 0.6f;
    Vec2 rock[] = {{x - w * 1.1f, b}, {x + w * 1.1f, b}, {x + w * 0.4f, b - h * 0.9f}, {x, b - h * 1.3f},
                   {x - w * 0.5f, b - h * 0.8f}};
    p.polygon(rock, rgb(170, 150, 170));
    Color stone = rgb(250, 244, 230);
    p.rect({x - w, b}, {x + w, b + h * 0.12f}, stone);
    for (int i = 0; i < 6; ++i) {
      // Six columns from -0.85w to 0.85w, 0.34w apart, even about the temple's centre.
      float cx = x - w * 0.85f + w * 0.34f * static_cast<float>(i);
      p.rect({cx - w * 0.05f, b + h * 0.12f}, {cx + w * 0.05f, b + h * 0.75f}, stone);
    }
    Vec2 roof[] = {{x - w * 1.05f, b + h * 0.75f}, {x + w * 1.05f, b + h * 0.75f}, {x, b + h * 1.15f}};
    p.polygon(roof, stone);
    disc(p, {x, b + h * 0.92f}, w * 0.07f, rgb(255, 210, 90));
  });
  // Seas of cloud below, drifting.
  ridge(p, v, 0.7f, 0.12f, 0.18f, 6, Profile::Hills, 1.0f + t * 0.02f, rgb(250, 230, 235));
  // Time goes in through the seed. It shifts the sine and the noise within Hills at different
  // rates, so the cloud bank changes its shape slowly as it drifts.
  ridge(p, v, 0.4f, 0.0f, 0.14f, 5, Profile::Hills, 3.0f + t * 0.04f, rgb(255, 248, 245));
  scatter(v, 0.4f, 12, 6, [&](float x, float r, float) {
    cloud(p, {x, v.yAt(0.15f + 0.05f * r)}, v.height() * 0.05f, rgb(255, 255, 255, 230));
  });
}

// Colour of the surface strip, also used for the cap on the walls; groundBody gives the mass below
// and the walls themselves. Numbers outside 1 to 10 get a neutral brown in both.
Color groundTop(int level) {
  switch (level) {
    case 1: return rgb(196, 120, 70);
    case 2: return rgb(60, 80, 60);
    case 3: return rgb(90, 150, 70);
    case 4: return rgb(110, 90, 130);
    case 5: return rgb(110, 90, 70);
    case 6: return rgb(60, 130, 50);
    case 7: return rgb(70, 50, 50);
    case 8: return rgb(236, 196, 130);
    case 9: return rgb(240, 245, 252);
    case 10: return rgb(250, 240, 210);
    default: return rgb(120, 110, 100);
  }
}
Color groundBody(int level) {
  switch (level) {
    case 1: return rgb(140, 76, 48);
    case 2: return rgb(42, 38, 52);
    case 3: return rgb(100, 80, 56);
    case 4: return rgb(60, 46, 76);
    case 5: return rgb(64, 50, 40);
    case 6: return rgb(70, 52, 36);
    case 7: return rgb(36, 24, 26);
    case 8: return rgb(206, 156, 96);
    case 9: return rgb(110, 120, 136);
    case 10: return rgb(200, 190, 200);
    default: return rgb(80, 72, 66);
  }
}

}  // namespace

void drawLevelBackdrop(Painter& p, int level, Vec2 camera, float halfHeight, float aspect, float time) {
  // A half height of 9 at an aspect of 16:9 gives a half width of 16, so the view is 32 by 18. A
  // level outside 1 to 10 gets a bare sky.
  float hw = halfHeight * aspect;
  View v{camera.x - hw, camera.x + hw, camera.y - halfHeight, camera.y + halfHeight, camera};
  switch (level) {
    case 1: canyon(p, v, time); break;
    case 2: graveyard(p, v, time); break;
    case 3: lake(p, v, time); break;
    case 4: towerHall(p, v, time); break;
    case 5: workshop(p, v, time); break;
    case 6: jungle(p, v, time); break;
    case 7: volcano(p, v, time); break;
    case 8: desert(p, v, time); break;
    case 9: mountains(p, v, time); break;
    case 10: celestial(p, v, time); break;
    default: sky(p, v, rgb(90, 70, 90), rgb(20, 20, 40)); break;
  }
}

void drawMenuBackdrop(Painter& p, float width, float height, float time) {
  // Drawn in a y-up copy of the pixel space so the landscape helpers apply unchanged.
  p.push();
  // After both steps y = 0 lands on the bottom row of pixels and y = height on the top. The push
  // before and the pop at the end keep the flip from reaching later drawing.
  p.translate({0, height});
  p.scale({1, -1});
  View v{0, width, 0, height, {width * 0.5f, height * 0.5f}};
  sky(p, v, rgb(236, 140, 90), rgb(36, 30, 70));
  stars(p, v, 1, 30, time, rgb(255, 240, 220));
  orb(p, v, 0.7f, 0.36f, 0.08f, rgb(255, 210, 140), rgb(255, 160, 90, 120));
  // Ten peaks, the tallest crowned by a castle.
  float base = height * 0.3f;
  // Needs 23 slots: one corner at the start, two points for each of ten peaks, and two corners at
  // the end.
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
    // Repeats the height of peak i = 6 from the loop above, where hash(fi + 2) is hash(8), less 1%
    // so the castle bites into the rock. A change to the peak formula or its x must be made here
    // too.
    float x = width * 0.65f, b = base + height * (0.18f + 0.2f * hash(8) + 0.16f) - height * 0.01f;
    float s = height * 0.05f;
    Color c = rgb(40, 28, 54);
    // Sunk onto the needle of the peak, on a widened crag.
    b -= s * 0.9f;
    Vec2 crag[] = {{x - s * 2.0f, b - s * 2.4f}, {x + s * 2.0f, b - s * 2.4f}, {x + s * 1.3f, b + 0.5f},
                   {x - s * 1.3f, b + 0.5f}};
    // The crag has the colour of the peaks, so it merges with them and gives the narrow tip room
    // for the walls.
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
    // Mist travels from 0.2 widths left of the screen to 0.2 widths right of it, then starts over.
    float x = std::fmod(time * (8 + 4 * fi) + fi * width * 0.3f, width * 1.4f) - width * 0.2f;
    disc(p, {x, base + height * 0.02f * fi}, {width * 0.25f, height * 0.04f}, rgb(230, 170, 170, 45));
  }
  // The view is measured in pixels here, so periods are given as shares of the width. With k = 0
  // the ridges stand still.
  ridge(p, v, 0, 0.0f, 0.24f, width * 0.18f, Profile::Hills, 2.0f, rgb(46, 32, 58));
  ridge(p, v, 0, -0.05f, 0.16f, width * 0.12f, Profile::Jagged, 5.0f, rgb(24, 18, 34));
  // Birds drifting across.
  for (int i = 0; i < 3; ++i) {
    float fi = static_cast<float>(i);
    // Birds wrap 100 pixels outside the screen, so the jump is not seen, and each flies at its own
    // speed.
    float x = std::fmod(time * (20 + 6 * fi) + fi * 200, width + 200) - 100;
    float y = height * (0.62f + 0.05f * fi) + std::sin(time + fi) * 6;
    float flap = std::sin(time * 6 + fi) * height * 0.006f;
    float s = height * 0.012f;
    Vec2 b[] = {{x - s, y + flap}, {x, y}, {x + s, y + flap}};
    p.polyline(b, height * 0.003f, rgb(30, 20, 40));
  }
  p.pop();
}

void drawGround(Painter& p, float x0, float x1, float topY, int level) {
  if (x1 <= x0) return;
  Color body = groundBody(level), top = groundTop(level);
  p.gradientRect({x0, topY - kGroundDepth}, {x1, topY}, shade(body, 0.55f), body);
  // Pebbles at fixed spots along the ground.
  float span = x1 - x0;
  // One pebble for 2.5 units, at most 80: a ground 130 wide gets 52. A span under 2.5 gets none.
  int count = std::min(80, static_cast<int>(span / 2.5f));
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i) + std::floor(x0);
    // Each pebble has its own slot along the span and the hash places it within that slot, so they
    // spread evenly without lining up. The seed includes the left edge, so different grounds get
    // different patterns.
    float x = x0 + (static_cast<float>(i) + hash(fi)) * span / static_cast<float>(std::max(count, 1));
    float y = topY - 0.8f - 3.0f * hash(fi + 11);
    disc(p, {x, y}, {0.35f + 0.3f * hash(fi + 4), 0.2f + 0.12f * hash(fi + 6)}, shade(body, 0.78f));
  }
  p.rect({x0, topY - 0.5f}, {x1, topY}, top);
  // A dark line under the strip and, painted over it, a light edge along its top give the surface
  // some thickness.
  p.rect({x0, topY - 0.62f}, {x1, topY - 0.5f}, shade(top, 0.6f));
  p.rect({x0, topY - 0.12f}, {x1, topY}, shade(top, 1.15f));
}

void drawWall(Painter& p, float x, float y0, float y1, int level) {
  if (y1 <= y0) return;
  float hw = kWallWidth * 0.5f;
  Color body = groundBody(level);
  // A dark plate 0.1 wider on both sides goes first and remains visible as the outline.
  p.rect({x - hw - 0.1f, y0}, {x + hw + 0.1f, y1}, shade(body, 0.4f));
  p.rect({x - hw, y0}, {x + hw, y1}, body);
  p.rect({x - hw, y0}, {x - hw * 0.4f, y1}, shade(body, 1.15f));
  // A course of blocks is 1.5 units high, so a wall 20 high gets 13 joints. The cap of 60 is
  // reached at 90 units.
  int rows = std::min(60, static_cast<int>((y1 - y0) / 1.5f));
  for (int i = 1; i <= rows; ++i) {
    float y = y0 + 1.5f * static_cast<float>(i);
    p.rect({x - hw, y - 0.06f}, {x + hw, y + 0.06f}, shade(body, 0.6f));
    // The upright joints switch sides from row to row, so the blocks look staggered.
    float jx = (i % 2) ? x - hw * 0.2f : x + hw * 0.35f;
    p.rect({jx - 0.06f, y - 1.5f}, {jx + 0.06f, y}, shade(body, 0.6f));
  }
  p.rect({x - hw - 0.2f, y1 - 0.4f}, {x + hw + 0.2f, y1}, groundTop(level));
}

void drawLiquid(Painter& p, float x0, float x1, float topY, float depth, bool lava, float time) {
  if (x1 <= x0 || depth <= 0) return;
  Color deep = lava ? rgb(170, 30, 10) : rgb(20, 70, 130, 220);
  Color surf = lava ? rgb(255, 140, 30) : rgb(70, 150, 210, 200);
  Color crest = lava ? rgb(255, 220, 120) : rgb(220, 245, 255, 220);
  float span = x1 - x0;
  // Aims at one segment for 0.8 units. The upper limit of 90 gives 91 surface points, and with the
  // way back 182, exactly the size of the array below.
  int n = std::clamp(static_cast<int>(span / 0.8f), 4, 90);
  // The surface band over the gradient: the wavy top, then back along a flat lower edge.
  std::array<Vec2, 2 * 91> band;
  std::size_t k = 0;
  for (int i = 0; i <= n; ++i) {
    float x = x0 + span * static_cast<float>(i) / static_cast<float>(n);
    // Two waves running in opposite directions keep the surface from looking like one sliding
    // curve. They depend on world x, so pools side by side share one wave. Lava rises and falls by
    // at most 0.18, water by 0.22.
    float w = lava ? 0.12f * std::sin(x * 0.9f + time * 1.5f) + 0.06f * std::sin(x * 2.3f - time * 2.1f)
                   : 0.15f * std::sin(x * 0.7f + time * 2.2f) + 0.07f * std::sin(x * 1.9f - time * 3.0f);
    band[k++] = {x, topY + w};
  }
  const std::size_t top = k;
  // Walks the surface points from right to left, so the outline closes without crossing itself.
  // The test before the decrement lets an unsigned index stop after 0.
  for (std::size_t i = top; i-- > 0;) band[k++] = {band[i].x, topY - 0.35f};
  // The body ends 0.2 below the surface and the band reaches down to 0.35, so the two overlap and
  // no gap opens between them.
  p.gradientRect({x0, topY - depth}, {x1, topY - 0.2f}, deep, surf);
  p.polygon(std::span<const Vec2>(band.data(), k), surf);
  p.polyline(std::span<const Vec2>(band.data(), top), 0.1f, crest);
  if (lava) {
    // Bubbles that swell and pop.
    int bubbles = std::min(12, static_cast<int>(span / 3) + 1);
    for (int i = 0; i < bubbles; ++i) {
      float fi = static_cast<float>(i);
      // A bubble's life lasts 1.25 to 2 seconds. Its radius grows from 0.1 to 0.4 while the
      // opacity falls with the square of its age, so it stays bright for long and goes quickly at
      // the end.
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
      float w = 0.3f + 0.3f * std::sin(time * 2 + fi);
      // The width swings between 0 and 0.6 units; nearly closed glints are left out, so they blink
      // instead of leaving a dot.
      if (w > 0.05f) p.rect({x - w, y}, {x + w, y + 0.06f}, rgb(200, 235, 255, 110));
    }
  }
}

}  // namespace tt::look
