// The level-8 scorpion: its figure in every move it has, its level's place and its emblem.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/scorpion.hpp"

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/effects.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

// Level 8: the scorpion, low and long, a tail arching over its back.

constexpr float kTailStrike = 0.2f;  // the tail strike's length, wind-up and stab

// A float the state may not carry (what the fight adds to the flags), or `otherwise`.
float floatOr(const AnimState& a, const char* name, float otherwise) {
  auto it = a.floats().find(name);
  return it == a.floats().end() ? otherwise : it->second;
}

// How a pose part moves between two settings: a blend of each number.
struct TailPose {
  Vec2 ctrl, tip;
  float sting;
};
TailPose mix(const TailPose& a, const TailPose& b, float k) {
  return {lerp(a.ctrl, b.ctrl, k), lerp(a.tip, b.tip, k), lerp(a.sting, b.sting, k)};
}
struct ClawPose {
  float up, bend, open;
};
ClawPose mix(const ClawPose& a, const ClawPose& b, float k) {
  return {lerp(a.up, b.up, k), lerp(a.bend, b.bend, k), lerp(a.open, b.open, k)};
}

void drawScorpion(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  const float st = std::max(0.0f, in.stateTime);
  Tone shell = tone(rgb(196, 118, 44), in);
  Tone shellBack = tone(rgb(150, 84, 30), in);
  Tone plate = tone(rgb(120, 60, 24), in);
  Tone sting = tone(rgb(60, 20, 20), in);
  if (f.dead) {
    shell = dimmed(shell, 0.35f);
    shellBack = dimmed(shellBack, 0.35f);
  }
  const float ol = 0.08f;
  const bool run = f.on("Run"), tailSpell = f.on("TailSpell"), fire = f.on("TailFire"), claws = f.on("SlawsSpell");
  const bool acting = run || tailSpell || fire || claws || f.dead || f.stun;
  // The follow-through of a strike, on into the pause that follows it.
  const float tailAgo = floatOr(a, "TailAgo", 10), clawsAgo = floatOr(a, "ClawsAgo", 10);
  const float tailBack = acting ? 0.0f : 1 - smoothstep01((tailAgo - 0.25f) / 0.35f);
  const float clawsBack = acting ? 0.0f : 1 - smoothstep01((clawsAgo - 0.15f) / 0.3f);

  // The charge sets off from a crouch, heaving itself forward, then runs low with its claws thrust out ahead.
  const float crouch = run ? 1 - smoothstep01(st / 0.45f) : 0.0f;
  float bodyY = run      ? 1.0f + std::fabs(std::sin(t * 16)) * 0.07f - 0.25f * crouch
                : f.stun ? 0.65f
                         : 1.2f + std::sin(t * 2) * 0.03f;
  // The claws rear its front up; the tail strike drives it down.
  float lift = 0;
  if (claws) lift = 0.35f * smoothstep01(st / 0.3f);
  if (clawsBack > 0) lift = 0.35f * clawsBack * (clawsAgo < 0.12f ? 1 - clawsAgo / 0.12f : 0.0f);
  const float gait = run ? t * 16 : 0.0f;

  // Tail: a chain of segments from the back of the body to the stinger.
  const Vec2 tailBase{-2.3f, bodyY + 0.25f};
  const float sway = std::sin(t * 1.7f) * 0.25f;
  const TailPose rest{{-3.8f, bodyY + 4.0f}, {0.2f + sway, bodyY + 4.0f}, -70};
  TailPose tail = rest;
  if (tailSpell) {
    // Drawn back and high for the first part of the strike, then whipped over to stab the sand in front.
    const TailPose cocked{{-4.6f, bodyY + 5.4f}, {-1.6f, bodyY + 5.8f}, -10};
    const TailPose stab{{-2.0f, bodyY + 5.6f}, {4.4f, 0.6f}, -95};
    const float k = st / kTailStrike;
    tail = k < 0.55f ? mix(rest, cocked, smoothstep01(k / 0.55f)) : mix(cocked, stab, smoothstep01((k - 0.55f) / 0.45f));
  } else if (tailBack > 0) {
    const TailPose stab{{-2.0f, bodyY + 5.6f}, {4.4f, 0.6f}, -95};
    tail = mix(rest, stab, tailBack);
    tail.tip.x += tailAgo < 0.25f ? std::sin(tailAgo * 60) * 0.06f : 0.0f;
  }
  if (fire) {
    // Arched forward over its head, the stinger aimed down along the stream.
    const TailPose aim{{-2.6f, bodyY + 6.2f}, {2.0f, bodyY + 4.6f}, -20};
    tail = mix(rest, aim, smoothstep01(st / 0.06f));
    tail.tip += Vec2{-0.12f, 0.08f} * std::fabs(std::sin(st * 63));
  }
  if (claws) tail = mix(rest, {{-4.2f, bodyY + 5.0f}, {-1.4f, bodyY + 5.4f}, -20}, smoothstep01(st / 0.25f));
  if (run) tail = {{-4.6f, bodyY + 2.6f}, {-2.4f + 0.2f * std::sin(t * 16), bodyY + 3.4f}, -40};
  if (f.stun) tail = {{-3.8f, bodyY + 0.8f}, {-5.2f, 0.25f}, -150};
  if (f.dead) tail = {{-3.8f, bodyY + 0.3f}, {-5.4f, 0.5f}, 170};

  p.push();
  // Drawn with its claws' reach and its tail's root the same way either side of its middle, as its body is.
  p.translate({-0.8f, 0});
  if (f.dead) {
    // On its back: the body flipped, the legs curled up.
    p.translate({0, 1.1f});
    p.scale({1, -1});
    p.translate({0, -bodyY});
  } else {
    shadow(p, 3.2f);
  }
  // The front reared up about the back legs.
  if (lift > 0) {
    p.translate({-2.0f, 0});
    p.rotate(lift * 12);
    p.translate({2.0f, 0});
  }
  auto leg = [&](float rootX, float phase, bool front) {
    Vec2 root{rootX, bodyY - 0.1f};
    float step = std::sin(gait + phase) * 0.35f;
    float up = std::max(0.0f, std::cos(gait + phase)) * (run ? 0.25f : 0.0f);
    Vec2 foot{rootX + (rootX > 0 ? 0.9f : 0.5f) + step, up - lift * (rootX + 2.0f) * 0.2f};
    if (crouch > 0) foot.x += 0.35f * crouch;
    if (f.dead) foot = {rootX + 0.4f, bodyY - 0.9f + std::sin(t * 6 + phase) * 0.1f};
    Vec2 knee = lerp(root, foot, 0.4f) + Vec2{0.2f, 0.75f + 0.2f * crouch};
    const Tone& tn = front ? shell : shellBack;
    drawBone(p, root, knee, 0.1f, tn, ol * 0.8f);
    drawBone(p, knee, foot, 0.08f, tn, ol * 0.8f);
  };
  for (int i = 0; i < 4; ++i)
    leg(-1.6f + 0.75f * static_cast<float>(i), static_cast<float>(i) * 1.6f + 0.8f, false);

  // The tail.
  Vec2 tl[9];
  sampleCurve(tl, tailBase, tail.ctrl, tail.tip);
  float tr[9] = {0.42f, 0.38f, 0.35f, 0.33f, 0.31f, 0.29f, 0.27f, 0.25f, 0.24f};
  tube(p, tl, tr, shell, ol);
  for (int i = 1; i < 9; ++i) {
    Vec2 d = tl[i] - tl[i - 1];
    float len = std::max(d.length(), 1e-4f);
    Vec2 n{-d.y / len, d.x / len};
    p.line(tl[i] - n * tr[i], tl[i] + n * tr[i], 0.06f, plate.line);
  }
  // The stinger: a bulb and a curved barb, glowing while it spits fire.
  p.push();
  p.translate(tail.tip);
  p.rotate(tail.sting);
  p.ellipse({0.25f, 0}, {0.45f, 0.32f}, sting.line);
  const float heat = fire ? 0.6f + 0.4f * std::fabs(std::sin(st * 63)) : 0.0f;
  p.ellipse({0.25f, 0}, {0.38f, 0.25f}, fire ? tt::mix(sting.light, rgb(255, 150, 40), heat) : sting.light);
  Vec2 barb[] = {{0.55f, 0.12f}, {1.25f, -0.25f}, {0.6f, -0.12f}};
  p.polygon(barb, sting.line);
  p.pop();
  if (fire) glow(p, tail.tip + rotated({1.3f, -0.2f}, tail.sting), 0.35f + 0.15f * heat, rgb(255, 140, 40), t);

  // Body: abdomen segments and the head shield.
  Vec2 abd[] = {{-2.6f, bodyY - 0.3f}, {0.6f, bodyY - 0.4f},   {0.9f, bodyY + 0.3f},
                {0.4f, bodyY + 0.8f},  {-1.6f, bodyY + 0.85f}, {-2.7f, bodyY + 0.45f}};
  drawShape(p, abd, shell, ol, 0.8f);
  for (int i = 0; i < 4; ++i) {
    float x = -2.1f + 0.6f * static_cast<float>(i);
    p.line({x, bodyY + 0.8f}, {x - 0.1f, bodyY - 0.3f}, 0.06f, plate.dark);
  }
  Vec2 head[] = {{0.3f, bodyY - 0.35f},
                 {1.8f, bodyY - 0.2f},
                 {2.0f, bodyY + 0.2f},
                 {1.4f, bodyY + 0.65f},
                 {0.4f, bodyY + 0.75f}};
  drawShape(p, head, plate, ol);
  Vec2 eye{1.6f, bodyY + 0.35f};
  if (f.dead) {
    deadEye(p, eye, 0.08f, plate.line);
  } else if (f.stun) {
    dizzyEye(p, eye, 0.1f, t, rgb(255, 230, 150));
  } else {
    // Its eyes flare as it winds an attack up.
    const bool windUp = run || tailSpell || fire || claws;
    const Color eyeCol = windUp ? rgb(255, 90, 40) : rgb(220, 30, 20);
    p.circle(eye, windUp ? 0.12f : 0.09f, eyeCol);
    p.circle(eye + Vec2{-0.25f, 0.05f}, windUp ? 0.1f : 0.07f, eyeCol);
  }
  for (int i = 0; i < 4; ++i) leg(-1.3f + 0.75f * static_cast<float>(i), static_cast<float>(i) * 1.6f, true);

  // Claws: an arm of two segments ending in an opening pincer.
  auto claw = [&](Vec2 root, float upper, float bend, float open, float scaleK, const Tone& tn) {
    LimbPose arm = solveLimb(root, 1.0f * scaleK, 0.9f * scaleK, upper, bend);
    drawLimb(p, arm, 0.16f, 0.14f, tn, tn, ol * 0.9f);
    p.push();
    p.translate(arm.end);
    p.rotate(arm.lowerDeg);
    p.scale({scaleK, scaleK});
    Vec2 palm[] = {{-0.2f, -0.3f}, {0.6f, -0.35f}, {0.8f, 0.0f}, {0.55f, 0.35f}, {-0.2f, 0.3f}};
    drawShape(p, palm, tn, ol);
    p.push();
    p.translate({0.65f, 0.18f});
    p.rotate(open);
    Vec2 upperF[] = {{0, -0.1f}, {0.9f, 0.05f}, {1.1f, -0.2f}, {0.3f, 0.25f}};
    drawShape(p, upperF, tn, ol * 0.8f);
    p.pop();
    p.push();
    p.translate({0.65f, -0.18f});
    p.rotate(-open * 0.6f);
    Vec2 lowerF[] = {{0, 0.1f}, {0.8f, -0.05f}, {0.95f, 0.15f}, {0.3f, -0.22f}};
    drawShape(p, lowerF, tn, ol * 0.8f);
    p.pop();
    p.pop();
  };
  const ClawPose idle{-10, 30, 12 + 10 * std::sin(t * 3)};
  ClawPose cp = idle;
  if (claws) {
    // Raised high and opening wider the longer it holds them, trembling as the strike nears.
    const float k = smoothstep01(st / 0.3f);
    const float shake = std::sin(t * 50) * 4 * smoothstep01((st - 0.3f) / 0.35f);
    cp = mix(idle, {80 + shake, -15, 48 + shake}, k);
  } else if (clawsBack > 0) {
    cp = mix(idle, {-35, 10, 2}, clawsBack);  // slammed shut and down
  }
  if (run) cp = {5 - 10 * crouch, 5 + 30 * crouch, 5};
  if (tailSpell || fire) cp = {10, 20, 25};
  if (f.stun) cp = {-35, 10, 2};
  if (f.dead) cp = {-60, 40, 0};
  claw({1.2f, bodyY + 0.25f}, cp.up + 8, cp.bend, cp.open, 0.72f, shellBack);
  claw({1.5f, bodyY + 0.1f}, cp.up, cp.bend, cp.open, 0.8f, shell);
  p.pop();

  // Sand kicked up behind it as it charges.
  if (run && !f.dead)
    for (int i = 0; i < 6; ++i) {
      const float ph = std::fmod(t * 3 + static_cast<float>(i) / 6, 1.0f);
      const float x = -3.6f - 2.5f * ph, y = 0.2f + 0.9f * ph * (1 - ph) * 2;
      p.circle({x, y}, 0.15f + 0.25f * ph, rgb(226, 190, 130, static_cast<int>(150 * (1 - ph))));
    }
}

// The level's place.
namespace place {
using namespace backdrop;

void desert(Painter& p, const View& v, float t) {
  sky(p, v, rgb(250, 220, 160), rgb(110, 170, 220));
  orb(p, v, 0.25f, 0.8f, 0.06f, rgb(255, 250, 220), rgb(255, 230, 160, 140));
  ridge(p, v, 0.9f, 0.3f, 0.15f, 14, Profile::Dunes, 0.4f, rgb(230, 190, 140));
  // Pyramids on the far dunes.
  scatter(v, 0.9f, 45, 20, [&](float x, float r, float) {
    float b = v.yAt(0.36f), h = v.height() * (0.12f + 0.06f * r);
    Vec2 py[] = {{x - h * 1.2f, b}, {x + h * 1.2f, b}, {x, b + h}};
    p.polygon(py, rgb(214, 170, 120));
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

}  // namespace place

// The level card's emblem.
void emblemScorpion(Painter& p) {
  Color shell{170, 110, 40, 255}, line{70, 40, 14, 255};
  p.ellipse({0, -0.14f}, {0.26f, 0.16f}, shell);
  std::array<Vec2, 5> tail{Vec2{0.14f, -0.08f}, Vec2{0.3f, 0.14f}, Vec2{0.24f, 0.38f}, Vec2{0.02f, 0.44f},
                           Vec2{-0.06f, 0.3f}};
  p.polyline(tail, 0.1f, shell);
  std::array<Vec2, 3> sting{Vec2{-0.06f, 0.36f}, Vec2{-0.16f, 0.24f}, Vec2{0.0f, 0.26f}};
  p.polygon(sting, line);
  for (float s : {-1.0f, 1.0f}) {
    p.line({s * 0.2f, -0.12f}, {s * 0.38f, -0.02f}, 0.07f, shell);
    p.circleOutlined({s * 0.4f, 0.02f}, 0.08f, shell, line, 0.03f);
    for (int k = 0; k < 3; ++k)
      p.line({s * 0.1f * static_cast<float>(k), -0.26f}, {s * (0.14f + 0.1f * static_cast<float>(k)), -0.42f},
             0.04f, line);
  }
}

}  // namespace

void drawSandThorn(Painter& p, float width, float height, float age, float sharp, float life) {
  if (age < 0 || age >= life) return;
  // Out of the ground in a tenth of a second, sharp while it hurts, then crumbling back into the sand.
  const float rise = smoothstep01(age / 0.1f);
  const float sink = age > sharp ? smoothstep01((age - sharp) / std::max(0.05f, life - sharp)) : 0.0f;
  const float h = height * rise * (1 - 0.85f * sink);
  const Tone chitin = makeTone(sink > 0 ? rgb(118, 70, 44) : rgb(140, 64, 40));
  if (h > 0.02f) {
    const float w = width * (1 - 0.3f * sink);
    Vec2 spike[] = {{-w * 0.5f, 0}, {-w * 0.22f, h * 0.5f}, {0.06f * w, h}, {w * 0.2f, h * 0.45f}, {w * 0.5f, 0}};
    drawShape(p, spike, chitin, 0.06f);
    // Barbs along its flanks, and while it is sharp, a glint at its tip.
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 root{side * w * 0.3f, h * 0.32f};
      const Vec2 barb[] = {root, root + Vec2{side * w * 0.32f, h * 0.14f}, root + Vec2{0, h * 0.12f}};
      p.polygon(barb, chitin.line);
    }
    if (sink == 0) p.circle({0.05f * w, h * 0.93f}, 0.09f, rgb(255, 235, 190, 220));
    if (sink > 0)
      for (int i = 0; i < 3; ++i) {
        const float y = h * (0.25f + 0.22f * static_cast<float>(i));
        p.line({-w * 0.2f, y}, {w * 0.12f, y + 0.12f}, 0.04f, chitin.line);
      }
  }
  // The sand it throws up as it bursts out, and the heap it leaves.
  const float spray = clamp01(age / 0.35f);
  if (spray < 1)
    for (int i = 0; i < 9; ++i) {
      auto u = static_cast<std::uint32_t>(i);
      const float ang = 20 + 140 * hash01(81, u);
      const float speed = 2.5f + 3.0f * hash01(82, u);
      const Vec2 d = dirDeg(ang);
      const Vec2 at{d.x * speed * age, d.y * speed * age - 9.0f * age * age};
      if (at.y < -0.05f) continue;
      p.circle(at, 0.07f + 0.05f * hash01(83, u), withAlpha(rgb(226, 186, 126), alphaOf(1 - spray)));
    }
  p.ellipse({0, 0.03f}, {width * (0.7f + 0.3f * sink), 0.14f}, rgb(170, 120, 70, 200));
}

void drawFallingClaws(Painter& p, float span, float close, float age, float closing, float life) {
  if (age < 0 || age >= life) return;
  // A giant pincer reaching down out of the sky over the hero: it comes down as its hurt falls, its two
  // fingers shutting round him, then it sinks into the sand.
  const float k = smoothstep01(age / std::max(0.05f, closing));
  const float gone = age > closing ? clamp01((age - closing) / std::max(0.05f, life - closing)) : 0.0f;
  const unsigned char a = alphaOf(1 - gone);
  const Tone shell = makeTone(withAlpha(rgb(196, 118, 44), a));
  const Tone dark = makeTone(withAlpha(rgb(150, 84, 30), a));
  const float y = -close * k - 0.8f * gone;
  const float open = 42 * (1 - k) + 4;
  const float w = span * 0.5f;
  p.push();
  p.translate({0, y});
  // The arm it hangs from, running up out of view, and the palm.
  p.capsule({0.15f, 3.0f}, {0.6f, 7.0f}, 0.42f, dark.line);
  p.capsule({0.15f, 3.0f}, {0.6f, 7.0f}, 0.34f, dark.dark);
  const Vec2 palm[] = {{-0.75f, 2.05f}, {0.8f, 2.05f}, {0.95f, 2.7f}, {0.55f, 3.35f}, {-0.5f, 3.35f}, {-0.95f, 2.7f}};
  drawShape(p, palm, shell, 0.07f);
  p.line({-0.55f, 2.7f}, {0.6f, 2.75f}, 0.05f, shell.line);
  // Two fingers from its lower corners, curving in under where they meet, teeth along their inner edges.
  for (float side : {-1.0f, 1.0f}) {
    p.push();
    p.translate({side * 0.55f, 2.15f});
    p.rotate(side * open);
    p.scale({side, 1});
    const Vec2 finger[] = {{-0.3f, 0.1f}, {0.3f, 0.1f}, {0.55f, -0.9f}, {0.35f, -1.9f}, {-0.15f, -2.45f},
                           {-0.05f, -1.75f}, {-0.3f, -0.8f}};
    drawShape(p, finger, side > 0 ? shell : dark, 0.07f);
    for (int i = 0; i < 4; ++i) {
      const float t = 0.25f + 0.18f * static_cast<float>(i);
      const Vec2 root{-0.3f + 0.15f * t, -0.6f - 1.5f * t};
      const Vec2 tooth[] = {root, root + Vec2{-0.22f, -0.06f}, root + Vec2{0.02f, -0.16f}};
      p.polygon(tooth, shell.line);
    }
    p.pop();
  }
  p.pop();
  (void)w;
  // The shadow they cast on the ground under them, growing as they come down.
  p.ellipse({0, -close - 0.37f}, {span * 0.3f * (0.4f + 0.6f * k), 0.12f}, rgb(60, 40, 20, static_cast<int>(90 * (1 - gone))));
}

namespace {

const bool registered = registerBossLook(8, {.draw = drawScorpion,
                                             .emblem = emblemScorpion,
                                             .backdrop = place::desert,
                                             .groundTop = rgb(236, 196, 130),
                                             .groundBody = rgb(206, 156, 96)});

}  // namespace

}  // namespace tt::look
