// The level-10 god: its figure in every move it has, its level's place and its emblem.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/god.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

using namespace figure;

void drawGod(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  // Seconds into the move under way (for a pose seen without a clock: its telling moment).
  const float st = in.stateTime;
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
  const bool s2 = atk && f.on("Spell_2");
  const float gather = f.dead || f.stun ? 0.0f : clamp01(a.getFloat("Gather"));
  float capeBlow = 0;
  Color orb = rgb(255, 230, 120);
  float orbGlow = 0.4f + gather * 0.6f;
  // The strike: the staff over the head, then down in front of it at 0.15 s. Unknown time: the blow.
  const float strikeDown = st < 0 ? 1.0f : smoothstep01((st - 0.1f) / 0.08f);
  // The slide: down on its knees until it moves at 0.31 s, then skimming the ground.
  const float crouch = st < 0 ? 1.0f : smoothstep01(st / 0.25f);
  const bool skimming = slide && (st < 0 || st >= 0.31f);
  if (run) {
    float c = std::sin(t * 10);
    q.torsoDeg = 78;
    q.frontHip = -90 + c * 40, q.backHip = -90 - c * 40;
    q.frontKnee = -25 - std::max(0.0f, -c) * 40, q.backKnee = -25 - std::max(0.0f, c) * 40;
    q.frontShoulder = -40 - c * 30, q.backShoulder = -110 + c * 40;
    q.frontHand = 40;
    capeBlow = 1;
  } else if (s2) {
    // The staff held high, the star gathering on its head.
    q.torsoDeg = 95;
    q.frontShoulder = 75, q.frontElbow = 10, q.frontHand = 88;
    q.backShoulder = -120, q.backElbow = 30;
    q.frontHip = -80, q.frontKnee = -10, q.backHip = -105;
    orbGlow = 0.8f + clamp01(st / 0.25f);
  } else if (atk) {
    // The staff raised high, then driven down into the ground just before its feet.
    HumanoidPose up = q, down = q;
    up.torsoDeg = 96;
    up.frontShoulder = 98, up.frontElbow = -6, up.frontHand = 92;
    up.backShoulder = 100, up.backElbow = 10;
    up.frontHip = -80, up.frontKnee = -10, up.backHip = -105, up.backKnee = -5;
    down.torsoDeg = 80;
    down.frontShoulder = -62, down.frontElbow = 4, down.frontHand = -86;
    down.backShoulder = -120, down.backElbow = 25;
    down.frontHip = -62, down.frontKnee = -40, down.backHip = -115, down.backKnee = -25;
    q = blend(up, down, strikeDown);
    orbGlow = 1;
  } else if (slide) {
    // Down and back until it lies on the streak of light, feet first, its staff held along it.
    HumanoidPose stand = q, low = q;
    low.hip = {0, 0.42f};
    low.torsoDeg = 160;
    low.headDeg = -60;
    low.frontHip = -8, low.frontKnee = 0, low.backHip = -30, low.backKnee = 50;
    low.frontShoulder = 10, low.frontElbow = 0, low.backShoulder = -178, low.backElbow = 0;
    low.frontHand = 4;
    q = blend(stand, low, crouch);
    capeBlow = skimming ? 1.4f : 0.3f;
  } else if (s1) {
    // The palm thrown open at arm's length, the fan gathering in it.
    q.frontShoulder = -35, q.frontElbow = 0, q.frontHand = 60;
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
    q.frontShoulder = -30, q.frontElbow = 40, q.backShoulder = -95;
    q.frontHand = 95;  // leaning on its staff, planted beside it
    orbGlow = 0;
  } else if (f.dead) {
    q.frontShoulder = -85, q.frontElbow = 0, q.backShoulder = -95, q.backElbow = 0;
    q.frontHand = 92;
    orbGlow = 0;
  }
  HumanoidJoints j = solveHumanoid(d, q);
  plantOnGround(j, d);
  // Lying back on its streak, its skirt and shoulders rest on the ground, not under it.
  if (slide) {
    const float lowest = std::min({j.hip.y - 0.45f, j.neck.y - 0.12f, j.head.y - d.headR});
    if (lowest < 0) {
      const Vec2 up{0, -lowest};
      for (Vec2* pt : {&j.hip, &j.neck, &j.shoulder, &j.head, &j.frontFoot, &j.backFoot}) *pt += up;
      for (LimbPose* l : {&j.frontArm, &j.backArm, &j.frontLeg, &j.backLeg}) l->root += up, l->joint += up, l->end += up;
    }
  }
  const float ol = 0.035f;
  const float k = 2.45f;

  p.push();
  if (f.dead)
    fallBack(p, 0.35f * k);
  else
    shadow(p, 2.2f);
  // The slide's streak of light along the ground, behind it.
  if (skimming) {
    for (int i = 0; i < 5; ++i) {
      const float y = 0.15f + 0.35f * static_cast<float>(i);
      const float len = 3.5f + 1.2f * std::sin(t * 20 + static_cast<float>(i));
      p.line({-len - 1.2f, y}, {-1.0f, y}, 0.08f, rgb(255, 236, 170, 150 - 20 * i));
    }
    p.ellipse({-0.4f, 0.1f}, {2.2f, 0.22f}, rgb(255, 240, 190, 120));
  }
  p.scale({k, k});
  // Halo of rays behind the head; it flares as a pause ends.
  {
    float hr = 0.62f * (1 + 0.25f * gather);
    Color hc = f.dead ? rgb(140, 130, 100, 80) : f.stun ? rgb(230, 210, 140, 110) : rgb(255, 226, 120, 170);
    Vec2 hc0 = j.head + Vec2{-0.05f, 0.02f};
    if (gather > 0) p.circle(hc0, hr * 1.5f, rgb(255, 236, 150, static_cast<int>(70 * gather)));
    for (int i = 0; i < 12; ++i) {
      float ang = t * (20 + 140 * gather) + static_cast<float>(i) * 30;
      p.line(hc0 + dirDeg(ang) * (hr * 0.9f), hc0 + dirDeg(ang) * (hr * (1.35f + 0.4f * gather)), 0.04f,
             withAlpha(hc, static_cast<unsigned char>(hc.a / 2 + 80 * gather)));
    }
    p.arc(hc0, hr, 0, 360, 0.06f, hc);
  }
  // Cape behind, streaming back when moving; a fallen god lies on it.
  if (!f.dead) {
    Vec2 n = j.neck;
    float flut = std::sin(t * 4) * 0.08f;
    Vec2 capePts[] = {n + Vec2{-0.05f, 0.05f}, n + Vec2{0.12f, -0.05f},
                      Vec2{n.x - 0.4f - capeBlow * 0.9f, std::max(0.1f, n.y - 1.2f + capeBlow * 0.5f + flut)},
                      Vec2{n.x - 0.8f - capeBlow * 1.1f, std::max(0.2f, n.y - 1.0f + capeBlow * 0.7f - flut)},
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
    p.circle(eye, 0.08f + 0.03f * gather, rgb(255, 255, 200, 120));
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
    if (s2) {
      // The star taking shape on the staff's head.
      const float grow = st < 0 ? 1.0f : clamp01(st / 0.25f);
      glow(p, tip + dir * 0.2f, 0.1f + 0.14f * grow, rgb(255, 244, 200), t);
      for (int i = 0; i < 4; ++i) {
        const Vec2 r = dirDeg(t * 90 + 45.0f * static_cast<float>(i)) * (0.2f + 0.25f * grow);
        p.line(tip + dir * 0.2f - r, tip + dir * 0.2f + r, 0.025f, rgb(255, 250, 220, 200));
      }
    } else if (orbGlow > 0) {
      glow(p, tip + dir * 0.1f, 0.1f + 0.04f * orbGlow, orb, t);
    } else {
      p.circleOutlined(tip + dir * 0.1f, 0.1f, gold.dark, gold.line, ol);
    }
  }
  armWithHand(p, j.frontArm, 0.11f, 0.1f, 0.1f, skin, ol);
  if (s1) {
    // Three rays from the palm: the fan about to leave it.
    Vec2 hnd = j.frontArm.end;
    const float grow = st < 0 ? 1.0f : clamp01(st / 0.25f);
    for (int i = -1; i <= 1; ++i) {
      Vec2 d0 = dirDeg(20.0f * static_cast<float>(i));
      p.line(hnd + d0 * 0.15f, hnd + d0 * (0.25f + 0.5f * grow), 0.05f, rgb(255, 240, 170, 200));
    }
    glow(p, hnd + Vec2{0.12f, 0}, 0.06f + 0.06f * grow, rgb(255, 240, 170), t);
  }
  if (s3) {
    // Arms raised, light gathering between the hands, brighter as the pillar nears.
    const float call = st < 0 ? 1.0f : clamp01(st / 0.67f);
    glow(p, lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, 0.35f}, 0.16f + 0.18f * call, rgb(255, 220, 120), t);
    for (int i = 0; i < 3; ++i) {
      const float y = 0.35f + 0.3f * static_cast<float>(i) + std::fmod(t * 2, 0.3f);
      p.line(lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, y}, lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, y + 0.25f},
             0.03f, rgb(255, 240, 190, static_cast<int>(90 + 100 * call)));
    }
  }
  p.pop();
  // The staff's blow: light bursting out of the ground where it struck, as far as the blow reaches.
  if (atk && !s2 && strikeDown > 0.5f) {
    const float burst = st < 0 ? 0.5f : clamp01((st - 0.15f) / 0.15f);
    const Color c = rgb(255, 230, 140, static_cast<int>(230 * (1 - 0.5f * burst)));
    const Vec2 at{0.95f, 0.08f};
    p.ellipse(at, {0.35f + 0.35f * burst, 0.14f + 0.08f * burst}, withAlpha(c, static_cast<unsigned char>(c.a / 2)));
    for (int i = 0; i < 7; ++i) {
      const float ang = 25.0f + 21.7f * static_cast<float>(i);
      p.line(at + dirDeg(ang) * 0.2f, at + dirDeg(ang) * (0.45f + 0.6f * burst), 0.07f, c);
    }
  }
}

// What it sends out.

void drawGodBolt(Painter& p, float radius, float age, float time) {
  // A streak of light behind a bright head, flickering.
  const float flick = 1 + 0.1f * std::sin(time * 40 + age * 7);
  const float len = radius * (3 + 4 * clamp01(age / 0.15f));
  Vec2 streak[] = {{0, radius * 0.8f}, {0, -radius * 0.8f}, {-len, 0}};
  p.polygon(streak, rgb(255, 220, 120, 150));
  Vec2 core[] = {{0, radius * 0.4f}, {0, -radius * 0.4f}, {-len * 0.7f, 0}};
  p.polygon(core, rgb(255, 250, 220, 200));
  p.circle({0, 0}, radius * 1.5f * flick, rgb(255, 214, 110, 70));
  p.circle({0, 0}, radius * flick, rgb(255, 226, 140));
  p.circle({0, 0}, radius * 0.55f, rgb(255, 255, 240));
}

void drawGodStar(Painter& p, float radius, float age, float time) {
  const float in = clamp01(age / 0.2f);
  const float r = radius * (0.4f + 0.6f * in);
  p.circle({0, 0}, r * 2.6f, rgb(255, 230, 150, 40));
  p.circle({0, 0}, r * 1.7f, rgb(255, 230, 150, 80));
  // Eight points turning slowly.
  std::array<Vec2, 16> pts{};
  for (int i = 0; i < 16; ++i) {
    const float ang = time * 40 + 22.5f * static_cast<float>(i);
    pts[static_cast<std::size_t>(i)] = dirDeg(ang) * (i % 2 ? r * 0.55f : r * 1.35f);
  }
  p.polygon(pts, rgb(255, 232, 150));
  p.circle({0, 0}, r * 0.6f, rgb(255, 255, 235));
  // Motes gathering under it: the next spark.
  for (int i = 0; i < 3; ++i) {
    const float ph = std::fmod(time * 2.5f + static_cast<float>(i) / 3.0f, 1.0f);
    p.circle({0.15f * static_cast<float>(i - 1), -r * (0.6f + 0.8f * ph)}, radius * 0.12f * (1 - ph),
             rgb(255, 240, 190, 200));
  }
}

void drawGodSpark(Painter& p, float radius, float age, float time) {
  // A mote of light falling, a thin trail above it.
  const float flick = 1 + 0.15f * std::sin(time * 30 + age * 11);
  p.line({0, 0}, {0, radius * (2 + 4 * clamp01(age / 0.5f))}, radius * 0.5f, rgb(255, 230, 150, 110));
  p.circle({0, 0}, radius * 1.6f * flick, rgb(255, 220, 120, 70));
  p.circle({0, 0}, radius * flick, rgb(255, 232, 150));
  p.circle({0, 0}, radius * 0.5f, rgb(255, 255, 240));
}

void drawGodPillar(Painter& p, float width, float height, float age, float falls, float ends, float time) {
  constexpr float kFade = 0.35f;
  const float half = width * 0.5f;
  if (age < falls) {
    // The mark: a ring on the ground closing in, and a thread of light from above, both brightening.
    const float k = clamp01(age / falls);
    const int a = static_cast<int>(90 + 150 * k);
    // The column to come, faint and brightening, so its width reads before it falls.
    p.rect({-half, 0}, {half, height}, rgb(255, 236, 160, static_cast<int>(18 + 42 * k)));
    p.ellipse({0, 0.05f}, {half * (1.6f - 0.6f * k), 0.3f}, rgb(255, 214, 110, a / 2));
    p.ellipse({0, 0.05f}, {half, 0.22f}, rgb(255, 236, 160, a));
    for (int i = 0; i < 6; ++i) {
      const float ang = time * 120 + 60.0f * static_cast<float>(i);
      const Vec2 d = dirDeg(ang);
      p.circle({d.x * half * 0.9f, 0.1f + d.y * 0.15f}, 0.08f, rgb(255, 245, 200, a));
    }
    p.rect({-0.05f - 0.1f * k, 0.2f}, {0.05f + 0.1f * k, height}, rgb(255, 240, 190, static_cast<int>(40 + 80 * k)));
    return;
  }
  // The column, full width, then dying away.
  const float fade = age < ends ? 1.0f : 1 - clamp01((age - ends) / kFade);
  if (fade <= 0) return;
  const float hit = clamp01((age - falls) / 0.08f);
  const float w = half * (0.6f + 0.4f * hit) * (0.7f + 0.3f * fade);
  p.rect({-w * 1.3f, 0}, {w * 1.3f, height}, rgb(255, 220, 120, static_cast<int>(70 * fade)));
  p.rect({-w, 0}, {w, height}, rgb(255, 236, 160, static_cast<int>(170 * fade)));
  p.rect({-w * 0.45f, 0}, {w * 0.45f, height}, rgb(255, 255, 235, static_cast<int>(230 * fade)));
  p.ellipse({0, 0.1f}, {w * 1.8f, 0.35f}, rgb(255, 245, 200, static_cast<int>(200 * fade)));
  for (int i = 0; i < 5; ++i) {
    const float y = std::fmod(time * 14 + static_cast<float>(i) * 2.7f, height);
    p.line({-w * 0.8f, y}, {-w * 0.8f, y + 0.8f}, 0.06f, rgb(255, 255, 255, static_cast<int>(160 * fade)));
    p.line({w * 0.7f, height - y}, {w * 0.7f, height - y - 0.6f}, 0.05f, rgb(255, 255, 255, static_cast<int>(140 * fade)));
  }
}

void drawGodBurst(Painter& p, float size, float age) {
  const float k = clamp01(age / 0.45f);
  const int a = static_cast<int>(230 * (1 - k));
  p.circle({0, 0}, size * (0.3f + 0.9f * k), rgb(255, 230, 150, a / 3));
  for (int i = 0; i < 8; ++i) {
    const Vec2 d = dirDeg(45.0f * static_cast<float>(i) + 10);
    p.line(d * size * (0.2f + 0.5f * k), d * size * (0.45f + 0.9f * k), 0.06f, rgb(255, 244, 200, a));
  }
  p.circle({0, 0}, size * 0.3f * (1 - k), rgb(255, 255, 235, a));
}

namespace {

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
