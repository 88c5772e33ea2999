// The level-10 god: its figure in every move it has, its level's place and its emblem.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

void drawGod(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  Tone skin = tone(rgb(236, 200, 150), in);
  Tone skinBack = tone(rgb(206, 170, 124), in);
  Tone gold = tone(rgb(240, 196, 70), in);
  Tone toga = tone(rgb(244, 242, 236), in);
  Tone cape = tone(rgb(60, 110, 200), in);
  Tone hair = tone(rgb(250, 236, 190), in);
  if (f.dead) {
    gold = dimmed(gold, 0.5f);
    cape = dimmed(cape, 0.4f);
  }
  HumanoidDims d;
  d.torso = 0.98f;
  HumanoidPose q;
  q.hip = {0, 1.45f};
  float breathe = std::sin(t * 1.8f);
  q.torsoDeg = 90 + breathe;
  q.frontShoulder = -60, q.frontElbow = 50, q.backShoulder = -100, q.backElbow = 15;
  q.frontHand = 90;
  bool run = f.on("Run"), atk = f.on("Attack"), slide = f.on("Slide"), s1 = f.on("Spell_1"),
       s3 = f.on("Spell_3");
  float capeBlow = 0;
  Color orb = rgb(255, 230, 120);
  float orbGlow = 0.4f;
  if (run) {
    float c = std::sin(t * 10);
    q.torsoDeg = 78;
    q.frontHip = -90 + c * 40, q.backHip = -90 - c * 40;
    q.frontKnee = -25 - std::max(0.0f, -c) * 40, q.backKnee = -25 - std::max(0.0f, c) * 40;
    q.frontShoulder = -40 - c * 30, q.backShoulder = -110 + c * 40;
    q.frontHand = 40;
    capeBlow = 1;
  } else if (atk) {
    q.torsoDeg = 75;
    q.frontShoulder = -5, q.frontElbow = 0, q.frontHand = -5;
    q.backShoulder = -150, q.backElbow = 20;
    q.frontHip = -60, q.frontKnee = -30, q.backHip = -115, q.backKnee = -10;
    orbGlow = 1;
  } else if (slide) {
    q.hip = {0, 0.9f};
    q.torsoDeg = 112;
    q.frontHip = -15, q.frontKnee = -5, q.backHip = -110, q.backKnee = -70;
    q.frontShoulder = 30, q.frontElbow = 10, q.backShoulder = -170, q.backElbow = 10;
    q.frontHand = 170;
    capeBlow = 1.3f;
  } else if (s1) {
    q.frontShoulder = 5, q.frontElbow = 0, q.frontHand = 60;
    q.backShoulder = -120, q.backElbow = 30;
    q.frontHip = -70, q.frontKnee = -20, q.backHip = -110;
    orb = rgb(255, 240, 170);
    orbGlow = 0.8f;
  } else if (s3) {
    q.frontShoulder = 80, q.frontElbow = 10, q.backShoulder = 100, q.backElbow = -10;
    q.frontHand = 90;
    q.headDeg = 15;
    orbGlow = 1.2f;
  } else if (f.stun) {
    // Down on one knee.
    q.hip = {0, 0.9f};
    q.torsoDeg = 70, q.headDeg = -30;
    q.frontHip = -10, q.frontKnee = -80, q.backHip = -130, q.backKnee = -60;
    q.frontShoulder = -100, q.frontElbow = 10, q.backShoulder = -95;
    q.frontHand = -60;
    orbGlow = 0;
  } else if (f.dead) {
    q.frontShoulder = -85, q.frontElbow = 0, q.backShoulder = -95, q.backElbow = 0;
    q.frontHand = 92;
    orbGlow = 0;
  }
  HumanoidJoints j = solveHumanoid(d, q);
  plantOnGround(j, d);
  const float ol = 0.035f;
  const float k = 2.45f;

  p.push();
  if (f.dead)
    fallBack(p, 0.35f * k);
  else
    shadow(p, 2.2f);
  p.scale({k, k});
  // Halo of rays behind the head.
  {
    float hr = 0.62f;
    Color hc = f.dead ? rgb(140, 130, 100, 80) : f.stun ? rgb(230, 210, 140, 110) : rgb(255, 226, 120, 170);
    Vec2 hc0 = j.head + Vec2{-0.05f, 0.02f};
    for (int i = 0; i < 12; ++i) {
      float ang = t * 20 + static_cast<float>(i) * 30;
      p.line(hc0 + dirDeg(ang) * (hr * 0.9f), hc0 + dirDeg(ang) * (hr * 1.35f), 0.04f,
             withAlpha(hc, hc.a / 2));
    }
    p.arc(hc0, hr, 0, 360, 0.06f, hc);
  }
  // Cape behind, streaming back when moving; a fallen god lies on it.
  if (!f.dead) {
    Vec2 n = j.neck;
    float flut = std::sin(t * 4) * 0.08f;
    Vec2 capePts[] = {n + Vec2{-0.05f, 0.05f}, n + Vec2{0.12f, -0.05f},
                      Vec2{n.x - 0.4f - capeBlow * 0.9f, 0.25f + capeBlow * 0.5f + flut},
                      Vec2{n.x - 0.8f - capeBlow * 1.1f, 0.45f + capeBlow * 0.7f - flut},
                      n + Vec2{-0.3f, -0.2f}};
    drawShape(p, capePts, cape, ol);
  }
  legWithFoot(p, j.backLeg, j.backFoot, 0.11f, 0.1f, skinBack, d.footR, gold, ol);
  armWithHand(p, j.backArm, 0.1f, 0.09f, 0.1f, skinBack, ol);
  // Torso: golden breastplate over a toga skirt.
  p.push();
  p.translate(j.hip);
  p.rotate(j.torsoDeg - 90);
  Vec2 skirt[] = {{-0.3f, 0.15f}, {0.3f, 0.15f},    {0.42f, -0.5f},
                  {0.1f, -0.42f}, {-0.15f, -0.52f}, {-0.4f, -0.45f}};
  drawShape(p, skirt, toga, ol);
  Vec2 chest[] = {{-0.26f, 0.05f}, {0.27f, 0.05f},  {0.36f, 0.65f},
                  {0.24f, 0.95f},  {-0.24f, 0.95f}, {-0.32f, 0.6f}};
  drawShape(p, chest, gold, ol);
  p.arc({0.05f, 0.62f}, 0.15f, 200, 340, 0.04f, gold.line);
  p.line({-0.28f, 0.08f}, {0.3f, 0.08f}, 0.06f, cape.dark);
  p.pop();
  // Head: glowing eyes, golden hair and a laurel.
  beginHead(p, j, d.headR, skin, ol);
  Vec2 hr[] = {{-0.38f, -0.1f}, {-0.3f, 0.3f},   {0.1f, 0.4f},  {0.32f, 0.2f},
               {0.1f, 0.18f},   {-0.12f, 0.05f}, {-0.2f, -0.3f}};
  drawShape(p, hr, hair, ol);
  for (int i = 0; i < 4; ++i)
    p.ellipse(dirDeg(150.0f - 25.0f * static_cast<float>(i)) * 0.33f, {0.07f, 0.04f}, rgb(110, 170, 60));
  Vec2 eye{0.2f, 0.05f};
  if (f.dead)
    deadEye(p, eye, 0.05f, skin.line);
  else if (f.stun)
    dizzyEye(p, eye, 0.06f, t, skin.line);
  else {
    p.circle(eye, 0.08f, rgb(255, 255, 200, 120));
    p.circle(eye, 0.045f, rgb(255, 255, 240));
  }
  p.pop();
  legWithFoot(p, j.frontLeg, j.frontFoot, 0.12f, 0.11f, skin, d.footR, gold, ol);
  // The sun staff.
  {
    Vec2 hand = j.frontArm.end;
    Vec2 dir = dirDeg(j.frontHand);
    Vec2 butt = hand - dir * 0.7f, tip = hand + dir * 0.95f;
    if (s1 || s3) {
      // Staff in the back hand; the front palm casts.
      hand = j.backArm.end;
      dir = dirDeg(80);
      butt = hand - dir * 0.7f;
      tip = hand + dir * 0.95f;
    }
    drawBone(p, butt, tip, 0.04f, gold, ol);
    if (orbGlow > 0)
      glow(p, tip + dir * 0.1f, 0.1f + 0.04f * orbGlow, orb, t);
    else
      p.circleOutlined(tip + dir * 0.1f, 0.1f, gold.dark, gold.line, ol);
  }
  armWithHand(p, j.frontArm, 0.11f, 0.1f, 0.1f, skin, ol);
  if (s1) {
    Vec2 hnd = j.frontArm.end;
    for (int i = -1; i <= 1; ++i) {
      Vec2 d0 = dirDeg(20.0f * static_cast<float>(i));
      p.line(hnd + d0 * 0.15f, hnd + d0 * 0.6f, 0.05f, rgb(255, 240, 170, 200));
    }
    glow(p, hnd + Vec2{0.12f, 0}, 0.09f, rgb(255, 240, 170), t);
  }
  if (s3) glow(p, lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, 0.35f}, 0.28f, rgb(255, 220, 120), t);
  if (slide) {
    for (int i = 0; i < 4; ++i) {
      float y = 0.1f + 0.22f * static_cast<float>(i);
      p.line({-1.6f, y}, {-0.5f, y}, 0.03f, rgb(255, 240, 190, 150));
    }
  }
  p.pop();
}

// The level's place.
namespace place {
using namespace backdrop;

void celestial(Painter& p, const View& v, float t) {
  sky(p, v, rgb(255, 210, 170), rgb(60, 80, 170));
  stars(p, v, 0.99f, 20, t, rgb(255, 250, 230));
  // Sun rays fanning from above.
  Vec2 src{lerp(v.left, v.right, 0.5f), v.top + v.height() * 0.1f};
  for (int i = 0; i < 7; ++i) {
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
    Vec2 rock[] = {{x - w * 1.1f, b},
                   {x + w * 1.1f, b},
                   {x + w * 0.4f, b - h * 0.9f},
                   {x, b - h * 1.3f},
                   {x - w * 0.5f, b - h * 0.8f}};
    p.polygon(rock, rgb(170, 150, 170));
    Color stone = rgb(250, 244, 230);
    p.rect({x - w, b}, {x + w, b + h * 0.12f}, stone);
    for (int i = 0; i < 6; ++i) {
      float cx = x - w * 0.85f + w * 0.34f * static_cast<float>(i);
      p.rect({cx - w * 0.05f, b + h * 0.12f}, {cx + w * 0.05f, b + h * 0.75f}, stone);
    }
    Vec2 roof[] = {{x - w * 1.05f, b + h * 0.75f}, {x + w * 1.05f, b + h * 0.75f}, {x, b + h * 1.15f}};
    p.polygon(roof, stone);
    disc(p, {x, b + h * 0.92f}, w * 0.07f, rgb(255, 210, 90));
  });
  // Seas of cloud below, drifting.
  ridge(p, v, 0.7f, 0.12f, 0.18f, 6, Profile::Hills, 1.0f + t * 0.02f, rgb(250, 230, 235));
  ridge(p, v, 0.4f, 0.0f, 0.14f, 5, Profile::Hills, 3.0f + t * 0.04f, rgb(255, 248, 245));
  scatter(v, 0.4f, 12, 6, [&](float x, float r, float) {
    cloud(p, {x, v.yAt(0.15f + 0.05f * r)}, v.height() * 0.05f, rgb(255, 255, 255, 230));
  });
}

}  // namespace place

// The level card's emblem.
void emblemGod(Painter& p) {
  Color gold{250, 210, 80, 255};
  for (int i = 0; i < 12; ++i) {
    Vec2 d = dirDeg(30.0f * static_cast<float>(i));
    p.line(d * 0.3f, d * (i % 2 ? 0.4f : 0.48f), 0.06f, gold);
  }
  p.circleOutlined({0, 0}, 0.28f, Color{255, 236, 170, 255}, Color{170, 120, 30, 255}, 0.04f);
  std::array<Vec2, 7> crown{Vec2{-0.18f, 0.1f}, Vec2{0.18f, 0.1f}, Vec2{0.2f, 0.3f}, Vec2{0.1f, 0.2f},
                            Vec2{0, 0.34f},     Vec2{-0.1f, 0.2f}, Vec2{-0.2f, 0.3f}};
  p.polygon(crown, Color{200, 140, 30, 255});
  p.circle({-0.09f, -0.02f}, 0.035f, Color{90, 60, 20, 255});
  p.circle({0.09f, -0.02f}, 0.035f, Color{90, 60, 20, 255});
  p.arc({0, -0.06f}, 0.1f, 200, 340, 0.03f, Color{90, 60, 20, 255});
}

const bool registered = registerBossLook(10, {.draw = drawGod,
                                              .emblem = emblemGod,
                                              .backdrop = place::celestial,
                                              .groundTop = rgb(250, 240, 210),
                                              .groundBody = rgb(200, 190, 200)});

}  // namespace

}  // namespace tt::look
