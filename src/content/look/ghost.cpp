// The level-2 ghost: the level card's bell-shaped sheet with hollow eyes, hovering over the ground.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/look/effects.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/ghost.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLine = 0.08f;
constexpr float kVanish = 0.25f;      // the teleport's fade before it jumps
constexpr float kPauseLength = 1.6f;  // the pause between moves
constexpr float kTellFrom = 1.1f;     // the last half second of a pause: it draws itself up for the next move
constexpr float kLaunch = 0.15f;      // the flash at the start of every dash (and of a teleport's reappearing)

enum class GhostBody { Idle, Dash, Lunge, Spell, Stun, Vanish, Dead };

GhostBody ghostBodyOf(const AnimState& a, float stateTime) {
  if (a.getBool("Dead")) return stateTime >= 0 && stateTime < kVanish ? GhostBody::Vanish : GhostBody::Dead;
  if (a.getBool("Disabled")) return GhostBody::Stun;
  if (a.getBool("UseSpell")) return GhostBody::Spell;
  if (a.getBool("Attack")) return GhostBody::Lunge;
  if (a.getBool("Run")) return GhostBody::Dash;
  return GhostBody::Idle;
}

Color fade(Color c, float alpha) { return withAlpha(c, static_cast<unsigned char>(static_cast<float>(c.a) * alpha)); }
Tone fade(const Tone& t, float alpha) { return {fade(t.light, alpha), fade(t.dark, alpha), fade(t.line, alpha)}; }

// How the sheet is held this frame.
struct SheetPose {
  float lean = 0;      // degrees, negative leans forward (towards +x)
  float trail = 0;     // how far the hem streams back
  float sag = 0;       // 0 upright .. 1 limp
  float swell = 1;     // uniform size
  float squeeze = 1;   // width only (the vanish twists it thin)
  float alpha = 0.92f;
  float flapFront = 0; // -1 swept back .. 0 hanging .. 1 thrust forward
  float flapBack = 0;
};

// The sheet's outline: a dome over flared sides, the hem in three points that ripple.
std::array<Vec2, 17> sheetOutline(const SheetPose& s, float time) {
  std::array<Vec2, 17> pts;
  std::size_t n = 0;
  const float crown = 4.9f - 0.5f * s.sag, shoulder = 3.7f - 0.4f * s.sag;
  // The dome, from the front shoulder over the top to the back shoulder.
  for (int i = 0; i <= 6; ++i) {
    float a = kPi * static_cast<float>(i) / 6.0f;
    pts[n++] = {1.2f * std::cos(a), shoulder + (crown - shoulder) * std::sin(a)};
  }
  // Down the back side to the hem, which streams behind in a dash.
  auto wave = [&](float k) { return 0.12f * std::sin(time * 5.0f + k); };
  const float back = -1.35f - 0.9f * s.trail, front = 1.35f - 0.3f * s.trail;
  pts[n++] = {-1.3f - 0.3f * s.trail, 1.8f};
  pts[n++] = {back, 0.35f + wave(0)};
  pts[n++] = {lerp(back, front, 0.2f), 0.75f + wave(1)};
  pts[n++] = {lerp(back, front, 0.35f), 0.25f + wave(2)};
  pts[n++] = {lerp(back, front, 0.5f), 0.7f + wave(3)};
  pts[n++] = {lerp(back, front, 0.65f), 0.3f + wave(4)};
  pts[n++] = {lerp(back, front, 0.8f), 0.75f + wave(5)};
  pts[n++] = {front, 0.4f + wave(6)};
  pts[n++] = {1.3f - 0.1f * s.trail, 1.8f};
  pts[n++] = {1.22f, 3.0f - 0.3f * s.sag};
  return pts;
}

// A flap of the sheet at a side, like a sleeve: hanging, thrust forward or swept back.
void drawFlap(Painter& p, Vec2 root, float reach, const Tone& t) {
  float deg = reach >= 0 ? lerp(-110.0f, 10.0f, reach) : lerp(-110.0f, -170.0f, -reach);
  Vec2 tip = root + dirDeg(deg) * 1.25f;
  Vec2 mid = lerp(root, tip, 0.5f) + dirDeg(deg - 90) * 0.15f;
  std::array<Vec2, 5> flap{root + Vec2{0, 0.3f}, mid + dirDeg(deg + 90) * 0.28f, tip, mid + dirDeg(deg - 90) * 0.2f,
                           root + Vec2{0, -0.3f}};
  drawShape(p, flap, t, kLine, 0.7f);
}

// Hollow eyes with a glow inside; `mood` 0 calm, 1 fierce (narrowed under a dark brow).
void drawEyes(Painter& p, Vec2 front, Vec2 back, float mood, Color hollow, Color glint, float blink) {
  for (Vec2 c : {back, front}) {
    Vec2 r{0.2f, 0.3f * blink * (1 - 0.35f * mood)};
    p.ellipse(c, r, hollow);
    if (blink > 0.5f) p.circle(c + Vec2{0.05f, -0.02f}, 0.08f, glint);
    if (mood > 0) {
      std::array<Vec2, 3> brow{c + Vec2{-0.26f, 0.3f}, c + Vec2{0.26f, 0.3f - 0.28f * mood},
                               c + Vec2{0.26f, 0.42f}};
      p.polygon(brow, hollow);
    }
  }
}

void drawSpiralEye(Painter& p, Vec2 c, float time, Color line) {
  float s = time * 320;
  p.arc(c, 0.2f, s, s + 280, 0.06f, line);
  p.arc(c, 0.09f, s + 120, s + 340, 0.05f, line);
}

void drawCrossEye(Painter& p, Vec2 c, Color line) {
  p.line(c + Vec2{-0.16f, -0.16f}, c + Vec2{0.16f, 0.16f}, 0.07f, line);
  p.line(c + Vec2{-0.16f, 0.16f}, c + Vec2{0.16f, -0.16f}, 0.07f, line);
}

// The cold bolt taking shape between the flaps.
void drawSpellOrb(Painter& p, Vec2 c, float grow, float time) {
  float r = 0.18f + 0.3f * grow;
  float pulse = 1 + 0.1f * std::sin(time * 30);
  p.circle(c, r * 2.2f * pulse, rgb(150, 120, 255, 45));
  p.circle(c, r * 1.5f * pulse, rgb(170, 140, 255, 110));
  p.circle(c, r, rgb(200, 180, 255, 235));
  p.circle(c, r * 0.5f, rgb(255, 255, 255, 235));
  for (int i = 0; i < 4; ++i) {
    float a = time * 400 + static_cast<float>(i) * 90;
    p.line(c + dirDeg(a) * r * 1.3f, c + dirDeg(a) * r * 2.0f, 0.05f, rgb(210, 200, 255, 180));
  }
}

}  // namespace

void drawGhost(Painter& p, const AnimState& a, const PoseInput& in) {
  const float t = in.time, st = in.stateTime;
  const GhostBody b = ghostBodyOf(a, st);
  const float bob = std::sin(t * 2.2f) * 0.15f;

  SheetPose s;
  float mood = 0, mouthOpen = 0.15f, eyeFlare = 0, launch = -1;
  switch (b) {
    case GhostBody::Idle: {
      s.lean = std::sin(t * 1.3f) * 3;
      s.flapFront = 0.1f * std::sin(t * 2.0f), s.flapBack = -0.1f * std::sin(t * 2.0f + 1);
      // The end of a pause: it rears back, swells and its eyes flare before it moves again.
      if (st >= kTellFrom && st < kPauseLength + 0.1f) {
        float k = smoothstep01((st - kTellFrom) / (kPauseLength - kTellFrom - 0.1f));
        s.lean += 10 * k, s.swell = 1 + 0.07f * k, eyeFlare = k, mood = 0.6f * k;
        s.flapFront = lerp(s.flapFront, -0.5f, k), s.flapBack = lerp(s.flapBack, -0.6f, k);
      }
      break;
    }
    case GhostBody::Dash:
      s.lean = -16, s.trail = 1, s.flapFront = -0.8f, s.flapBack = -1;
      mood = 1, mouthOpen = 0.42f, eyeFlare = 0.6f;
      if (st >= 0 && st < kLaunch) launch = st / kLaunch;
      break;
    case GhostBody::Lunge:
      s.lean = -22, s.trail = 0.6f, s.flapFront = 1, s.flapBack = 0.6f;
      mood = 1, mouthOpen = 0.45f;
      break;
    case GhostBody::Spell:
      s.lean = -6, s.swell = 1.04f, s.flapFront = 0.9f, s.flapBack = 0.75f;
      mouthOpen = 0.3f, eyeFlare = 1;
      break;
    case GhostBody::Stun:
      s.lean = 12 + 4 * std::sin(t * 3), s.sag = 0.5f, s.flapFront = -0.05f, s.flapBack = 0.05f;
      break;
    case GhostBody::Vanish: {
      float k = clamp01(st / kVanish);
      s.alpha = lerp(0.92f, 0.08f, k), s.squeeze = lerp(1.0f, 0.25f, k), s.swell = lerp(1.0f, 1.15f, k);
      s.lean = 20 * k;
      break;
    }
    case GhostBody::Dead:
      s.alpha = 0.45f, s.sag = 1, s.lean = 18, s.flapFront = 0.05f, s.flapBack = -0.05f;
      break;
  }

  const Tone sheet = fade(flashed(makeTone(rgb(228, 236, 250)), in.hitFlash), s.alpha);
  const Tone flaps = fade(flashed(makeTone(rgb(206, 218, 242)), in.hitFlash), s.alpha);
  const Color hollow = fade(rgb(30, 30, 60), s.alpha);
  const Color glint = fade(b == GhostBody::Spell ? rgb(200, 170, 255) : mix(rgb(120, 240, 230), rgb(255, 255, 255), eyeFlare),
                           s.alpha);

  p.push();
  // Its art faces -x at 0 degrees: it dashes along its own axis at a negative speed.
  p.scale({-1, 1});
  if (b != GhostBody::Dead && b != GhostBody::Vanish) p.ellipse({0, -0.9f}, {1.3f, 0.14f}, rgb(0, 0, 0, 45));

  // Afterimages streaming behind a dash.
  if (b == GhostBody::Dash) {
    SheetPose ghostly = s;
    for (int i = 3; i >= 1; --i) {
      float k = static_cast<float>(i);
      p.push();
      p.translate({-1.1f * k, 0.3f + bob});
      p.rotate(s.lean);
      auto outline = sheetOutline(ghostly, t - 0.05f * k);
      p.polygon(outline, rgb(190, 210, 250, static_cast<int>(70 / k)));
      p.pop();
    }
  }

  p.push();
  p.translate({0, 0.3f + bob + (b == GhostBody::Dead ? -0.2f : 0.0f)});
  p.rotate(s.lean);
  p.scale({s.swell * s.squeeze, s.swell});

  // A cold aura, brighter as it gathers itself.
  p.ellipse({0, 2.6f}, {1.9f + 0.3f * eyeFlare, 2.8f + 0.3f * eyeFlare},
            fade(rgb(160, 220, 255, static_cast<int>(30 + 50 * eyeFlare)), s.alpha));

  drawFlap(p, {-0.95f, 2.5f}, s.flapBack, fade(flaps, 0.85f));
  auto outline = sheetOutline(s, t);
  drawShape(p, outline, sheet, kLine, 0.8f);
  // Folds of the cloth.
  p.line({0.2f, 3.1f}, {-0.25f, 1.0f}, 0.05f, fade(sheet.dark, 0.8f));
  p.line({0.85f, 2.8f}, {0.75f, 1.2f}, 0.05f, fade(sheet.dark, 0.8f));

  // The face, towards the front.
  const Vec2 eyeBack{0.1f, 3.75f - 0.4f * s.sag}, eyeFront{0.72f, 3.75f - 0.4f * s.sag};
  const Vec2 mouth{0.45f, 2.95f - 0.4f * s.sag};
  if (b == GhostBody::Dead) {
    drawCrossEye(p, eyeBack, hollow);
    drawCrossEye(p, eyeFront, hollow);
    p.ellipse(mouth, {0.16f, 0.08f}, hollow);
  } else if (b == GhostBody::Stun) {
    drawSpiralEye(p, eyeBack, t, hollow);
    drawSpiralEye(p, eyeFront, t, hollow);
    p.ellipse(mouth + Vec2{0, -0.05f}, {0.18f, 0.1f + 0.04f * std::sin(t * 6)}, hollow);
  } else {
    float blink = b == GhostBody::Idle && std::fmod(t, 3.9f) < 0.12f ? 0.2f : 1.0f;
    drawEyes(p, eyeFront, eyeBack, mood, hollow, glint, blink);
    p.ellipse(mouth, {0.17f + 0.05f * mouthOpen, 0.1f + mouthOpen * 0.5f}, hollow);
  }

  drawFlap(p, {0.95f, 2.45f}, s.flapFront, flaps);
  if (b == GhostBody::Spell) {
    float grow = st >= 0 ? clamp01(st / 0.1f) : 0.7f;
    drawSpellOrb(p, {2.2f, 2.4f}, grow, t);
  }
  if (b == GhostBody::Lunge)
    for (int i = 0; i < 3; ++i) p.line({2.0f, 2.9f - 0.3f * static_cast<float>(i)}, {2.7f, 3.1f - 0.35f * static_cast<float>(i)},
                                       0.07f, hollow);
  p.pop();

  // A ring bursting out as a dash sets off: the moment it moves is seen even from the far end.
  if (launch >= 0) {
    float r = 1.2f + 2.5f * launch;
    p.arc({0, 2.6f + bob}, r, 0, 360, 0.18f * (1 - launch), rgb(200, 235, 255, static_cast<int>(200 * (1 - launch))));
  }
  // Wisps: drawn in as it vanishes, rising off it once it is dead.
  if (b == GhostBody::Vanish || b == GhostBody::Dead) {
    for (int i = 0; i < 6; ++i) {
      float fi = static_cast<float>(i);
      float k = std::fmod(t * 0.8f + fi * 0.17f, 1.0f);
      Vec2 at = b == GhostBody::Vanish ? dirDeg(fi * 60 + t * 400) * (2.4f * (1 - clamp01(st / kVanish))) + Vec2{0, 2.6f}
                                       : Vec2{-1.2f + fi * 0.5f, 1.5f + k * 4.0f};
      p.circle(at, 0.25f * (1 - k * 0.7f), rgb(210, 230, 255, static_cast<int>(130 * (1 - k))));
    }
  }
  if (b == GhostBody::Stun) drawStunStars(p, {0.4f, 5.2f + bob}, t);
  p.pop();
}

void drawSpiritBolt(Painter& p, float radius, float time) {
  // Wisps streaming behind, each waving on its own.
  for (int i = 0; i < 3; ++i) {
    float k = static_cast<float>(i);
    float len = radius * (3.0f - 0.6f * k);
    float y = radius * 0.45f * std::sin(time * 14 + k * 2.2f);
    std::array<Vec2, 4> tail{Vec2{0, radius * (0.75f - 0.15f * k)}, Vec2{-len * 0.55f, y + radius * 0.3f},
                             Vec2{-len, y}, Vec2{0, -radius * (0.75f - 0.15f * k)}};
    p.polygon(tail, rgb(150 + 30 * i, 120 + 40 * i, 255, 90 + 40 * i));
  }
  float pulse = 1 + 0.08f * std::sin(time * 25);
  p.circle({0, 0}, radius * 1.6f * pulse, rgb(150, 120, 255, 60));
  p.circle({0, 0}, radius * pulse, rgb(190, 170, 255, 235));
  p.circle({radius * 0.15f, radius * 0.1f}, radius * 0.5f, rgb(250, 250, 255, 245));
}

void drawSpiritBurst(Painter& p, float age) {
  if (age < 0 || age >= kSpiritBurstLife) return;
  const float t = age / kSpiritBurstLife, fade = 1 - t;
  if (t < 0.3f) p.circle({0, 0}, 0.35f + 0.6f * t, rgb(230, 220, 255, static_cast<int>(220 * (1 - t / 0.3f))));
  p.arc({0, 0}, 0.3f + 0.9f * std::sqrt(t), 0, 360, 0.14f * fade + 0.02f, rgb(170, 140, 255, static_cast<int>(220 * fade)));
  // Wisps scatter and rise as they fade.
  for (int i = 0; i < 7; ++i) {
    float fi = static_cast<float>(i);
    Vec2 at = dirDeg(fi * 51 + 20) * (0.3f + 0.9f * std::sqrt(t)) + Vec2{0, 0.6f * t};
    p.circle(at, 0.12f * (1.2f - 0.7f * t), rgb(210, 200, 255, static_cast<int>(200 * fade)));
  }
}

namespace {

// The level's place.
namespace place {
using namespace backdrop;

void graveyard(Painter& p, const View& v, float t) {
  sky(p, v, rgb(52, 50, 92), rgb(10, 10, 30));
  stars(p, v, 0.98f, 40, t, rgb(230, 230, 255));
  orb(p, v, 0.72f, 0.78f, 0.07f, rgb(238, 238, 215), rgb(180, 190, 255, 90));
  ridge(p, v, 0.9f, 0.3f, 0.18f, 16, Profile::Hills, 2.0f, rgb(36, 36, 66));
  scatter(v, 0.9f, 11, 6, [&](float x, float r, float) {
    if (r > 0.55f) deadTree(p, {x, v.yAt(0.38f)}, v.height() * (0.14f + 0.08f * r), rgb(28, 26, 50));
  });
  // A ruined chapel on the middle hills.
  ridge(p, v, 0.6f, 0.18f, 0.12f, 10, Profile::Hills, 5.5f, rgb(28, 28, 50));
  scatter(v, 0.6f, 40, 10, [&](float x, float r, float) {
    float b = v.yAt(0.24f), h = v.height() * 0.18f, w = h * 0.5f;
    Color c = rgb(22, 22, 40);
    p.rect({x - w * 0.5f, b}, {x + w * 0.5f, b + h * 0.6f}, c);
    Vec2 roof[] = {{x - w * 0.6f, b + h * 0.6f}, {x + w * 0.6f, b + h * 0.6f}, {x, b + h * 0.9f}};
    p.polygon(roof, c);
    p.rect({x + w * 0.5f, b}, {x + w * 0.85f, b + h * 1.05f}, c);
    Vec2 spire[] = {{x + w * 0.45f, b + h * 1.05f}, {x + w * 0.9f, b + h * 1.05f}, {x + w * 0.675f, b + h * 1.35f}};
    p.polygon(spire, c);
    float lit = 0.6f + 0.4f * std::sin(t * 3 + r * 9);
    p.rect({x - w * 0.1f, b + h * 0.25f}, {x + w * 0.1f, b + h * 0.45f},
           rgb(255, 200, 90, static_cast<int>(200 * lit)));
  });
  // Headstones and crosses in front.
  ridge(p, v, 0.3f, 0.0f, 0.12f, 8, Profile::Flat, 1.0f, rgb(20, 22, 36));
  scatter(v, 0.3f, 4.4f, 3, [&](float x, float r, float) {
    float b = v.yAt(0.1f), h = v.height() * (0.04f + 0.03f * r);
    Color c = rgb(60, 62, 84);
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

}  // namespace place

// The level card's emblem.
void emblemGhost(Painter& p) {
  std::array<Vec2, 11> sheet{Vec2{-0.32f, 0.05f}, Vec2{-0.2f, 0.34f}, Vec2{0, 0.42f},    Vec2{0.2f, 0.34f},
                             Vec2{0.32f, 0.05f},  Vec2{0.36f, -0.42f}, Vec2{0.2f, -0.3f}, Vec2{0.08f, -0.44f},
                             Vec2{-0.06f, -0.3f}, Vec2{-0.2f, -0.44f}, Vec2{-0.36f, -0.3f}};
  p.polygonOutlined(sheet, Color{228, 236, 250, 235}, Color{90, 100, 140, 255}, 0.05f);
  p.ellipse({-0.12f, 0.08f}, {0.07f, 0.1f}, Color{30, 30, 60, 255});
  p.ellipse({0.12f, 0.08f}, {0.07f, 0.1f}, Color{30, 30, 60, 255});
  p.ellipse({0, -0.12f}, {0.08f, 0.06f}, Color{30, 30, 60, 255});
}

const bool registered = registerBossLook(2, {.draw = drawGhost,
                                              .emblem = emblemGhost,
                                              .backdrop = place::graveyard,
                                              .groundTop = rgb(60, 80, 60),
                                              .groundBody = rgb(42, 38, 52)});

}  // namespace

}  // namespace tt::look
