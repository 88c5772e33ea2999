// The level-1 golem: a hunched heap of stone with glowing cracks, on the shared rig with its own proportions.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/look/effects.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/golem.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLine = 0.09f;
constexpr float kSwingLength = 0.55f;  // the controller's swing
constexpr float kThrowRelease = 0.18f;  // the stone leaves the hand
constexpr float kThrowWindUp = 0.1f;    // the arm is back over the shoulder
constexpr float kSlamLands = 0.45f;     // the fists meet the ground
constexpr Vec2 kSlamSpot{2.1f, 0.05f};  // where, in front of it
constexpr Color kSlamHot{255, 120, 40, 255};

HumanoidDims golemDims() {
  HumanoidDims d;
  d.thigh = 0.85f, d.shin = 0.8f;
  d.torso = 2.35f, d.shoulderAt = 0.8f;
  d.neck = 0.0f, d.headR = 0.5f;
  d.upperArm = 1.15f, d.foreArm = 1.1f;
  d.footR = 0.3f;
  d.hipSpread = 0.25f;
  return d;
}

struct GolemLook {
  Tone rock, rockBack, moss;
  Color glow;
};

GolemLook golemLook(float flash, float glowLevel) {
  GolemLook g{makeTone({138, 128, 116, 255}), makeTone({104, 96, 88, 255}), makeTone({104, 132, 72, 255}),
              Color{90, 240, 220, 255}};
  g.glow = mix(Color{40, 70, 70, 255}, g.glow, glowLevel);
  if (flash > 0) {
    g.rock = flashed(g.rock, flash), g.rockBack = flashed(g.rockBack, flash), g.moss = flashed(g.moss, flash);
    g.glow = mix(g.glow, Color{255, 255, 255, 255}, flash);
  }
  return g;
}

// A lumpy boulder of radius r centred at c; seed varies the outline.
void boulder(Painter& p, Vec2 c, float r, float seed, const Tone& t, float line) {
  std::array<Vec2, 8> pts;
  for (int i = 0; i < 8; ++i) {
    float k = static_cast<float>(i);
    float bump = 0.86f + 0.14f * std::sin(seed * 3.7f + k * 2.3f);
    pts[static_cast<std::size_t>(i)] = c + dirDeg(seed * 40 + k * 45) * (r * bump);
  }
  drawShape(p, pts, t, line, 0.7f);
}

// A limb of stacked rocks: a thick outlined bone with a boulder at the joint.
void rockLimb(Painter& p, const LimbPose& l, float r0, float r1, const Tone& t, float seed) {
  drawBone(p, l.root, l.joint, r0, t, kLine);
  drawBone(p, l.joint, l.end, r1, t, kLine);
  boulder(p, l.joint, r0 * 1.1f, seed, t, kLine);
}

enum class GolemBody { Idle, Run, Back, Slam, Throw, Stun, Dead };

GolemBody golemBodyOf(const AnimState& a) {
  if (a.getBool("Dead")) return GolemBody::Dead;
  if (a.getBool("Disabled")) return GolemBody::Stun;
  if (a.getBool("Attack")) return GolemBody::Slam;
  if (a.getBool("Spell") || a.getBool("Throw")) return GolemBody::Throw;
  if (a.getBool("Run")) return std::fabs(a.getFloat("RunType")) > 0.5f ? GolemBody::Back : GolemBody::Run;
  return GolemBody::Idle;
}

void drawRubbleHeap(Painter& p, const GolemLook& L, float time) {
  static constexpr std::array<std::array<float, 3>, 11> kRocks{{{-1.9f, 0.4f, 0.45f},
                                                              {-1.1f, 0.5f, 0.6f},
                                                              {-0.1f, 0.6f, 0.7f},
                                                              {0.9f, 0.5f, 0.6f},
                                                              {1.8f, 0.35f, 0.42f},
                                                              {2.5f, 0.22f, 0.26f},
                                                              {-0.7f, 1.15f, 0.55f},
                                                              {0.5f, 1.15f, 0.55f},
                                                              {-2.6f, 0.2f, 0.24f},
                                                              {-0.05f, 1.7f, 0.42f},
                                                              {1.4f, 0.95f, 0.36f}}};
  for (std::size_t i = 0; i < kRocks.size(); ++i) {
    const auto& r = kRocks[i];
    boulder(p, {r[0], r[1]}, r[2], static_cast<float>(i) * 1.3f, i % 3 == 0 ? L.rockBack : L.rock, kLine);
  }
  // The head lies on top, its eyes burnt out but for a dying ember.
  boulder(p, {0.55f, 1.85f}, 0.45f, 4.0f, L.rock, kLine);
  float ember = 0.25f + 0.1f * std::sin(time * 2);
  Color eye = mix(Color{30, 34, 34, 255}, L.glow, ember);
  p.rect({0.66f, 1.86f}, {0.86f, 1.94f}, eye);
  p.line({-0.9f, 0.75f}, {0.2f, 0.45f}, 0.06f, mix(Color{40, 40, 40, 255}, L.glow, 0.2f));
  p.ellipse({0, 0.04f}, {3.0f, 0.12f}, Color{0, 0, 0, 60});
}

}  // namespace

void drawGolem(Painter& p, const AnimState& a, const PoseInput& in) {
  static const HumanoidDims kDims = golemDims();
  const GolemBody b = golemBodyOf(a);
  const float t = in.time;
  float glowLevel = 0.85f + 0.15f * std::sin(t * 3);
  if (b == GolemBody::Stun) glowLevel = 0.3f + 0.25f * std::fabs(std::sin(t * 9));
  GolemLook L = golemLook(in.hitFlash, glowLevel);
  // The swing is told before it lands: the cracks run hot while the fists go up, a mark glows where they
  // will come down, and the alert over its head closes in.
  float slamWarn = -1;
  if (b == GolemBody::Slam && in.warn) {
    const float st = in.stateTime >= 0 ? in.stateTime : 0.2f;
    if (st < kSlamLands) slamWarn = st / kSlamLands;
  }
  if (slamWarn >= 0) L.glow = mix(L.glow, kSlamHot, smoothstep01(slamWarn * 1.5f));
  if (b == GolemBody::Dead) {
    drawRubbleHeap(p, L, t);
    return;
  }

  HumanoidPose q;
  q.hip = {0, 1.95f};
  q.torsoDeg = 80, q.headDeg = -6;
  q.frontHip = -80, q.frontKnee = -12, q.backHip = -102, q.backKnee = -6;
  q.frontShoulder = -78, q.frontElbow = 8, q.backShoulder = -96, q.backElbow = 10;
  float slamAt = -1;  // when the fists meet the ground, for the dust
  bool stoneInHand = false;
  switch (b) {
    case GolemBody::Idle: {
      float br = std::sin(t * 1.6f);
      q.torsoDeg += 1.5f * br;
      q.frontShoulder += 3 * br, q.backShoulder -= 2 * br;
      break;
    }
    case GolemBody::Run:
    case GolemBody::Back: {
      bool back = b == GolemBody::Back;
      float ph = t * 2 * kPi * kGolemRunCycles * (back ? -1.0f : 1.0f);
      float s = std::sin(ph), c = std::cos(ph);
      float dir = back ? -1.0f : 1.0f;
      q.torsoDeg = back ? 96 : 72;
      q.frontHip = -90 + 28 * s, q.backHip = -90 - 28 * s;
      q.frontKnee = -(10 + 45 * std::max(0.0f, c * dir));
      q.backKnee = -(10 + 45 * std::max(0.0f, -c * dir));
      q.frontShoulder = -70 - 22 * s, q.frontElbow = 20;
      q.backShoulder = -100 + 22 * s, q.backElbow = 20;
      break;
    }
    case GolemBody::Slam: {
      float st = in.stateTime >= 0 ? in.stateTime : std::fmod(t, kSwingLength + 0.35f);
      // Raise both fists over the head, then bring them down together in front.
      float raise = smoothstep01(st / 0.3f);
      float down = smoothstep01((st - 0.3f) / 0.15f);
      float sh = lerp(lerp(-80.0f, 118.0f, raise), -28.0f, down);
      float el = lerp(lerp(10.0f, 30.0f, raise), -14.0f, down);
      q.frontShoulder = sh, q.frontElbow = el;
      q.backShoulder = sh + 6, q.backElbow = el;
      q.torsoDeg = lerp(lerp(80.0f, 98.0f, raise), 58.0f, down);
      q.frontHip = lerp(-80.0f, -58.0f, down), q.frontKnee = lerp(-12.0f, -40.0f, down);
      q.backHip = lerp(-102.0f, -116.0f, down);
      if (st >= kSlamLands) slamAt = st - kSlamLands;
      break;
    }
    case GolemBody::Throw: {
      // Without the time in the throw, hold the wind-up so the stone is seen.
      // The arm swings down and forward so that the stone leaves the hand low in front, where it appears.
      float st = in.stateTime >= 0 ? in.stateTime : kThrowRelease * 0.5f;
      float wind = smoothstep01(st / kThrowWindUp);
      float fling = smoothstep01((st - kThrowWindUp) / (kThrowRelease - kThrowWindUp));
      q.frontShoulder = lerp(lerp(-78.0f, 150.0f, wind), -48.0f, fling);
      q.frontElbow = lerp(lerp(8.0f, 30.0f, wind), 0.0f, fling);
      q.torsoDeg = lerp(lerp(80.0f, 96.0f, wind), 62.0f, fling);
      q.backShoulder = lerp(-96.0f, -40.0f, wind), q.backElbow = 30;
      q.frontHip = lerp(-80.0f, -60.0f, fling);
      stoneInHand = st < kThrowRelease;
      break;
    }
    case GolemBody::Stun: {
      float sw = std::sin(t * 2.2f);
      q.torsoDeg = 62 + 4 * sw, q.headDeg = -30;
      q.frontShoulder = -92 + 3 * sw, q.frontElbow = 2, q.backShoulder = -98, q.backElbow = 2;
      q.frontKnee = -30, q.backKnee = -24;
      break;
    }
    case GolemBody::Dead:
      break;
  }
  HumanoidJoints j = solveHumanoid(kDims, q);
  plantOnGround(j, kDims);

  p.ellipse({0.1f, 0.04f}, {1.8f, 0.14f}, Color{0, 0, 0, 60});
  if (slamWarn >= 0) {
    const float a = smoothstep01(slamWarn);
    // Flat on the ground, as the shadow is.
    p.ellipse(kSlamSpot, {1.6f, 0.17f}, withAlpha(kSlamHot, alphaOf(0.15f + 0.45f * a)));
    p.ellipse(kSlamSpot, {0.9f + 0.7f * a, 0.08f + 0.06f * a}, withAlpha(Color{255, 220, 150, 255}, alphaOf(0.4f * a)));
  }
  // Back arm and leg first, darker.
  rockLimb(p, j.backArm, 0.42f, 0.48f, L.rockBack, 1.0f);
  boulder(p, j.backArm.end, 0.62f, 2.0f, L.rockBack, kLine);
  for (bool front : {false, true}) {
    const LimbPose& l = front ? j.frontLeg : j.backLeg;
    const Tone& tone = front ? L.rock : L.rockBack;
    rockLimb(p, l, 0.46f, 0.42f, tone, front ? 3.0f : 4.0f);
    Vec2 toe = front ? j.frontFoot : j.backFoot;
    drawBone(p, l.end - dirDeg(l.lowerDeg + 90) * 0.2f, toe, 0.3f, tone, kLine);
  }

  // Torso: a hunched slab, wide at the shoulders, in the torso's own frame (up = +y).
  p.push();
  p.translate(j.hip);
  p.rotate(j.torsoDeg - 90);
  std::array<Vec2, 10> body{Vec2{-0.75f, -0.2f}, Vec2{0.7f, -0.25f}, Vec2{0.95f, 0.6f},  Vec2{1.1f, 1.5f},
                            Vec2{0.9f, 2.25f},   Vec2{0.3f, 2.6f},   Vec2{-0.6f, 2.55f}, Vec2{-1.15f, 2.0f},
                            Vec2{-1.05f, 1.0f},  Vec2{-0.9f, 0.3f}};
  drawShape(p, body, L.rock, kLine, 0.78f);
  // Moss on the shoulders, cracks that glow from inside.
  std::array<Vec2, 5> moss{Vec2{-0.6f, 2.5f}, Vec2{0.3f, 2.56f}, Vec2{0.7f, 2.3f}, Vec2{0.1f, 2.28f},
                           Vec2{-0.55f, 2.3f}};
  p.polygon(moss, L.moss.light);
  std::array<Vec2, 5> crack{Vec2{0.5f, 2.0f}, Vec2{0.2f, 1.55f}, Vec2{0.45f, 1.1f}, Vec2{0.1f, 0.6f},
                            Vec2{0.25f, 0.15f}};
  p.polyline(crack, 0.2f, withAlpha(L.glow, 70));
  p.polyline(crack, 0.08f, L.glow);
  std::array<Vec2, 3> crack2{Vec2{-0.7f, 1.6f}, Vec2{-0.35f, 1.25f}, Vec2{-0.55f, 0.8f}};
  p.polyline(crack2, 0.07f, L.glow);
  p.circle({0.32f, 1.3f}, 0.22f, withAlpha(L.glow, 90));
  p.circle({0.32f, 1.3f}, 0.11f, L.glow);  // the core
  p.pop();

  // Head: a small block sunk in front of the shoulders, with a heavy brow over glowing eyes.
  Vec2 head = j.neck + dirDeg(j.headDeg - 60) * 0.55f;
  p.push();
  p.translate(head);
  p.rotate(j.headDeg - 90);
  std::array<Vec2, 7> skull{Vec2{-0.45f, -0.35f}, Vec2{0.5f, -0.4f}, Vec2{0.62f, 0.05f}, Vec2{0.5f, 0.42f},
                            Vec2{-0.05f, 0.55f},  Vec2{-0.5f, 0.35f}, Vec2{-0.58f, 0.0f}};
  drawShape(p, skull, L.rock, kLine, 0.74f);
  p.circle({0.36f, 0.02f}, 0.2f, withAlpha(L.glow, 80));
  p.rect({0.22f, -0.04f}, {0.56f, 0.08f}, L.glow);
  std::array<Vec2, 4> brow{Vec2{0.08f, 0.1f}, Vec2{0.66f, 0.12f}, Vec2{0.62f, 0.3f}, Vec2{0.05f, 0.26f}};
  p.polygonOutlined(brow, L.rock.dark, L.rock.line, kLine * 0.8f);
  p.line({0.15f, -0.24f}, {0.5f, -0.26f}, 0.07f, L.rock.line);  // mouth
  p.pop();

  // Front arm over everything: a shoulder boulder, the arm, a great fist.
  boulder(p, j.frontArm.root, 0.62f, 5.0f, L.rock, kLine);
  rockLimb(p, j.frontArm, 0.44f, 0.5f, L.rock, 6.0f);
  boulder(p, j.frontArm.end, 0.66f, 7.0f, L.rock, kLine);
  if (stoneInHand) {
    p.push();
    p.translate(j.frontArm.end + dirDeg(j.frontArm.lowerDeg) * 0.55f);
    drawStone(p, 0.7f, 30);
    p.pop();
  }
  if (slamAt >= 0) {
    p.push();
    p.translate({j.frontArm.end.x, 0});
    drawDust(p, slamAt);
    p.pop();
  }
  if (b == GolemBody::Stun) drawStunStars(p, head + Vec2{0, 0.95f}, t);
  if (slamWarn >= 0) drawWindUpAlert(p, head + Vec2{0, 1.3f}, slamWarn, kSlamHot, t);
}

namespace {

// The level's place.
namespace place {
using namespace backdrop;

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
  scatter(v, 0.35f, 7, 4, [&](float x, float r, float) {
    if (r < 0.5f) return;
    float y = v.yAt(0.12f + 0.05f * r);
    disc(p, {x, y}, {1.2f + r, 0.8f + r * 0.5f}, rgb(90, 46, 32));
  });
  (void)t;
}

}  // namespace place

// The level card's emblem.
void emblemGolem(Painter& p) {
  Tone rock = makeTone({138, 128, 116, 255});
  std::array<Vec2, 7> skull{Vec2{-0.36f, -0.34f}, Vec2{0.36f, -0.36f}, Vec2{0.42f, 0.04f}, Vec2{0.32f, 0.36f},
                            Vec2{-0.04f, 0.42f},  Vec2{-0.36f, 0.3f},  Vec2{-0.42f, 0.0f}};
  drawShape(p, skull, rock, 0.05f);
  p.rect({-0.3f, 0.02f}, {-0.06f, 0.1f}, Color{90, 240, 220, 255});
  p.rect({0.06f, 0.02f}, {0.3f, 0.1f}, Color{90, 240, 220, 255});
  p.rect({-0.34f, 0.12f}, {0.34f, 0.2f}, rock.line);
  p.line({-0.14f, -0.2f}, {0.14f, -0.22f}, 0.05f, rock.line);
}

const bool registered = registerBossLook(1, {.draw = drawGolem,
                                              .emblem = emblemGolem,
                                              .backdrop = place::canyon,
                                              .groundTop = rgb(196, 120, 70),
                                              .groundBody = rgb(140, 76, 48),
                                              // the throw's flag drops as the stone leaves the hand
                                              .spellFollowThrough = kThrowRelease + 0.15f});

}  // namespace

}  // namespace tt::look
