// The level-9 giant: its figure in every move it has, its level's place and its emblem.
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

// A humanoid on the shared rig, drawn at a large scale.

void drawGiant(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  Tone skin = tone(rgb(176, 150, 128), in);
  Tone skinBack = tone(rgb(150, 124, 104), in);
  Tone furT = tone(rgb(112, 82, 54), in);
  Tone trim = tone(rgb(220, 215, 205), in);
  Tone hair = tone(rgb(120, 70, 40), in);
  Tone stoneT = tone(rgb(120, 124, 132), in);
  Tone iron = tone(rgb(70, 70, 78), in);
  if (f.dead) skin = dimmed(skin, 0.3f);
  HumanoidDims d;
  d.thigh = 0.62f, d.shin = 0.6f, d.torso = 1.0f, d.headR = 0.3f, d.upperArm = 0.6f, d.foreArm = 0.58f;
  d.footR = 0.13f, d.hipSpread = 0.12f;
  HumanoidPose q;
  q.hip = {0, 1.3f};
  float breathe = std::sin(t * 1.5f);
  q.torsoDeg = 88 + breathe;
  q.frontShoulder = -75, q.frontElbow = 20, q.backShoulder = -105, q.backElbow = 15;
  q.frontHip = -85, q.frontKnee = -5, q.backHip = -98, q.backKnee = -5;
  bool stomp = f.on("Hiting"), weight = f.on("Weight"), quake = f.on("Stones");
  if (stomp) {
    // Lifts the front foot and brings it down twice per stomp.
    float k = 0.5f + 0.5f * std::sin(t * 8.4f);
    q.frontHip = lerp(-80, -5, k), q.frontKnee = lerp(-10, -95, k);
    q.frontShoulder = 10, q.frontElbow = 20, q.backShoulder = 170, q.backElbow = -20;
    q.torsoDeg = 96;
  } else if (weight) {
    q.frontShoulder = 95, q.frontElbow = -15, q.backShoulder = 85, q.backElbow = 15;
    q.frontHip = -70, q.frontKnee = -30, q.backHip = -110, q.backKnee = -5;
    q.torsoDeg = 94;
  } else if (quake) {
    q.hip = {0, 0.95f};
    q.torsoDeg = 45;
    q.frontShoulder = -75, q.frontElbow = -10, q.backShoulder = -90, q.backElbow = -10;
    q.frontHip = -30, q.frontKnee = -100, q.backHip = -120, q.backKnee = -40;
    q.headDeg = -10;
  } else if (f.stun) {
    q.torsoDeg = 70, q.headDeg = -30;
    q.frontShoulder = -95, q.backShoulder = -100;
  }
  HumanoidJoints j = solveHumanoid(d, q);
  plantOnGround(j, d);
  const float ol = 0.03f;

  p.push();
  if (f.dead)
    fallBack(p, 0.4f * 2.5f);
  else
    shadow(p, 2.6f);
  p.scale({2.55f, 2.55f});
  // Back limbs.
  legWithFoot(p, j.backLeg, j.backFoot, 0.17f, 0.15f, skinBack, d.footR, furT, ol);
  armWithHand(p, j.backArm, 0.16f, 0.15f, 0.15f, skinBack, ol);
  // Torso: a big belly under a fur tunic.
  p.push();
  p.translate(j.hip);
  p.rotate(j.torsoDeg - 90);
  Vec2 belly[] = {{-0.4f, -0.1f}, {0.45f, -0.1f}, {0.62f, 0.45f},
                  {0.5f, 1.0f},   {-0.4f, 1.05f}, {-0.5f, 0.4f}};
  drawShape(p, belly, skin, ol);
  Vec2 tunic[] = {{-0.48f, -0.3f}, {0.52f, -0.3f}, {0.6f, 0.25f}, {0.1f, 0.9f},
                  {-0.3f, 1.05f},  {-0.5f, 0.6f},  {-0.55f, 0.1f}};
  drawShape(p, tunic, furT, ol);
  p.line({-0.5f, 0.1f}, {0.58f, 0.1f}, 0.07f, hair.line);  // belt
  for (int i = 0; i < 6; ++i) {
    float x = -0.45f + 0.19f * static_cast<float>(i);
    p.circle({x, -0.3f}, 0.07f, trim.light);
  }
  p.pop();
  // Head: bald brow, heavy beard.
  beginHead(p, j, d.headR, skin, ol);
  Vec2 bd[] = {{-0.1f, 0.02f}, {0.32f, 0.0f}, {0.3f, -0.35f}, {0.05f, -0.6f}, {-0.2f, -0.3f}};
  drawShape(p, bd, hair, ol);
  p.line({0.08f, 0.12f}, {0.3f, 0.1f}, 0.05f, hair.line);
  Vec2 eye{0.2f, 0.06f};
  if (f.dead)
    deadEye(p, eye, 0.04f, skin.line);
  else if (f.stun)
    dizzyEye(p, eye, 0.05f, t, skin.line);
  else
    p.circle(eye, 0.035f, rgb(30, 30, 40));
  p.circle({0.3f, -0.02f}, 0.06f, shade(skin.light, 0.92f));
  p.pop();
  // Front limbs.
  legWithFoot(p, j.frontLeg, j.frontFoot, 0.18f, 0.16f, skin, d.footR, furT, ol);
  armWithHand(p, j.frontArm, 0.17f, 0.16f, 0.16f, skin, ol);
  if (weight) {
    // A stone weight with an iron ring, held overhead.
    Vec2 c = lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, 0.45f};
    p.circleOutlined(c + Vec2{0, 0.1f}, 0.28f, iron.dark, iron.line, ol * 2);
    p.circle(c + Vec2{0, 0.1f}, 0.16f, withAlpha(iron.line, 0));
    Vec2 block[] = {c + Vec2{-0.55f, 0.25f}, c + Vec2{0.55f, 0.25f}, c + Vec2{0.65f, 0.8f},
                    c + Vec2{0.4f, 1.15f},   c + Vec2{-0.45f, 1.1f}, c + Vec2{-0.65f, 0.7f}};
    drawShape(p, block, stoneT, ol);
  }
  if (quake) {
    for (int i = 0; i < 4; ++i) {
      Vec2 d0 = dirDeg(30.0f + 40.0f * static_cast<float>(i));
      Vec2 c{j.frontArm.end.x, 0.02f};
      p.line(c + d0 * 0.25f, c + d0 * 0.45f, 0.04f, rgb(230, 230, 240, 220));
    }
  }
  p.pop();
}

// The level's place.
namespace place {
using namespace backdrop;

void mountains(Painter& p, const View& v, float t) {
  sky(p, v, rgb(220, 230, 240), rgb(120, 150, 190));
  // Snow caps: the peaks in white, then the same peaks a little lower in rock.
  ridge(p, v, 0.92f, 0.3f, 0.5f, 14, Profile::Peaks, 0.7f, rgb(240, 245, 252), 30);
  ridge(p, v, 0.92f, 0.22f, 0.5f, 14, Profile::Peaks, 0.7f, rgb(150, 165, 190), 30);
  ridge(p, v, 0.65f, 0.18f, 0.25f, 9, Profile::Peaks, 2.2f, rgb(96, 110, 136));
  scatter(
      v, 0.65f, 3.5f, 2,
      [&](float x, float r, float) {
        pine(p, {x, v.yAt(0.2f + 0.03f * r)}, v.height() * (0.08f + 0.04f * r), rgb(40, 60, 64),
             rgb(240, 245, 250), true);
      },
      40);
  ridge(p, v, 0.3f, 0.0f, 0.1f, 7, Profile::Hills, 4.0f, rgb(230, 236, 246));
  // Falling snow.
  for (int i = 0; i < 40; ++i) {
    float fi = static_cast<float>(i);
    float k = 1 - std::fmod(t * (0.06f + 0.04f * hash(fi)) + hash(fi + 3), 1.0f);
    float x = lerp(v.left, v.right, std::fmod(hash(fi + 1) + std::sin(t * 0.5f + fi) * 0.01f + 1, 1.0f));
    speck(p, {x, v.yAt(k)}, 0.06f + 0.06f * hash(fi + 8), rgb(255, 255, 255, 210));
  }
}

}  // namespace place

// The level card's emblem.
void emblemGiant(Painter& p) {
  Tone skin = makeTone({214, 170, 130, 255});
  drawBall(p, {0, 0.06f}, 0.36f, skin, 0.05f);
  std::array<Vec2, 5> beard{Vec2{-0.36f, 0.0f}, Vec2{0.36f, 0.0f}, Vec2{0.26f, -0.34f}, Vec2{0, -0.46f},
                            Vec2{-0.26f, -0.34f}};
  p.polygonOutlined(beard, Color{130, 80, 40, 255}, Color{60, 36, 18, 255}, 0.04f);
  p.rect({-0.22f, 0.14f}, {-0.06f, 0.2f}, Color{60, 36, 18, 255});
  p.rect({0.06f, 0.14f}, {0.22f, 0.2f}, Color{60, 36, 18, 255});
  p.circle({-0.14f, 0.08f}, 0.04f, Color{30, 30, 30, 255});
  p.circle({0.14f, 0.08f}, 0.04f, Color{30, 30, 30, 255});
  p.arc({0, 0.06f}, 0.37f, 20, 160, 0.1f, Color{130, 80, 40, 255});
}

const bool registered = registerBossLook(9, {.draw = drawGiant,
                                             .emblem = emblemGiant,
                                             .backdrop = place::mountains,
                                             .groundTop = rgb(240, 245, 252),
                                             .groundBody = rgb(110, 120, 136)});

}  // namespace

}  // namespace tt::look
