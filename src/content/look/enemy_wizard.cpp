// The level-4 enemy wizard: a crimson sorcerer with a tall crooked hat, a white beard and a green-eyed staff,
// on the portrait's silhouette; and the missiles he casts that no other boss has (meteors, ice shards).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "content/look/effects.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/enemy_wizard.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

// The controller's timings, which the poses play out over.
constexpr float kFireBallRelease = 0.32f;
constexpr float kVolleyStart = 0.24f;
constexpr float kMeteorsFall = 0.6f;  // his cast, while the stones he called down fall
constexpr float kVolleyGap = 0.1f;
constexpr float kShieldShows = 0.1f;
// The shield's trigger in data/bosses.cfg: the bubble drawn is the one that turns blows aside.
constexpr float kShieldRadius = 2.8f;
constexpr Vec2 kShieldCentre{0, 2.6f};

constexpr Color kFire{255, 140, 40, 255};
constexpr Color kIce{160, 230, 255, 255};
constexpr Color kArcane{210, 120, 255, 255};
constexpr Color kGemRest{140, 255, 90, 255};

// A soft glowing orb: halo, body, hot core.
void orb(Painter& p, Vec2 c, float r, Color col, float time) {
  const float pulse = 1 + 0.08f * std::sin(time * 11);
  p.circle(c, r * 1.9f * pulse, withAlpha(col, 50));
  p.circle(c, r * 1.35f * pulse, withAlpha(col, 110));
  p.circle(c, r, col);
  p.circle(c, r * 0.5f, Color{255, 255, 255, 230});
}

// Colour washed toward grey (a dead robe).
Tone greyed(const Tone& t, float k) {
  auto g = [k](Color c) {
    const int v = (c.r + c.g + c.b) / 3;
    return mix(c, Color{static_cast<unsigned char>(v), static_cast<unsigned char>(v), static_cast<unsigned char>(v), c.a}, k);
  };
  return {g(t.light), g(t.dark), t.line};
}

// What the pose is made of: joint angles (absolute, y-up), lean and what glows where.
struct WizardPose {
  float lean = 0, headTilt = 0, hatTilt = 0;
  float frontShoulder = -70, frontElbow = 50, backShoulder = -110, backElbow = 20;
  float staffDeg = 88;
  Color gem = kGemRest;
  float gemGlow = 0.3f;   // 0 dull .. 1.2 blazing
  float handGlow = 0;     // the free hand's spell light
  Color handColor = kIce;
  float crouch = 0;       // the knees under the robe bend: the hip drops
};

float lerpAngle(float a, float b, float t) { return a + (b - a) * t; }

WizardPose blendPose(const WizardPose& a, const WizardPose& b, float t) {
  WizardPose r = t < 0.5f ? a : b;
  r.lean = lerp(a.lean, b.lean, t);
  r.headTilt = lerp(a.headTilt, b.headTilt, t);
  r.hatTilt = lerp(a.hatTilt, b.hatTilt, t);
  r.frontShoulder = lerpAngle(a.frontShoulder, b.frontShoulder, t);
  r.frontElbow = lerpAngle(a.frontElbow, b.frontElbow, t);
  r.backShoulder = lerpAngle(a.backShoulder, b.backShoulder, t);
  r.backElbow = lerpAngle(a.backElbow, b.backElbow, t);
  r.staffDeg = lerpAngle(a.staffDeg, b.staffDeg, t);
  r.gemGlow = lerp(a.gemGlow, b.gemGlow, t);
  r.handGlow = lerp(a.handGlow, b.handGlow, t);
  r.crouch = lerp(a.crouch, b.crouch, t);
  r.gem = mix(a.gem, b.gem, t);
  r.handColor = mix(a.handColor, b.handColor, t);
  return r;
}

void drawStaff(Painter& p, Vec2 hand, float deg, Color gem, float gemGlow, float time, const PoseInput& in) {
  const Vec2 d = dirDeg(deg);
  const Vec2 butt = hand - d * 1.1f, tip = hand + d * 1.6f;
  const Tone wood = flashed(makeTone(rgb(80, 55, 40)), in.hitFlash);
  drawBone(p, butt, tip, 0.08f, wood, 0.05f);
  // A claw holding the gem.
  const Vec2 n{-d.y, d.x};
  p.line(tip, tip + d * 0.35f + n * 0.2f, 0.07f, wood.line);
  p.line(tip, tip + d * 0.35f - n * 0.2f, 0.07f, wood.line);
  const Vec2 g = tip + d * 0.3f;
  if (gemGlow > 0) orb(p, g, 0.2f + 0.12f * gemGlow, gem, time);
  else p.circleOutlined(g, 0.17f, gem, shade(gem, 0.4f), 0.04f);
}

// The bubble of the magic shield: it swells out of the staff over its first tenth of a second, then
// stands round him with slow runes and a rim that shimmers.
void drawShieldBubble(Painter& p, float since, float time) {
  const float grow = smoothstep01(since / kShieldShows);
  const float r = kShieldRadius * (0.25f + 0.75f * grow);
  const Vec2 c = kShieldCentre;
  const float shimmer = 0.5f + 0.5f * std::sin(time * 6);
  p.circle(c, r, withAlpha(kArcane, alphaOf(0.16f + 0.06f * shimmer)));
  p.circle(c, r * 0.82f, withAlpha(Color{250, 220, 255, 255}, alphaOf(0.07f)));
  p.arc(c, r, 0, 360, 0.12f, withAlpha(Color{240, 200, 255, 255}, alphaOf(0.55f + 0.35f * shimmer)));
  p.arc(c, r * 0.93f, time * 40, time * 40 + 250, 0.05f, withAlpha(kArcane, alphaOf(0.5f)));
  if (since < kShieldShows) return;
  // Runes riding round the rim.
  for (int i = 0; i < 6; ++i) {
    const float a = time * 35 + 60.0f * static_cast<float>(i);
    const Vec2 at = c + dirDeg(a) * (r * 0.93f);
    const Vec2 t = dirDeg(a + 90) * 0.18f, o = dirDeg(a) * 0.12f;
    const Color rune = withAlpha(Color{255, 235, 255, 255}, alphaOf(0.75f));
    p.line(at - t, at + t, 0.05f, rune);
    p.line(at + t * 0.3f - o, at + t * 0.3f + o, 0.05f, rune);
  }
  // A highlight, as on glass.
  p.arc(c + Vec2{-0.4f, 0.5f}, r * 0.7f, 110, 160, 0.1f, Color{255, 255, 255, alphaOf(0.45f)});
}

}  // namespace

void drawEnemyWizard(Painter& p, const AnimState& a, const PoseInput& in) {
  const bool dead = a.getBool("Dead");
  const bool stun = !dead && a.getBool("Disabled");
  auto on = [&](const char* flag) { return !dead && !stun && a.getBool(flag); };
  const bool fire = on("Attack"), sky = on("Meteorit"), ice = on("IceVolley"), shield = on("Shield");
  const float t = in.time;
  // How far into its move he is; unknown (a portrait), each move is shown well under way.
  const float since = in.stateTime >= 0 ? in.stateTime : 0.3f;

  Tone robe = flashed(makeTone(rgb(150, 28, 42)), in.hitFlash);
  const Tone mantle = flashed(makeTone(rgb(42, 34, 48)), in.hitFlash);
  const Tone skin = flashed(makeTone(rgb(196, 184, 170)), in.hitFlash);
  const Tone beard = flashed(makeTone(rgb(210, 210, 215)), in.hitFlash);
  const Tone gold = flashed(makeTone(rgb(222, 178, 70)), in.hitFlash);
  if (dead) robe = greyed(robe, 0.35f);
  const float ol = 0.07f;

  // The pose: rest, and each move's wind-up and release played out over its own time.
  WizardPose rest;
  rest.gemGlow = 0.3f + 0.1f * std::sin(t * 2.4f);
  WizardPose pose = rest;
  Vec2 fireAt{};  // where a fireball gathers, in the figure's space (none while zero)
  float fireSize = 0;
  if (fire) {
    // The staff swings back over the shoulder while the flame gathers on its gem, then comes down
    // forward as the bolt leaves.
    WizardPose back = rest;
    back.lean = 6, back.frontShoulder = 110, back.frontElbow = 30, back.staffDeg = 125;
    back.backShoulder = -150, back.backElbow = 30, back.gem = kFire, back.gemGlow = 1.1f, back.headTilt = 8;
    WizardPose thrust = back;
    thrust.lean = -12, thrust.frontShoulder = 5, thrust.frontElbow = 0, thrust.staffDeg = 8, thrust.headTilt = -6;
    const float k = since / kFireBallRelease;
    pose = k < 0.7f ? blendPose(rest, back, smoothstep01(k / 0.35f)) : blendPose(back, thrust, smoothstep01((k - 0.7f) / 0.3f));
    fireSize = 0.2f + 0.45f * std::min(1.0f, k);
  }
  if (sky) {
    // Both arms to the sky, the staff's gem blazing: what he calls down is already falling.
    WizardPose up = rest;
    up.lean = 8, up.headTilt = 22, up.hatTilt = -10;
    up.frontShoulder = 70, up.frontElbow = 8, up.staffDeg = 82, up.backShoulder = 115, up.backElbow = -12;
    up.gem = rgb(255, 110, 40), up.gemGlow = 1.2f, up.handGlow = 0.8f, up.handColor = kFire;
    pose = blendPose(rest, up, smoothstep01(since / 0.12f));
  }
  if (ice) {
    // The free hand draws back, then thrusts forward; it flares at every shard.
    WizardPose draw = rest;
    draw.backShoulder = -170, draw.backElbow = 60, draw.lean = 5, draw.handGlow = 0.6f, draw.handColor = kIce;
    draw.frontShoulder = -40, draw.frontElbow = 40, draw.staffDeg = 70, draw.gem = kIce, draw.gemGlow = 0.8f;
    WizardPose thrust = draw;
    thrust.backShoulder = 2, thrust.backElbow = 0, thrust.lean = -10, thrust.crouch = 0.12f;
    if (since < kVolleyStart) {
      pose = blendPose(rest, draw, smoothstep01(since / kVolleyStart));
    } else {
      pose = blendPose(draw, thrust, smoothstep01((since - kVolleyStart) / 0.08f));
      const float beat = std::fmod(since - kVolleyStart, kVolleyGap) / kVolleyGap;
      pose.handGlow = 0.7f + 0.6f * (1 - beat);
    }
  }
  if (shield) {
    // The staff held crosswise above him, both hands on it.
    WizardPose hold = rest;
    hold.frontShoulder = 40, hold.frontElbow = 70, hold.backShoulder = 140, hold.backElbow = -60;
    hold.staffDeg = 175, hold.gem = kArcane, hold.gemGlow = 1, hold.headTilt = 10, hold.crouch = 0.15f;
    pose = blendPose(rest, hold, smoothstep01(since / 0.1f));
  }
  if (stun) {
    pose.lean = -24, pose.headTilt = -25, pose.hatTilt = 25;
    pose.frontShoulder = -95, pose.frontElbow = 10, pose.backShoulder = -100, pose.backElbow = 5;
    pose.staffDeg = -60, pose.gemGlow = 0, pose.gem = rgb(90, 120, 80), pose.crouch = 0.3f;
  }
  if (dead) {
    pose.lean = 0, pose.headTilt = 0, pose.hatTilt = 0;
    pose.frontShoulder = -85, pose.frontElbow = 0, pose.backShoulder = -95, pose.backElbow = 0;
    pose.staffDeg = 92, pose.gemGlow = 0, pose.gem = rgb(70, 80, 70);
  }

  p.push();
  if (dead) {
    // On his back, the feet where he stood.
    p.translate({0.2f, 0.55f});
    p.rotate(88);
  } else {
    p.ellipse({0.1f, 0.03f}, {1.3f, 0.16f}, Color{0, 0, 0, 60});
  }
  const float breathe = dead ? 0.0f : std::sin(t * 2) * 0.04f;
  const Vec2 hip{0, 1.9f + breathe - pose.crouch};

  // The robe from the waist to the ground; it hides the legs and sways a little.
  const float sway = dead ? 0.0f : std::sin(t * 1.7f) * 0.06f;
  Vec2 skirt[] = {{-0.55f, hip.y + 0.1f}, {0.55f, hip.y + 0.1f}, {0.95f + sway, 0.05f},
                  {0.4f, -0.02f},         {-0.3f, 0.02f},        {-1.05f + sway, 0.05f}};
  drawShape(p, skirt, robe, ol);
  p.line({-0.05f, hip.y}, {0.05f + sway, 0.1f}, 0.12f, gold.dark);
  p.capsuleOutlined({0.35f, 0.08f}, {0.85f, 0.06f}, 0.1f, mantle.dark, mantle.line, 0.05f);

  p.push();
  p.translate(hip);
  p.rotate(pose.lean);
  const Vec2 shoulder{0.05f, 1.2f};
  // The free arm behind.
  const LimbPose back = solveLimb(shoulder + Vec2{-0.12f, 0}, 0.62f, 0.56f, pose.backShoulder, pose.backElbow);
  drawLimb(p, back, 0.15f, 0.13f, mantle, mantle, ol);
  p.circleOutlined(back.end, 0.12f, skin.light, skin.line, 0.04f);
  if (pose.handGlow > 0) orb(p, back.end + dirDeg(pose.backShoulder) * 0.15f, 0.12f + 0.1f * pose.handGlow, pose.handColor, t);
  // Torso: a mantle over the robe with a gold clasp; the cape trails behind.
  Vec2 torso[] = {{-0.5f, 0.05f}, {0.5f, 0.05f}, {0.45f, 1.3f}, {0.1f, 1.5f}, {-0.35f, 1.45f}, {-0.6f, 1.1f}};
  drawShape(p, torso, robe, ol);
  const float flap = dead ? 0.0f : std::sin(t * 2.3f) * 0.08f + (shield || sky ? -0.15f : 0.0f);
  Vec2 cape[] = {{-0.55f, 1.45f}, {-0.2f, 1.5f}, {-0.5f, 0.2f}, {-0.95f + flap, -0.3f}, {-0.9f + flap, 0.7f}};
  drawShape(p, cape, mantle, ol);
  p.line({-0.45f, 0.1f}, {0.45f, 0.1f}, 0.1f, gold.light);
  p.circleOutlined({0.15f, 1.3f}, 0.1f, gold.light, gold.line, 0.03f);
  // Head with beard and hat.
  p.push();
  p.translate({0.1f, 1.72f});
  p.rotate(pose.headTilt);
  p.circleOutlined({0, 0}, 0.34f, skin.dark, skin.line, ol);
  p.circle({0.05f, 0.05f}, 0.24f, skin.light);
  Vec2 bd[] = {{-0.1f, -0.05f}, {0.36f, -0.08f}, {0.3f, -0.5f}, {0.1f, -0.95f}, {-0.05f, -0.45f}};
  drawShape(p, bd, beard, ol * 0.8f);
  const Vec2 eye{0.2f, 0.08f};
  if (dead) {
    p.line(eye + Vec2{-0.07f, -0.07f}, eye + Vec2{0.07f, 0.07f}, 0.03f, skin.line);
    p.line(eye + Vec2{-0.07f, 0.07f}, eye + Vec2{0.07f, -0.07f}, 0.03f, skin.line);
  } else if (stun) {
    const float s = t * 300;
    p.arc(eye, 0.08f, s, s + 270, 0.025f, skin.line);
  } else {
    // The eyes burn with whatever he is casting.
    const bool casting = fire || sky || ice || shield;
    p.circle(eye, 0.06f, casting ? mix(pose.gem, Color{255, 255, 255, 255}, 0.4f) : rgb(30, 10, 10));
  }
  p.rotate(pose.hatTilt);
  Vec2 brim[] = {{-0.6f, 0.18f}, {0.62f, 0.22f}, {0.55f, 0.34f}, {-0.55f, 0.32f}};
  drawShape(p, brim, mantle, ol);
  const float droop = dead ? 0.0f : std::sin(t * 1.9f) * 0.05f;
  Vec2 hat[] = {{-0.35f, 0.3f}, {0.38f, 0.32f}, {0.2f, 0.9f}, {-0.1f, 1.35f}, {-0.55f + droop, 1.55f}, {-0.3f, 1.1f}};
  drawShape(p, hat, mantle, ol);
  p.line({-0.33f, 0.38f}, {0.36f, 0.4f}, 0.08f, robe.light);
  p.pop();
  // Front arm with the staff; a fireball grows on its gem during the cast.
  const LimbPose front = solveLimb(shoulder + Vec2{0.12f, 0}, 0.62f, 0.56f, pose.frontShoulder, pose.frontElbow);
  drawStaff(p, front.end, pose.staffDeg, pose.gem, pose.gemGlow, t, in);
  if (fireSize > 0) {
    fireAt = front.end + dirDeg(pose.staffDeg) * 2.0f;
    p.push();
    p.translate(fireAt);
    p.rotate(pose.staffDeg + 180);  // the flames stream back along the staff
    drawFireball(p, fireSize, t);
    p.pop();
  }
  drawLimb(p, front, 0.15f, 0.13f, robe, robe, ol);
  p.circleOutlined(front.end, 0.12f, skin.light, skin.line, 0.04f);
  if (sky) {
    // A ring of fire turning over the gem.
    const Vec2 g = front.end + dirDeg(pose.staffDeg) * 1.9f;
    p.arc(g, 0.55f + 0.1f * std::sin(t * 9), t * 400, t * 400 + 220, 0.09f, withAlpha(kFire, 210));
    p.arc(g, 0.35f, -t * 500, -t * 500 + 180, 0.07f, Color{255, 220, 120, 220});
  }
  p.pop();
  p.pop();

  if (stun) drawStunStars(p, {0.1f, 4.7f}, t);
  if (shield) drawShieldBubble(p, since, t);
  // Each cast is told before it lets go: the alert over his hat closes in, in the spell's colour.
  const Vec2 overHat{0.0f, 5.9f};
  if (in.warn && fire && since < kFireBallRelease) drawWindUpAlert(p, overHat, since / kFireBallRelease, kFire, t);
  if (in.warn && sky && since < kMeteorsFall) drawWindUpAlert(p, overHat, since / kMeteorsFall, rgb(255, 110, 40), t);
  if (in.warn && ice && since < kVolleyStart) drawWindUpAlert(p, overHat, since / kVolleyStart, kIce, t);
}

void drawIceShard(Painter& p, float radius, float age) {
  // A long icicle point first, a frosty glint that flickers as it spins through the air.
  const float r = radius * 1.2f;
  std::array<Vec2, 6> pts{Vec2{r * 2.2f, 0},       Vec2{r * 0.4f, r * 0.55f},  Vec2{-r * 1.3f, r * 0.35f},
                          Vec2{-r * 1.6f, 0},      Vec2{-r * 1.3f, -r * 0.35f}, Vec2{r * 0.4f, -r * 0.55f}};
  // A trail of cold mist behind.
  p.capsule({-r * 3.2f, 0}, {-r * 1.2f, 0}, r * 0.45f, Color{200, 240, 255, 70});
  p.polygonOutlined(pts, Color{150, 215, 245, 235}, Color{40, 90, 140, 255}, r * 0.14f);
  p.line({-r * 1.1f, r * 0.1f}, {r * 1.6f, r * 0.05f}, r * 0.18f, Color{235, 250, 255, 230});
  const float glint = 0.5f + 0.5f * std::sin(age * 37);
  p.circle({r * 0.9f, r * 0.15f}, r * (0.12f + 0.1f * glint), Color{255, 255, 255, 240});
}

void drawMeteor(Painter& p, float radius, float age, Vec2 heading) {
  const float len = heading.length();
  const Vec2 d = len > 1e-4f ? heading * (1.0f / len) : Vec2{1, 0};
  const Vec2 n{-d.y, d.x};
  const float r = radius;
  const float f = std::sin(age * 29) * 0.5f + std::sin(age * 13 + 1) * 0.5f;
  // The fire streams behind, widest at the rock.
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i);
    const float tail = r * (4.2f - 1.0f * k) * (1 + 0.1f * f);
    const float w = r * (1.15f - 0.25f * k);
    const Vec2 wob = n * (r * 0.2f * std::sin(age * 17 + k * 2));
    std::array<Vec2, 5> flame{d * (r * 0.4f) + n * w, -d * (tail * 0.45f) + n * (w * 0.75f) + wob, -d * tail + wob,
                              -d * (tail * 0.45f) - n * (w * 0.75f) + wob, d * (r * 0.4f) - n * w};
    const Color c = i == 0 ? Color{190, 40, 20, 160} : i == 1 ? Color{250, 110, 30, 200} : Color{255, 200, 70, 220};
    p.polygon(flame, c);
  }
  // The rock itself, dark and glowing along its cracks.
  std::array<Vec2, 8> rock;
  for (std::size_t i = 0; i < rock.size(); ++i) {
    const float bump = 0.85f + 0.15f * std::sin(static_cast<float>(i) * 2.7f);
    rock[i] = dirDeg(age * 200 + 45.0f * static_cast<float>(i)) * (r * bump);
  }
  p.polygonOutlined(rock, Color{70, 46, 40, 255}, Color{30, 18, 16, 255}, r * 0.12f);
  p.line(rock[1] * 0.6f, rock[5] * 0.5f, r * 0.12f, Color{255, 150, 50, 230});
  p.line(rock[3] * 0.5f, rock[6] * 0.4f, r * 0.1f, Color{255, 190, 80, 220});
  p.circle(d * (r * 0.55f), r * 0.35f, Color{255, 230, 150, 200});
}

void drawIceShatter(Painter& p, float age) {
  if (age < 0 || age >= kIceShatterLife) return;
  const float life = age / kIceShatterLife;
  const float fade = 1 - smoothstep01((life - 0.4f) / 0.6f);
  // A frost flash, then splinters that fly out, fall and melt away.
  p.circle({0, 0}, 0.25f + 0.55f * life, Color{220, 245, 255, alphaOf(0.5f * (1 - life))});
  for (int i = 0; i < 8; ++i) {
    const float k = static_cast<float>(i);
    const float ang = k * 45 + 17 * std::sin(k * 3.1f);
    const float speed = 3.0f + 1.5f * std::sin(k * 1.7f + 1);
    const Vec2 at = dirDeg(ang) * (speed * age) + Vec2{0, -7.0f * age * age};
    const Vec2 dir = dirDeg(ang + age * 500);
    const float s = 0.1f + 0.05f * std::sin(k * 2.3f);
    std::array<Vec2, 3> splinter{at + dir * (s * 1.8f), at + Vec2{-dir.y, dir.x} * (s * 0.5f),
                                 at - Vec2{-dir.y, dir.x} * (s * 0.5f)};
    p.polygon(splinter, Color{190, 235, 255, alphaOf(fade)});
  }
}

namespace {

// The level's place.
namespace place {
using namespace backdrop;

// The enemy wizard's hall at the top of his tower: night through tall windows, shelves of books along
// the far wall, pillars hung with his banners, candle rings swaying from the vault, runes adrift.
void towerHall(Painter& p, const View& v, float t) {
  sky(p, v, rgb(50, 30, 70), rgb(20, 14, 34));
  // Tall arched windows onto a starry night, far back; one holds the moon.
  scatter(v, 0.85f, 12, 6, [&](float x, float r, float c) {
    float b = v.yAt(0.3f), h = v.height() * 0.45f, w = h * 0.22f;
    p.rect({x - w - 0.4f, b - 0.4f}, {x + w + 0.4f, b + h}, rgb(70, 56, 90));
    p.gradientRect({x - w, b}, {x + w, b + h - w}, rgb(60, 70, 140), rgb(20, 24, 70));
    disc(p, {x, b + h - w}, w, rgb(20, 24, 70));
    for (int i = 0; i < 3; ++i) {
      float fi = static_cast<float>(i);
      float tw = 0.5f + 0.5f * std::sin(t * (1.3f + fi * 0.4f) + c + fi);
      speck(p, {x + w * (hash(c * 7 + fi) * 1.6f - 0.8f), b + h * (0.35f + 0.5f * hash(c * 3 + fi))}, 0.06f,
            rgb(230, 230, 255, static_cast<int>(110 + 120 * tw)));
    }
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
    const float cx = x + 4.5f * v.height() / 24.0f;
    const float sway = std::sin(t * 0.8f + c) * 0.15f;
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
    float x = lerp(v.left, v.right, std::fmod(hash(fi) + t * 0.01f * (1 + fi * 0.1f), 1.0f));
    float y = v.yAt(0.35f + 0.45f * hash(fi + 20)) + std::sin(t + fi) * 0.5f;
    float a = 0.5f + 0.5f * std::sin(t * 2 + fi * 1.3f);
    Color c = rgb(180, 140, 255, static_cast<int>(60 + 120 * a));
    float s = 0.4f;
    float ang = t * 0.7f + fi;
    Vec2 d0{std::cos(ang) * s, std::sin(ang) * s}, d1{-d0.y, d0.x};
    Vec2 rune[] = {Vec2{x, y} + d0, Vec2{x, y} + d1, Vec2{x, y} - d0, Vec2{x, y} - d1};
    p.polyline(rune, 0.07f, c, true);
    speck(p, {x, y}, 0.08f, c);
  }
  // Floor tiles rising into the foreground gloom.
  p.gradientRect({v.left - 1, v.bottom - 1}, {v.right + 1, v.yAt(0.15f)}, rgb(26, 18, 36), rgb(40, 30, 56, 0));
}

}  // namespace place

// The level card's emblem.
void emblemHat(Painter& p) {
  Tone hat = makeTone({150, 40, 60, 255});
  std::array<Vec2, 5> cone{Vec2{-0.26f, -0.12f}, Vec2{0.28f, -0.12f}, Vec2{0.08f, 0.3f}, Vec2{0.3f, 0.46f},
                           Vec2{-0.06f, 0.3f}};
  drawShape(p, cone, hat, 0.05f);
  p.capsuleOutlined({-0.46f, -0.18f}, {0.46f, -0.18f}, 0.07f, hat.dark, hat.line, 0.04f);
  p.ellipse({0, -0.36f}, {0.26f, 0.12f}, Color{20, 16, 30, 255});
  p.circle({-0.1f, -0.34f}, 0.04f, Color{255, 220, 80, 255});
  p.circle({0.1f, -0.34f}, 0.04f, Color{255, 220, 80, 255});
}

const bool registered = registerBossLook(4, {.draw = drawEnemyWizard,
                                              .emblem = emblemHat,
                                              .backdrop = place::towerHall,
                                              .groundTop = rgb(110, 90, 130),
                                              .groundBody = rgb(60, 46, 76)});

}  // namespace

}  // namespace tt::look
