// The level-6 gorilla: its figure in every move it has, its level's place and its emblem.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/gorilla.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

constexpr float kPi = std::numbers::pi_v<float>;

// Level 6: the gorilla, a hunched silverback with huge arms.

struct ApePose {
  Vec2 hip{-0.9f, 1.7f};
  float torsoDeg = 55;  // from the hip towards the shoulders
  float fSh = -75, fEl = 5, bSh = -85, bEl = 5;
  float fHip = -70, fKnee = -40, bHip = -110, bKnee = -20;
  float headDeg = -10;
};

void drawGorilla(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  Tone fur = tone(rgb(58, 56, 64), in);
  Tone furFront = tone(rgb(74, 72, 82), in);
  Tone silver = tone(rgb(160, 160, 172), in);
  Tone face = tone(rgb(100, 84, 80), in);
  const float ol = 0.09f;
  ApePose g;
  float breathe = std::sin(t * 2) * 0.05f;
  g.hip.y += breathe;
  g.torsoDeg += std::sin(t * 2) * 1.5f;
  bool stomp = f.on("EchoStomp"), jump = f.on("Jump"), air = f.on("InJumpAttack"), run = f.on("Run");
  // Timed from the move's flag; a pose with no clock shows the middle of its wind-up.
  const float st = in.stateTime < 0 ? 0.08f : in.stateTime;
  auto mix = [](ApePose a, const ApePose& b, float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    a.hip = lerp(a.hip, b.hip, k);
    a.torsoDeg = lerp(a.torsoDeg, b.torsoDeg, k);
    a.fSh = lerp(a.fSh, b.fSh, k), a.fEl = lerp(a.fEl, b.fEl, k);
    a.bSh = lerp(a.bSh, b.bSh, k), a.bEl = lerp(a.bEl, b.bEl, k);
    a.fHip = lerp(a.fHip, b.fHip, k), a.fKnee = lerp(a.fKnee, b.fKnee, k);
    a.bHip = lerp(a.bHip, b.bHip, k), a.bKnee = lerp(a.bKnee, b.bKnee, k);
    a.headDeg = lerp(a.headDeg, b.headDeg, k);
    return a;
  };
  // The take-off's crouch: down on its haunches, arms swung back, deeper as it nears the spring.
  ApePose crouch;
  crouch.hip = {-0.9f, 1.0f};
  crouch.torsoDeg = 35;
  crouch.fSh = -150, crouch.bSh = -160, crouch.fEl = 10, crouch.bEl = 10;
  crouch.fHip = -20, crouch.fKnee = -130, crouch.bHip = -60, crouch.bKnee = -110;
  crouch.headDeg = 15;
  // In the air: arms flung up and legs tucked while it rises, reaching down for the ground as it falls.
  ApePose rising;
  rising.hip = {-0.7f, 1.6f};
  rising.torsoDeg = 70;
  rising.fSh = 95, rising.fEl = -20, rising.bSh = 110, rising.bEl = -25;
  rising.fHip = -10, rising.fKnee = -120, rising.bHip = -50, rising.bKnee = -110;
  rising.headDeg = 20;
  ApePose falling = rising;
  falling.torsoDeg = 60;
  falling.fSh = 30, falling.fEl = -10, falling.bSh = 150, falling.bEl = -10;
  falling.fHip = -75, falling.fKnee = -25, falling.bHip = -105, falling.bKnee = -20;
  falling.headDeg = -10;
  if (run) {
    // The knuckle gallop: head low and thrust forward, arms and legs swinging in opposition.
    float ph = t * kGorillaRunCycles * 2 * kPi;
    float c = std::sin(ph), s = std::cos(ph);
    g.hip.y = 1.7f + std::fabs(s) * 0.3f;
    g.torsoDeg = 32 + std::fabs(s) * 6;
    g.fSh = -55 + c * 45, g.bSh = -55 - c * 45;
    g.fEl = 10, g.bEl = 10;
    g.fHip = -95 - c * 35, g.bHip = -95 + c * 35;
    g.fKnee = -20, g.bKnee = -30;
    g.headDeg = 12;
  } else if (jump) {
    // Crouched for the take-off, then thrown up.
    const float rise = a.getFloat("Rise");
    if (st < 0.22f && rise <= 0.05f) g = mix(g, crouch, st / 0.18f);
    else g = rise >= 0 ? mix(falling, rising, rise * 2) : mix(rising, falling, -rise * 2);
  } else if (air) {
    // Over the hero: both fists locked together high over the head, to hammer down as it lands.
    g = falling;
    g.hip = {-0.5f, 1.6f};
    g.torsoDeg = 85;
    g.fSh = 105, g.fEl = -35, g.bSh = 112, g.bEl = -40;
    g.fHip = -40, g.fKnee = -80, g.bHip = -80, g.bKnee = -70;
    g.headDeg = 15;
  } else if (stomp) {
    // Up on its legs with both fists over its head, then down on the ground at the blow.
    ApePose raised;
    raised.hip = {-0.8f, 1.65f};
    raised.torsoDeg = 70;
    raised.fSh = 108, raised.fEl = -35, raised.bSh = 118, raised.bEl = -40;
    raised.fHip = -80, raised.fKnee = -20, raised.bHip = -105, raised.bKnee = -15;
    raised.headDeg = 25;
    ApePose slam;
    slam.hip = {-1.0f, 1.45f};
    slam.torsoDeg = 38;
    slam.fSh = -40, slam.fEl = -40, slam.bSh = -55, slam.bEl = -30;
    slam.fHip = -60, slam.fKnee = -50, slam.bHip = -115, slam.bKnee = -10;
    slam.headDeg = -20;
    g = st < 0.09f ? mix(g, raised, st / 0.06f) : mix(raised, slam, (st - 0.09f) / 0.05f);
    stomp = st >= 0.12f;  // the ground's crack shows from the blow on
  } else if (f.stun) {
    g.hip = {-0.7f, 0.75f};
    g.torsoDeg = 100;
    g.fSh = -95, g.fEl = 25, g.bSh = -100, g.bEl = 20;
    g.fHip = 0, g.fKnee = -70, g.bHip = 10, g.bKnee = -80;
    g.headDeg = -35;
  }

  p.push();
  if (f.dead)
    fallBack(p, 1.2f, 85);
  else if (a.getFloat("Rise") == 0)  // no shadow under its feet in the air: the ground is far below
    shadow(p, 2.8f);
  p.scale({1.2f, 1.2f});
  Vec2 up = dirDeg(g.torsoDeg);
  Vec2 shoulder = g.hip + up * 2.0f;
  Vec2 side = Vec2{-up.y, up.x};  // towards the back
  // Back limbs first, darker.
  LimbPose bLeg = solveLimb(g.hip + side * 0.2f, 0.85f, 0.8f, g.bHip, g.bKnee);
  drawLimb(p, bLeg, 0.32f, 0.28f, fur, fur, ol);
  p.ellipse(bLeg.end + Vec2{0.2f, 0}, {0.38f, 0.16f}, face.dark);
  LimbPose bArm = solveLimb(shoulder + side * 0.25f, 1.35f, 1.3f, g.bSh, g.bEl);
  drawLimb(p, bArm, 0.42f, 0.36f, fur, fur, ol);
  p.circleOutlined(bArm.end, 0.34f, face.dark, fur.line, ol);
  // Torso: a barrel with a silver saddle on the back.
  p.push();
  p.translate(g.hip);
  p.rotate(g.torsoDeg - 90);
  Vec2 torso[] = {{-0.85f, -0.3f}, {0.65f, -0.35f}, {1.0f, 0.8f}, {0.95f, 1.9f},
                  {0.3f, 2.55f},   {-0.7f, 2.4f},   {-1.2f, 1.4f}};
  drawShape(p, torso, fur, ol, 0.85f);
  Vec2 saddle[] = {{-1.15f, 1.3f}, {-0.7f, 2.35f}, {-0.1f, 2.45f}, {-0.5f, 1.4f}, {-0.9f, 0.2f}};
  drawShape(p, saddle, silver, ol * 0.7f);
  p.ellipse({0.55f, 1.3f}, {0.4f, 0.75f}, face.dark);  // chest
  p.pop();
  // Head, low in front of the shoulders.
  p.push();
  p.translate(shoulder + up * 0.3f + dirDeg(g.torsoDeg - 90) * 0.75f);
  p.rotate(g.headDeg);
  p.scale({1.15f, 1.15f});
  p.circleOutlined({0, 0}, 0.62f, fur.dark, fur.line, ol);
  p.ellipse({-0.1f, 0.45f}, {0.45f, 0.3f}, fur.dark);  // crest
  Vec2 muzzle[] = {{0.05f, 0.15f}, {0.72f, 0.1f}, {0.8f, -0.35f}, {0.5f, -0.55f}, {0.0f, -0.45f}};
  drawShape(p, muzzle, face, ol * 0.8f);
  p.line({0.1f, 0.25f}, {0.6f, 0.25f}, 0.12f, fur.line);  // brow
  Vec2 eye{0.42f, 0.12f};
  if (f.dead)
    deadEye(p, eye, 0.08f, fur.line);
  else if (f.stun)
    dizzyEye(p, eye, 0.1f, t, rgb(255, 230, 120));
  else
    p.circle(eye, 0.08f, rgb(230, 160, 40));
  if (stomp || air || run || jump) {
    p.ellipse({0.55f, -0.38f}, {0.18f, 0.12f}, rgb(120, 30, 30));
    Vec2 tusk[] = {{0.45f, -0.28f}, {0.55f, -0.28f}, {0.5f, -0.42f}};
    p.polygon(tusk, rgb(240, 240, 230));
  }
  p.pop();
  // Front limbs.
  LimbPose fLeg = solveLimb(g.hip - side * 0.15f, 0.85f, 0.8f, g.fHip, g.fKnee);
  drawLimb(p, fLeg, 0.34f, 0.3f, furFront, furFront, ol);
  p.ellipse(fLeg.end + Vec2{0.22f, 0}, {0.4f, 0.17f}, face.dark);
  LimbPose fArm = solveLimb(shoulder - side * 0.2f, 1.35f, 1.3f, g.fSh, g.fEl);
  drawLimb(p, fArm, 0.45f, 0.4f, furFront, furFront, ol);
  p.circleOutlined(fArm.end, 0.37f, face.dark, fur.line, ol);
  p.circle(fArm.end + Vec2{0.05f, 0.08f}, 0.22f, face.light);
  if (stomp) {
    for (int i = 0; i < 5; ++i) {
      Vec2 d = dirDeg(20.0f + 35.0f * static_cast<float>(i));
      Vec2 c{fArm.end.x + 0.1f, 0.05f};
      p.line(c + d * 0.6f, c + d * 1.1f, 0.1f, rgb(220, 200, 160, 200));
    }
  }
  p.pop();
}

}  // namespace

// The stomp's wave: a ridge of clods and soil heaved up over a running crack, dust trailing behind it.
void drawShockWave(Painter& p, float radius, float age, float time) {
  const float h = radius * 2.2f;
  const float grow = std::min(1.0f, age / 0.12f);
  // The crack it leaves, fading behind it.
  for (int i = 1; i <= 5; ++i) {
    const float x = -0.9f * static_cast<float>(i);
    const int alpha = std::max(0, 170 - 32 * i);
    p.line({x, 0.02f}, {x + 0.7f, 0.06f + 0.05f * std::sin(time * 7 + static_cast<float>(i))}, 0.1f,
           rgb(40, 28, 20, alpha));
  }
  // Dust thrown back off its top.
  for (int i = 0; i < 6; ++i) {
    const float k = static_cast<float>(i);
    const float drift = std::fmod(time * 2.3f + k * 0.37f, 1.0f);
    const Vec2 c{-0.4f - drift * 2.2f, h * (0.5f + 0.5f * drift) * grow};
    p.circle(c, radius * (0.45f + 0.6f * drift), rgb(150, 125, 95, static_cast<int>(120 * (1 - drift))));
  }
  // The ridge itself: dark earth under a lit crest, leaning forward.
  Vec2 ridge[] = {{-radius * 1.6f, 0}, {-radius * 0.9f, h * 0.55f * grow}, {-radius * 0.1f, h * grow},
                  {radius * 0.7f, h * 0.8f * grow}, {radius * 1.3f, 0}};
  p.polygonOutlined(ridge, rgb(96, 70, 46), rgb(40, 28, 20), 0.07f);
  Vec2 crest[] = {{-radius * 0.9f, h * 0.55f * grow}, {-radius * 0.1f, h * grow}, {radius * 0.7f, h * 0.8f * grow},
                  {radius * 0.2f, h * 0.62f * grow}};
  p.polygon(crest, rgb(132, 100, 66));
  // Clods tumbling over its front.
  for (int i = 0; i < 4; ++i) {
    const float k = static_cast<float>(i);
    const float ph = std::fmod(time * 3.1f + k * 0.25f, 1.0f);
    const Vec2 c{radius * (0.2f + 1.1f * ph), h * grow * (0.9f - 0.9f * ph * ph) + 0.1f};
    p.circleOutlined(c, radius * 0.22f, rgb(110, 80, 52), rgb(40, 28, 20), 0.04f);
  }
}

// Where its fists hit the ground: clods thrown up and out, a ring of dust spreading, a flash of the blow.
void drawStompBurst(Painter& p, float reach, float age) {
  const float k = std::clamp(age / 0.7f, 0.0f, 1.0f);
  const int fade = static_cast<int>(220 * (1 - k));
  if (age < 0.08f) p.ellipse({0, 0.2f}, {reach * 0.7f, 0.5f}, rgb(255, 240, 200, 200));
  // The dust ring, low and wide.
  p.ellipse({0, 0.3f + 0.4f * k}, {reach * (0.4f + 0.8f * k), 0.35f + 0.9f * k}, rgb(160, 135, 100, fade / 2));
  // Clods on their arcs, out to both sides.
  for (int i = 0; i < 8; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const float spread = 0.5f + 0.18f * static_cast<float>(i / 2);
    const float vx = side * reach * spread * 2.2f, vy = 7.0f + 1.6f * static_cast<float>(i % 3);
    const Vec2 c{vx * age, std::max(0.0f, vy * age - 18.0f * age * age)};
    p.circle(c, 0.16f + 0.04f * static_cast<float>(i % 3), rgb(96, 70, 46, fade));
  }
  // The crack under the blow.
  p.line({-reach * 0.5f, 0.03f}, {reach * 0.5f, 0.03f}, 0.12f, rgb(40, 28, 20, fade));
}

namespace {

// The level's place.
namespace place {
using namespace backdrop;

void jungle(Painter& p, const View& v, float t) {
  sky(p, v, rgb(190, 220, 160), rgb(90, 150, 110));
  ridge(p, v, 0.9f, 0.35f, 0.3f, 6, Profile::Hills, 1.0f, rgb(90, 140, 90));
  // Light shafts through the canopy, pinned to the view.
  for (int i = 0; i < 3; ++i) {
    float x = lerp(v.left, v.right, 0.2f + 0.3f * static_cast<float>(i));
    Vec2 beam[] = {{x, v.top}, {x + 3, v.top}, {x - 4, v.bottom}, {x - 9, v.bottom}};
    p.polygon(beam, rgb(255, 255, 200, static_cast<int>(30 + 15 * std::sin(t + static_cast<float>(i)))));
  }
  // Trunks with hanging vines.
  scatter(v, 0.6f, 6, 4, [&](float x, float r, float c) {
    float w = 0.6f + 0.6f * r;
    p.rect({x - w, v.bottom - 1}, {x + w, v.top + 1}, rgb(60, 70, 40));
    p.rect({x - w * 0.5f, v.bottom - 1}, {x, v.top + 1}, rgb(76, 88, 50));
    float sway = std::sin(t * 0.8f + c) * 0.4f;
    Vec2 vine[] = {
        {x + w, v.top}, {x + w + 1 + sway, v.yAt(0.75f)}, {x + w + 0.5f + sway * 1.5f, v.yAt(0.55f)}};
    p.polyline(vine, 0.15f, rgb(50, 100, 40));
  });
  ridge(p, v, 0.6f, 0.82f, 0.2f, 5, Profile::Hills, 3.0f, rgb(40, 90, 50));  // canopy top: filled down
  // Foreground leaves.
  scatter(v, 0.25f, 4, 3, [&](float x, float r, float c) {
    float s = v.height() * (0.06f + 0.04f * r);
    for (int i = 0; i < 3; ++i) {
      float ang = 40.0f + 50.0f * static_cast<float>(i) + std::sin(t + c) * 4;
      Vec2 d{std::cos(ang * kDegToRad), std::sin(ang * kDegToRad)};
      Vec2 b{x, v.bottom};
      Vec2 n{-d.y, d.x};
      Vec2 leaf[] = {b, b + d * s + n * (s * 0.3f), b + d * (s * 2), b + d * s - n * (s * 0.3f)};
      p.polygon(leaf, rgb(30, 80, 40));
    }
  });
}

}  // namespace place

// The level card's emblem.
void emblemGorilla(Painter& p) {
  Tone fur = makeTone({60, 56, 62, 255});
  drawBall(p, {0, 0}, 0.42f, fur, 0.05f);
  p.ellipse({0, -0.1f}, {0.26f, 0.22f}, Color{130, 110, 100, 255});
  p.rect({-0.3f, 0.08f}, {0.3f, 0.16f}, fur.line);
  p.circle({-0.12f, 0.02f}, 0.05f, Color{240, 220, 200, 255});
  p.circle({0.12f, 0.02f}, 0.05f, Color{240, 220, 200, 255});
  p.line({-0.1f, -0.22f}, {0.1f, -0.22f}, 0.04f, fur.line);
}

const bool registered = registerBossLook(6, {.draw = drawGorilla,
                                             .emblem = emblemGorilla,
                                             .backdrop = place::jungle,
                                             .groundTop = rgb(60, 130, 50),
                                             .groundBody = rgb(70, 52, 36)});

}  // namespace

}  // namespace tt::look
