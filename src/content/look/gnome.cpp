// The level-5 gnome in his war machine: an iron hull on three wheels with a boiler at the back, a mortar on
// the rear deck, a cog launcher drum on the flank and a swivel gun on the cockpit rim that follows the hero.
// The body is still while the machine fights (its animation is switched off); the weapons move by what the
// controller shows: the gun's aim, each weapon's wind-up and the moment it fired.
#include <algorithm>
#include <cmath>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/gnome.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kLine = 0.07f;
// Where the weapons sit, as data/bosses.cfg places their markers (gunPivot, gunBarrel, bombSpawn, cogSpawn).
constexpr Vec2 kGunPivot{0.0f, 4.1f};
constexpr float kGunBarrel = 1.3f;
constexpr Vec2 kMortarPivot{-1.7f, 3.4f};
constexpr float kMortarDeg = 55, kMortarLength = 1.4f;
constexpr Vec2 kDrum{-0.9f, 1.7f};
constexpr float kDrumR = 0.72f;
constexpr float kFlash = 0.1f;    // a muzzle flash
constexpr float kRecoil = 0.3f;   // a weapon kicking back and settling
constexpr float kSmoke = 0.8f;    // a puff drifting off

struct GnomeTones {
  Tone iron, brass, rust, coat, skin, beard, hat;
};

GnomeTones gnomeTones(const PoseInput& in, bool dead) {
  auto t = [&](Color c) { return flashed(makeTone(c), in.hitFlash); };
  GnomeTones g{t(rgb(96, 104, 112)), t(rgb(200, 150, 60)), t(rgb(150, 70, 40)), t(rgb(50, 110, 70)),
               t(rgb(240, 190, 160)), t(rgb(245, 245, 240)), t(rgb(200, 40, 40))};
  if (dead) {
    // A wreck loses its shine.
    auto dull = [](Tone x, float k) {
      auto d = [k](Color c) {
        int grey = (c.r + c.g + c.b) / 3;
        return mix(c, rgb(grey, grey, grey, c.a), k);
      };
      return Tone{d(x.light), d(x.dark), x.line};
    };
    g.iron = dull(g.iron, 0.3f);
    g.brass = dull(g.brass, 0.5f);
    g.rust = dull(g.rust, 0.4f);
  }
  return g;
}

// What the controller shows of its weapons; a drawing without it (the level-select card) shows them at rest.
struct Weapons {
  float aimDeg = 0;
  float gunCharge = 0, bombCharge = 0, cogCharge = 0;  // 0..1 through each wind-up
  float gunShot = 10, bombShot = 10, cogShot = 10;     // seconds since each fired
};

float floatOr(const AnimState& a, const char* name, float otherwise) {
  return a.floats().count(name) ? a.getFloat(name) : otherwise;
}

Weapons readWeapons(const AnimState& a) {
  Weapons w;
  w.aimDeg = floatOr(a, "GunAim", 0);
  w.gunCharge = clamp01(floatOr(a, "GunCharge", 0));
  w.bombCharge = clamp01(floatOr(a, "BombCharge", 0));
  w.cogCharge = clamp01(floatOr(a, "CogCharge", 0));
  w.gunShot = floatOr(a, "GunShot", 10);
  w.bombShot = floatOr(a, "BombShot", 10);
  w.cogShot = floatOr(a, "CogShot", 10);
  return w;
}

// 1 at the shot, easing back to 0 over `length`.
float kick(float since, float length) { return since < 0 || since >= length ? 0.0f : 1 - smoothstep01(since / length); }

void puff(Painter& p, Vec2 at, Vec2 drift, float since, float size) {
  if (since < 0 || since >= kSmoke) return;
  const float k = since / kSmoke;
  for (int i = 0; i < 3; ++i) {
    const float fi = static_cast<float>(i);
    const Vec2 c = at + drift * (k * (0.6f + 0.3f * fi)) + Vec2{0.15f * fi - 0.15f, 0.5f * k * k};
    p.circle(c, size * (0.4f + 0.9f * k) * (1 - 0.2f * fi), rgb(210, 210, 205, static_cast<int>(170 * (1 - k))));
  }
}

void muzzleFlash(Painter& p, Vec2 at, float deg, float since, float size) {
  if (since < 0 || since >= kFlash) return;
  const float k = 1 - since / kFlash;
  const Vec2 d = dirDeg(deg);
  p.circle(at + d * (0.2f * size), size * (0.55f + 0.3f * k), rgb(255, 200, 80, static_cast<int>(200 * k)));
  Vec2 star[] = {at, at + rotated(d, 25) * (size * 0.8f), at + d * (size * 1.6f * k + 0.4f * size),
                 at + rotated(d, -25) * (size * 0.8f)};
  p.polygon(star, rgb(255, 245, 200, static_cast<int>(255 * k)));
}

// The charge of a weapon about to fire: a glow that swells, brightens and throws sparks, faster as the
// shot nears, so that the moment it goes off can be read from afar.
void chargeGlow(Painter& p, Vec2 at, float charge, float size, float time) {
  if (charge <= 0) return;
  const float pulse = 0.8f + 0.2f * std::sin(time * (25 + 40 * charge));
  p.circle(at, size * (0.8f + 1.6f * charge) * pulse, rgb(255, 110, 30, static_cast<int>(50 + 90 * charge)));
  p.circle(at, size * (0.5f + 0.9f * charge) * pulse, rgb(255, 160, 60, static_cast<int>(90 + 120 * charge)));
  p.circle(at, size * (0.25f + 0.45f * charge), rgb(255, 240, 180, static_cast<int>(150 + 105 * charge)));
  const int sparks = 2 + static_cast<int>(charge * 5);
  for (int i = 0; i < sparks; ++i) {
    const float fi = static_cast<float>(i);
    const float k = std::fmod(time * 3.5f + fi * 0.37f, 1.0f);
    const Vec2 d = dirDeg(fi * 73 + 40 * std::floor(time * 3.5f + fi * 0.37f));
    const Vec2 a = at + d * (size * (0.3f + 1.8f * k)), b = a + d * (size * 0.35f);
    p.line(a, b, size * 0.12f, rgb(255, 230, 140, static_cast<int>(255 * (1 - k))));
  }
}

void drawCog(Painter& p, Vec2 c, float r, float deg, const Tone& t, float ol) {
  Vec2 pts[24];
  for (int i = 0; i < 24; ++i) {
    float rr = (i % 4 < 2) ? r : r * 0.78f;
    pts[i] = c + dirDeg(deg + static_cast<float>(i) * 15) * rr;
  }
  drawShape(p, pts, t, ol, 0.85f);
  p.circleOutlined(c, r * 0.3f, t.dark, t.line, ol);
}

void drawBoiler(Painter& p, const GnomeTones& g, float time, bool dead) {
  // Smoke from the chimney: grey puffs while it runs, black once wrecked.
  for (int i = 0; i < 4; ++i) {
    float k = std::fmod(time * 0.7f + static_cast<float>(i) * 0.25f, 1.0f);
    Color sm = dead ? rgb(30, 30, 30, static_cast<int>(170 * (1 - k))) : rgb(200, 200, 200, static_cast<int>(150 * (1 - k)));
    p.circle({-2.05f - k * 0.8f, 4.3f + k * 2.0f}, 0.2f + k * 0.45f, sm);
  }
  p.roundedRectOutlined({-2.45f, 2.2f}, {-1.35f, 3.5f}, 0.4f, g.rust.dark, g.rust.line, kLine);
  p.roundedRect({-2.3f, 2.6f}, {-1.6f, 3.3f}, 0.3f, g.rust.light);
  for (int i = 0; i < 3; ++i) p.circle({-2.3f + 0.35f * static_cast<float>(i), 2.4f}, 0.06f, g.brass.light);
  p.rect({-2.3f, 3.5f}, {-1.85f, 4.3f}, g.iron.line);
  p.rect({-2.25f, 3.5f}, {-1.9f, 4.25f}, g.iron.dark);
}

void drawMortar(Painter& p, const GnomeTones& g, const Weapons& w, float time, bool dead) {
  const float back = dead ? -45.0f : 14.0f * smoothstep01(w.bombCharge) - 10.0f * kick(w.bombShot, kRecoil);
  const float deg = kMortarDeg + back;
  const Vec2 d = dirDeg(deg);
  const Vec2 mouth = kMortarPivot + d * (kMortarLength - 0.2f * kick(w.bombShot, kRecoil));
  // Its cradle on the deck.
  Vec2 cradle[] = {kMortarPivot + Vec2{-0.45f, -0.5f}, kMortarPivot + Vec2{0.45f, -0.5f}, kMortarPivot + Vec2{0.15f, 0.1f},
                   kMortarPivot + Vec2{-0.15f, 0.1f}};
  drawShape(p, cradle, g.iron, kLine);
  p.push();
  p.translate(kMortarPivot);
  p.rotate(deg);
  const float len = kMortarLength - 0.2f * kick(w.bombShot, kRecoil);
  p.roundedRectOutlined({-0.3f, -0.36f}, {len, 0.36f}, 0.14f, g.iron.dark, g.iron.line, kLine);
  p.rect({0.0f, 0.05f}, {len - 0.1f, 0.24f}, g.iron.light);
  p.rect({len - 0.28f, -0.44f}, {len, 0.44f}, g.brass.dark);
  p.pop();
  p.circleOutlined(kMortarPivot, 0.16f, g.brass.light, g.brass.line, kLine * 0.7f);
  if (dead) return;
  // The next bomb shows in the mouth as its fuse is lit.
  if (w.bombCharge > 0) {
    p.circle(mouth - d * 0.1f, 0.34f, rgb(40, 40, 48));
    const Vec2 fuse = mouth + d * 0.15f + Vec2{-0.05f, 0.25f};
    chargeGlow(p, fuse, w.bombCharge, 0.4f, time);
  }
  muzzleFlash(p, mouth, deg, w.bombShot, 0.55f);
  puff(p, mouth, d * 1.4f, w.bombShot, 0.45f);
}

void drawDrum(Painter& p, const GnomeTones& g, const Weapons& w, float time, bool dead) {
  // The housing; the next cog turns inside it, spinning up as the launch nears.
  p.circleOutlined(kDrum, kDrumR + 0.12f, g.iron.dark, g.iron.line, kLine);
  const float spin = dead ? 0.0f : w.cogCharge * w.cogCharge * 900 + 30 * std::sin(time);
  const bool empty = !dead && w.cogShot < kRecoil;  // the wheel just left; the next one drops in
  if (!empty) drawCog(p, kDrum, kDrumR * 0.82f, spin, g.brass, kLine);
  if (w.cogCharge > 0 && !dead) {
    // The housing heats and the spinning wheel blurs into rings as it winds up.
    p.arc(kDrum, kDrumR + 0.12f, 0, 360, 0.1f + 0.12f * w.cogCharge,
          rgb(255, 150, 50, static_cast<int>(80 + 150 * w.cogCharge)));
    for (int i = 0; i < 3; ++i)
      p.arc(kDrum, kDrumR * (0.45f + 0.18f * static_cast<float>(i)), spin + 120.0f * static_cast<float>(i),
            spin + 120.0f * static_cast<float>(i) + 200 * w.cogCharge, 0.07f,
            rgb(255, 230, 160, static_cast<int>(60 + 160 * w.cogCharge)));
    chargeGlow(p, kDrum + Vec2{0.6f, -0.6f}, w.cogCharge, 0.3f, time);
  }
  if (!dead) puff(p, kDrum + Vec2{0.5f, -0.8f}, {1.2f, 0.1f}, w.cogShot, 0.35f);
}

void drawGun(Painter& p, const GnomeTones& g, const Weapons& w, float time, bool dead) {
  const float deg = dead ? -30.0f : w.aimDeg;
  const float recoil = dead ? 0.0f : 0.3f * kick(w.gunShot, kRecoil);
  // The post it swivels on.
  p.rect(kGunPivot + Vec2{-0.08f, -0.7f}, kGunPivot + Vec2{0.08f, 0}, g.iron.line);
  p.push();
  p.translate(kGunPivot);
  p.rotate(deg);
  p.translate({-recoil, 0});
  // Stock, lock and a flared barrel.
  Vec2 stock[] = {{-0.75f, -0.22f}, {-0.1f, -0.12f}, {-0.1f, 0.12f}, {-0.7f, 0.1f}};
  drawShape(p, stock, g.rust, kLine * 0.8f);
  p.roundedRectOutlined({-0.2f, -0.2f}, {0.3f, 0.2f}, 0.08f, g.brass.dark, g.brass.line, kLine * 0.8f);
  Vec2 barrel[] = {{0.2f, -0.11f}, {kGunBarrel - 0.1f, -0.14f}, {kGunBarrel, -0.22f}, {kGunBarrel, 0.22f},
                   {kGunBarrel - 0.1f, 0.14f}, {0.2f, 0.11f}};
  drawShape(p, barrel, g.iron, kLine * 0.8f);
  p.pop();
  p.circleOutlined(kGunPivot, 0.11f, g.brass.light, g.brass.line, kLine * 0.6f);
  if (dead) return;
  const Vec2 d = dirDeg(deg);
  const Vec2 muzzle = kGunPivot + d * (kGunBarrel - recoil);
  // The lock smoulders, then the muzzle glows hotter until it fires.
  chargeGlow(p, kGunPivot + d * (0.05f - recoil) + rotated(d, 90) * 0.2f, w.gunCharge * 0.6f, 0.15f, time);
  chargeGlow(p, muzzle, w.gunCharge, 0.4f, time);
  muzzleFlash(p, muzzle, deg, w.gunShot, 0.45f);
  puff(p, muzzle, d * 0.8f, w.gunShot, 0.3f);
}

void drawPilot(Painter& p, const GnomeTones& g, const Weapons& w, float time, bool dead) {
  p.push();
  if (dead) {
    p.translate({0.4f, 2.6f});
    p.rotate(-70);
    p.translate({-0.4f, -2.6f});
  }
  const float bob = dead ? 0.0f : std::sin(time * 3) * 0.05f;
  const Vec2 base{-0.6f, 2.5f + bob};
  Vec2 body[] = {base + Vec2{-0.45f, 0}, base + Vec2{0.45f, 0}, base + Vec2{0.35f, 0.9f}, base + Vec2{-0.35f, 0.9f}};
  drawShape(p, body, g.coat, kLine);
  // Both hands on the gun's stock, following its aim.
  const float deg = dead ? -30.0f : w.aimDeg;
  const Vec2 grip = kGunPivot + dirDeg(deg) * (-0.45f - (dead ? 0.0f : 0.3f * kick(w.gunShot, kRecoil)));
  const Vec2 shoulder = base + Vec2{0.15f, 0.75f};
  if (!dead) {
    drawBone(p, shoulder, grip, 0.1f, g.coat, kLine * 0.8f);
    p.circleOutlined(grip, 0.11f, g.skin.light, g.skin.line, 0.04f);
  }
  const Vec2 head = base + Vec2{0.1f, 1.25f};
  p.circleOutlined(head, 0.38f, g.skin.dark, g.skin.line, kLine);
  p.circle(head + Vec2{0.05f, 0.05f}, 0.27f, g.skin.light);
  Vec2 bd[] = {head + Vec2{-0.25f, -0.05f}, head + Vec2{0.42f, -0.05f}, head + Vec2{0.3f, -0.55f},
               head + Vec2{0.05f, -0.85f}, head + Vec2{-0.2f, -0.5f}};
  drawShape(p, bd, g.beard, kLine * 0.8f);
  p.circle(head + Vec2{0.38f, 0.0f}, 0.11f, shade(g.skin.light, 0.9f));  // a big nose
  p.capsule(head + Vec2{-0.3f, 0.15f}, head + Vec2{0.35f, 0.15f}, 0.06f, rgb(60, 40, 30));
  const Vec2 lens = head + Vec2{0.22f, 0.15f};
  p.circleOutlined(lens, 0.13f, dead ? rgb(80, 80, 80) : rgb(150, 220, 255), g.brass.line, 0.05f);
  if (dead) {
    p.line(lens + Vec2{-0.07f, -0.07f}, lens + Vec2{0.07f, 0.07f}, 0.03f, rgb(30, 30, 30));
    p.line(lens + Vec2{-0.07f, 0.07f}, lens + Vec2{0.07f, -0.07f}, 0.03f, rgb(30, 30, 30));
  } else if (w.gunCharge > 0.5f) {
    p.circle(lens, 0.06f, rgb(255, 255, 255));  // squinting down the barrel
  }
  Vec2 cap[] = {head + Vec2{-0.42f, 0.2f}, head + Vec2{0.42f, 0.25f}, head + Vec2{0.1f, 0.8f},
                head + Vec2{-0.45f, 1.15f}, head + Vec2{-0.3f, 0.6f}};
  drawShape(p, cap, g.hat, kLine);
  p.pop();
}

}  // namespace

void drawGnome(Painter& p, const AnimState& a, const PoseInput& in) {
  const bool dead = a.getBool("Dead");
  const float t = in.time;
  const GnomeTones g = gnomeTones(in, dead);
  const Weapons w = readWeapons(a);
  const float roll = dead ? 0.0f : t;
  const float rumble = dead ? 0.0f : std::sin(t * 30) * 0.02f;

  p.ellipse({0.1f, 0.03f}, {2.8f, 2.8f * 0.12f}, rgb(0, 0, 0, 60));
  p.push();
  if (dead) {
    // The wreck settles nose down.
    p.translate({1.8f, 0});
    p.rotate(-8);
    p.translate({-1.8f, 0});
  }
  // Every shot shakes the hull a little.
  const float shake = 0.06f * (kick(w.gunShot, 0.15f) + kick(w.bombShot, 0.2f) + kick(w.cogShot, 0.2f));
  p.translate({-shake, rumble + 0.5f * shake});
  drawBoiler(p, g, t, dead);
  drawMortar(p, g, w, t, dead);
  Vec2 hull[] = {{-2.4f, 0.7f}, {2.0f, 0.7f}, {2.4f, 1.4f}, {2.0f, 2.6f}, {-2.2f, 2.6f}, {-2.5f, 1.6f}};
  drawShape(p, hull, g.iron, kLine, 0.85f);
  for (int i = 0; i < 6; ++i) p.circle({-2.0f + 0.75f * static_cast<float>(i), 2.35f}, 0.07f, g.iron.line);
  p.rect({-2.3f, 1.05f}, {2.2f, 1.2f}, g.brass.dark);
  drawDrum(p, g, w, t, dead);
  for (int i = 0; i < 3; ++i) {
    Vec2 c{-1.6f + 1.6f * static_cast<float>(i), 0.55f};
    p.circleOutlined(c, 0.55f, rgb(40, 40, 44), rgb(15, 15, 18), kLine);
    p.circle(c, 0.3f, g.iron.dark);
    Vec2 spoke = dirDeg(roll * -200 + static_cast<float>(i) * 40) * 0.3f;
    p.line(c - spoke, c + spoke, 0.08f, g.iron.line);
  }
  drawPilot(p, g, w, t, dead);
  // The cockpit rim in front of the gnome's legs, then the gun over it.
  p.roundedRectOutlined({-1.3f, 2.45f}, {0.9f, 3.05f}, 0.12f, g.brass.dark, g.brass.line, kLine);
  p.rect({-1.2f, 2.75f}, {0.8f, 2.9f}, g.brass.light);
  drawGun(p, g, w, t, dead);
  if (dead) {
    for (int i = 0; i < 3; ++i) {
      float k = std::fmod(t * 3 + static_cast<float>(i) * 0.33f, 1.0f);
      p.circle({0.8f + static_cast<float>(i) * 0.4f, 2.2f + k * 0.6f}, 0.08f * (1 - k), rgb(255, 220, 80));
    }
  }
  p.pop();
}

namespace {

// The level's place.
namespace place {
using namespace backdrop;

// A gear of radius rad at c turned by deg: teeth, a darker hub with a spoke and a bright axle.
void gear(Painter& p, Vec2 c, float rad, float deg, Color body, Color hub) {
  std::array<Vec2, 15> g;  // five teeth: enough to read as a gear at the back of the cave
  for (int i = 0; i < 15; ++i) {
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
    if (r < 0.45f) return;
    const float drop = v.height() * (0.12f + 0.1f * r);
    p.rect({x + 2 - pipeR * 0.6f, pipeY - drop}, {x + 2 + pipeR * 0.6f, pipeY}, brassDark);
    disc(p, {x + 2, pipeY - drop * 0.5f}, pipeR * 1.6f, rgb(120, 52, 38), 8);  // a valve wheel
    disc(p, {x + 2, pipeY - drop * 0.5f}, pipeR * 0.8f, brassDark, 6);
    // Steam: a puff every few seconds, each drop on its own beat.
    const float k = std::fmod(t * 0.6f + hash(cell * 3.1f), 1.0f);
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
    gear(p, {x + (big + small) * 0.88f, y + small * 0.6f}, small, -turn * big / small + 7, rgb(70, 62, 54),
         rgb(50, 44, 38));
  });
  ridge(p, v, 0.3f, 0.0f, 0.15f, 5, Profile::Jagged, 9.0f, rgb(34, 26, 22));
  scatter(v, 0.3f, 4, 2, [&](float x, float r, float) {
    if (r < 0.7f) return;
    float y = v.yAt(0.08f + 0.06f * r);
    Vec2 cr[] = {{x - 0.3f, y}, {x + 0.3f, y}, {x, y + 1.1f}};
    p.polygon(cr, rgb(90, 210, 230, static_cast<int>(150 + 80 * std::sin(t * 2 + r * 9))));
  });
}

}  // namespace place

// The level card's emblem.
void emblemGnome(Painter& p) {
  std::array<Vec2, 3> cap{Vec2{-0.3f, 0.06f}, Vec2{0.3f, 0.06f}, Vec2{0.02f, 0.48f}};
  p.polygonOutlined(cap, Color{210, 50, 40, 255}, Color{90, 20, 16, 255}, 0.05f);
  p.circle({0, -0.04f}, 0.2f, Color{240, 196, 160, 255});
  std::array<Vec2, 4> beard{Vec2{-0.24f, -0.06f}, Vec2{0.24f, -0.06f}, Vec2{0.1f, -0.46f}, Vec2{-0.1f, -0.46f}};
  p.polygonOutlined(beard, Color{236, 236, 236, 255}, Color{120, 120, 130, 255}, 0.04f);
  p.circleOutlined({-0.09f, 0.02f}, 0.07f, Color{150, 220, 255, 255}, Color{90, 70, 40, 255}, 0.03f);
  p.circleOutlined({0.09f, 0.02f}, 0.07f, Color{150, 220, 255, 255}, Color{90, 70, 40, 255}, 0.03f);
}

const bool registered = registerBossLook(5, {.draw = drawGnome,
                                              .emblem = emblemGnome,
                                              .backdrop = place::workshop,
                                              .groundTop = rgb(110, 90, 70),
                                              .groundBody = rgb(64, 50, 40)});

}  // namespace

}  // namespace tt::look
