// The equipment's materials by band and its shared small parts.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/gear_parts.hpp"

namespace tt::look::gear {

namespace {

struct Palette {
  Color metal, trim, cloth, leather, gem;
};

// Bands of three tiers. Both heroes read the same ladder: warm bronze and brass, dark iron, bright steel,
// gold with silver and rubies, then runesteel lit from within.
constexpr std::array<Palette, 5> kWarrior{{
    {{202, 136, 72, 255}, {228, 182, 64, 255}, {190, 50, 48, 255}, {128, 86, 50, 255}, {255, 176, 48, 255}},
    {{142, 150, 164, 255}, {206, 164, 92, 255}, {134, 40, 46, 255}, {96, 68, 48, 255}, {214, 48, 76, 255}},
    {{214, 224, 238, 255}, {72, 124, 214, 255}, {52, 92, 186, 255}, {84, 70, 66, 255}, {86, 170, 255, 255}},
    {{242, 198, 82, 255}, {238, 240, 248, 255}, {238, 238, 244, 255}, {136, 42, 46, 255}, {236, 36, 72, 255}},
    {{100, 108, 150, 255}, {150, 160, 200, 255}, {48, 40, 88, 255}, {58, 50, 70, 255}, {255, 255, 255, 255}},
}};
// The wizard's cloth carries the band: moss wool, crimson, sapphire, white, midnight.
constexpr std::array<Palette, 5> kWizard{{
    {{202, 136, 72, 255}, {230, 190, 70, 255}, {84, 128, 70, 255}, {124, 86, 54, 255}, {196, 236, 250, 255}},
    {{196, 204, 218, 255}, {212, 170, 86, 255}, {168, 40, 58, 255}, {88, 56, 54, 255}, {200, 120, 255, 255}},
    {{224, 232, 244, 255}, {226, 234, 246, 255}, {40, 78, 178, 255}, {64, 58, 92, 255}, {90, 230, 150, 255}},
    {{242, 198, 82, 255}, {244, 200, 84, 255}, {236, 236, 244, 255}, {150, 110, 70, 255}, {236, 36, 72, 255}},
    {{100, 108, 150, 255}, {150, 160, 200, 255}, {54, 46, 112, 255}, {52, 46, 72, 255}, {255, 255, 255, 255}},
}};
// The enchanted tiers' lights: frost, arcane, sunfire.
constexpr std::array<Color, 3> kGlow{{{96, 232, 255, 255}, {196, 120, 255, 255}, {255, 204, 84, 255}}};

}  // namespace

Style styleOf(GearHero hero, int tier, float flash, float time) {
  Style s;
  s.tier = std::clamp(tier, 1, kGearTiers);
  s.band = (s.tier - 1) / 3;
  s.step = (s.tier - 1) % 3;
  s.time = time;
  s.flash = flash;
  s.grade = static_cast<float>(s.tier - 1) / static_cast<float>(kGearTiers - 1);
  const Palette& pal = (hero == GearHero::Warrior ? kWarrior : kWizard)[static_cast<std::size_t>(s.band)];
  Color gem = pal.gem;
  Color trim = pal.trim;
  if (s.enchanted()) {
    s.glow = kGlow[static_cast<std::size_t>(s.step)];
    gem = s.glow;
    trim = mix(pal.trim, s.glow, 0.55f);
    s.pulse = 0.5f + 0.5f * std::sin(time * (2.4f + 0.5f * static_cast<float>(s.step)));
  }
  s.metal = flashed(makeTone(pal.metal), flash);
  s.trim = flashed(makeTone(trim), flash);
  s.cloth = flashed(makeTone(pal.cloth), flash);
  s.leather = flashed(makeTone(pal.leather), flash);
  s.gem = flashed(makeTone(gem), flash);
  if (flash > 0 && s.glow.a > 0) s.glow = mix(s.glow, Color{255, 255, 255, 255}, clamp01(flash));
  return s;
}

Style inShade(const Style& s) {
  Style o = s;
  for (Tone* t : {&o.metal, &o.trim, &o.cloth, &o.leather, &o.gem}) *t = {shade(t->light, 0.8f), shade(t->dark, 0.8f), t->line};
  o.far = true;
  return o;
}

// One soft twelve-sided disc: glows are many on a hero in top gear, and a true circle this large costs a
// ring of thirty segments and their soft edge.
void halo(Painter& p, Vec2 c, float r, const Style& s, float strength) {
  if (s.glow.a == 0 || strength <= 0 || s.far) return;
  const float k = clamp01(strength) * (0.7f + 0.3f * s.pulse);
  static const std::array<Vec2, 12> kRing = [] {
    std::array<Vec2, 12> ring;
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = dirDeg(30.0f * static_cast<float>(i));
    return ring;
  }();
  std::array<Vec2, 12> pts;
  for (std::size_t i = 0; i < pts.size(); ++i) pts[i] = c + kRing[i] * r;
  p.polygon(pts, withAlpha(s.glow, static_cast<unsigned char>(64 * k)));
}

void ring(Painter& p, Vec2 c, Vec2 radii, float rotDeg, float width, Color col) {
  std::array<Vec2, 14> pts;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vec2 e = dirDeg(360.0f * static_cast<float>(i) / static_cast<float>(pts.size()));
    pts[i] = c + rotated({e.x * radii.x, e.y * radii.y}, rotDeg);
  }
  p.polyline(pts, width, col, true);
}

void gemAt(Painter& p, Vec2 c, float r, const Style& s) {
  std::array<Vec2, 4> d{c + Vec2{0, r * 1.25f}, c + Vec2{r, 0}, c + Vec2{0, -r * 1.25f}, c + Vec2{-r, 0}};
  p.polygonOutlined(d, s.gem.dark, s.gem.line, r * 0.45f);
  std::array<Vec2, 3> f{c + Vec2{-r * 0.1f, r * 0.95f}, c + Vec2{-r * 0.7f, 0}, c + Vec2{r * 0.35f, r * 0.1f}};
  p.polygon(f, s.gem.light);
  std::array<Vec2, 3> glint{c + Vec2{-r * 0.3f, r * 0.6f}, c + Vec2{-r * 0.5f, r * 0.2f}, c + Vec2{-r * 0.1f, r * 0.3f}};
  p.polygon(glint, Color{255, 255, 255, 230});
}

// A flame tongue rising from base along dir, flickering with the piece's time.
void flame(Painter& p, Vec2 base, Vec2 dir, float h, float w, const Style& s, float phase) {
  const float f = 0.75f + 0.25f * std::sin(s.time * 9 + phase);
  const Vec2 n{-dir.y, dir.x};
  std::array<Vec2, 3> t{base + n * w, base + dir * (h * f) + n * (w * 0.3f * std::sin(s.time * 6 + phase)), base - n * w};
  p.polygon(t, withAlpha(s.glow, 200));
  std::array<Vec2, 3> core{base + n * (w * 0.5f), base + dir * (h * f * 0.55f), base - n * (w * 0.5f)};
  p.polygon(core, Color{255, 250, 230, 230});
}

// Diamonds, not discs: a head is a few pixels across, and a disc costs eight segments and their fringe.
void rivets(Painter& p, Vec2 a, Vec2 b, int n, float r, Color c) {
  for (int i = 0; i < n; ++i) {
    const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
    const Vec2 q = lerp(a, b, t);
    std::array<Vec2, 4> d{q + Vec2{0, r * 1.2f}, q + Vec2{r * 1.2f, 0}, q + Vec2{0, -r * 1.2f}, q + Vec2{-r * 1.2f, 0}};
    p.polygon(d, c);
  }
}

}  // namespace tt::look::gear
