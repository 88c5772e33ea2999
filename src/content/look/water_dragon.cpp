// The level-3 water dragon: a teal sea serpent with a golden crest, its neck rising out of the water at
// y = 0, and what it sends out: the ray, the dive's wave, its splashes and its bursting bubbles.
// The figure is drawn facing +x like every figure and turned round at the end, because the dragon's own
// object looks toward -x at rotation 0.
#include <algorithm>
#include <cmath>

#include "content/look/effects.hpp"
#include "content/look/figure_parts.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/water_dragon.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"
#include "enemies/water_dragon_controller.hpp"
#include "enemies/water_dragon_parts.hpp"

namespace tt::look {

namespace {

using namespace figure;
using Ctl = WaterDragonController;
using Head = WaterDragonHead;

constexpr float kLine = 0.08f;
// The drawn head's middle at rest and where the snap takes it (the head box's place in data/bosses.cfg
// headLunge), the lowered mouth of the ray (rayOffset) and the mouth of the volley (spellSpawn), seen
// facing +x.
constexpr Vec2 kHeadRest{2.2f, 4.9f}, kHeadLunge{5.0f, 2.2f};
constexpr Vec2 kRayMouth{2.6f, 1.8f}, kSpellMouth{2.4f, 4.5f};
constexpr Vec2 kMouthInHead{2.0f, -0.2f};   // the corner of the jaws in the head's own frame
constexpr Vec2 kCentreInHead{0.8f, 0.1f};   // the middle of the head in its own frame

struct DragonPose {
  Vec2 head{1.4f, 4.5f};  // the back of the head
  float headDeg = -6;     // snout direction
  float jaw = 8;          // degrees the lower jaw opens
  float neckBend = -1.3f;
  float rise = 1;         // 1 standing out of the water, 0 under it
  float mouthGlow = 0;    // the ray gathering in the mouth, 0..1
  float bubble = 0;       // a bubble swelling in the mouth, 0..1
};

// The head placed so that its `inHead` point sits at `at`, the snout pointing at `deg`.
Vec2 headFor(Vec2 at, Vec2 inHead, float deg) { return at - rotated(inHead, deg); }

struct DragonTones {
  Tone scale, belly, crest, fin;
};

DragonTones dragonTones(const Flags& f, const PoseInput& in) {
  DragonTones t{tone(rgb(48, 146, 166), in), tone(rgb(196, 230, 200), in), tone(rgb(240, 196, 70), in),
                tone(rgb(96, 204, 222), in)};
  if (f.dead) {
    t.scale = dimmed(t.scale, 0.45f);
    t.crest = dimmed(t.crest, 0.45f);
    t.fin = dimmed(t.fin, 0.45f);
  }
  return t;
}

void drawHead(Painter& p, const DragonPose& d, const DragonTones& c, const Flags& f, const PoseInput& in) {
  p.push();
  p.translate(d.head);
  p.rotate(d.headDeg);
  // The golden crest of the portrait, fanning back from the top of the head.
  Vec2 crest[] = {{-0.45f, 0.4f}, {-1.5f, 1.35f}, {-1.05f, 0.75f}, {-1.85f, 0.7f}, {-0.7f, 0.05f}};
  drawShape(p, crest, c.crest, kLine);
  // Lower jaw, hinged at the back of the head.
  p.push();
  p.translate({-0.2f, -0.15f});
  p.rotate(-d.jaw);
  Vec2 jaw[] = {{0.0f, 0.1f}, {1.8f, -0.02f}, {1.85f, -0.2f}, {0.2f, -0.48f}, {-0.3f, -0.2f}};
  drawShape(p, jaw, c.belly, kLine);
  for (int i = 0; i < 4; ++i) {
    float x = 0.55f + 0.3f * static_cast<float>(i);
    Vec2 tooth[] = {{x, 0.0f}, {x + 0.12f, 0.0f}, {x + 0.06f, 0.2f}};
    p.polygon(tooth, rgb(246, 246, 236));
  }
  p.pop();
  if (d.jaw > 14) p.ellipse({0.7f, -0.18f}, {0.8f, std::min(0.35f, d.jaw * 0.008f)}, rgb(110, 26, 48));
  // Upper head and snout: the portrait's long wedge.
  Vec2 top[] = {{-0.55f, -0.1f}, {-0.5f, 0.45f}, {0.2f, 0.72f}, {1.1f, 0.48f},
                {2.05f, 0.2f},   {2.15f, -0.05f}, {1.0f, -0.14f}, {0.0f, -0.22f}};
  drawShape(p, top, c.scale, kLine);
  for (int i = 0; i < 4; ++i) {
    float x = 0.75f + 0.32f * static_cast<float>(i);
    Vec2 tooth[] = {{x, -0.12f}, {x + 0.13f, -0.12f}, {x + 0.06f, -0.34f}};
    p.polygon(tooth, rgb(246, 246, 236));
  }
  p.circle({1.9f, 0.2f}, 0.06f, c.scale.line);  // nostril
  Vec2 eye{0.45f, 0.34f};
  if (f.dead) {
    deadEye(p, eye, 0.14f, c.scale.line);
  } else if (f.stun) {
    dizzyEye(p, eye, 0.16f, in.time, c.scale.line);
  } else {
    p.ellipse(eye, {0.2f, 0.16f}, rgb(255, 236, 110));
    p.ellipse(eye + Vec2{0.04f, 0}, {0.05f, 0.13f}, rgb(20, 20, 10));
  }
  p.pop();
  const Vec2 mouth = d.head + rotated(kMouthInHead + Vec2{0.25f, 0}, d.headDeg);
  if (d.mouthGlow > 0) glow(p, mouth, 0.12f + 0.3f * d.mouthGlow, rgb(150, 235, 255), in.time);
  if (d.bubble > 0) {
    const float r = 0.12f + 0.26f * d.bubble;
    Vec2 b = mouth + rotated({r * 0.7f, 0.05f}, d.headDeg);
    p.circleOutlined(b, r, rgb(120, 190, 240, 140), rgb(220, 245, 255, 230), 0.05f);
  }
}

void drawNeck(Painter& p, const DragonPose& d, const DragonTones& c) {
  const Vec2 base{-0.2f, -0.3f};
  const Vec2 end = d.head + rotated({-0.35f, -0.05f}, d.headDeg);
  const Vec2 ctrl = lerp(base, end, 0.5f) + Vec2{d.neckBend, 0.2f};
  Vec2 neck[9];
  sampleCurve(neck, base, ctrl, end);
  float r[9] = {0.82f, 0.78f, 0.73f, 0.68f, 0.63f, 0.58f, 0.54f, 0.51f, 0.49f};
  tube(p, neck, r, c.scale, kLine);
  for (int i = 1; i < 8; ++i) {
    Vec2 dir = neck[i + 1] - neck[i - 1];
    float len = std::max(dir.length(), 1e-4f);
    Vec2 n{dir.y / len, -dir.x / len};  // right of the way up: the front of the neck
    p.ellipse(neck[i] + n * (r[i] * 0.55f), {r[i] * 0.42f, r[i] * 0.3f}, c.belly.light);
    // Spines along the back.
    Vec2 back = neck[i] - n * r[i];
    Vec2 spine[] = {back + dir * (0.18f / len), back - n * 0.38f, back - dir * (0.18f / len)};
    p.polygon(spine, i % 2 ? c.crest.dark : c.fin.dark);
  }
}

// One coil arching out of the water behind the neck, with its fin, and the tail's fluke: kept within two
// and a half units behind, where the dragon's back meets its pool's wall.
void drawCoils(Painter& p, const DragonPose& d, const DragonTones& c, float time) {
  const float h = 1.15f * d.rise;
  if (h > 0.1f) {
    const float cx = -1.5f + std::sin(time * 1.5f) * 0.08f;
    Vec2 arc[7];
    sampleCurve(arc, {cx - 0.8f, -0.25f}, {cx, h * 2.1f}, {cx + 0.8f, -0.25f});
    float r[7] = {0.4f, 0.45f, 0.5f, 0.52f, 0.5f, 0.45f, 0.4f};
    tube(p, arc, r, c.scale, kLine);
    Vec2 fin[] = {arc[2] + Vec2{0, 0.35f}, arc[3] + Vec2{-0.3f, 0.95f}, arc[4] + Vec2{0.1f, 0.35f}};
    drawShape(p, fin, c.crest, kLine * 0.8f);
  }
  const float flick = std::sin(time * 2.3f) * 10;
  p.push();
  p.translate({-2.3f, 0.05f + 0.25f * d.rise});
  p.rotate(30 + flick);
  Vec2 fluke[] = {{0, 0}, {-0.6f, 0.85f}, {-0.35f, 0.1f}, {-0.9f, -0.2f}};
  drawShape(p, fluke, c.fin, kLine);
  p.pop();
}

// Foam where the body meets the water, and bubbles while it sinks or surfaces.
void drawFoam(Painter& p, float time, bool churning) {
  Color foam = rgb(226, 246, 255, 210);
  float rip = std::sin(time * 3) * 0.1f;
  p.ellipse({-0.2f, -0.04f}, {1.25f + rip, 0.15f}, foam);
  p.ellipse({-1.5f, -0.04f}, {1.0f - rip, 0.12f}, foam);
  if (!churning) return;
  for (int i = 0; i < 7; ++i) {
    float k = std::fmod(time * 2.2f + static_cast<float>(i) * 0.15f, 1.0f);
    p.circle({-1.0f + static_cast<float>(i) * 0.35f, k * 2.2f}, 0.17f * (1 - k), foam);
  }
}

DragonPose poseOf(const Flags& f, const PoseInput& in) {
  DragonPose d;
  const float t = in.time, sway = std::sin(t * 1.6f);
  d.head = {1.4f + sway * 0.2f, 4.5f + std::sin(t * 2.1f) * 0.15f};
  d.headDeg = -6 + sway * 4;
  const Vec2 idleHead = d.head;
  const float idleDeg = d.headDeg;
  const float st = in.stateTime;
  if (f.dead) {
    d = {{2.2f, 0.5f}, -12, 26, 0.4f, 0.35f, 0, 0};
  } else if (f.stun) {
    d = {{1.9f, 2.5f + sway * 0.1f}, -48, 16, 0.6f, 0.75f, 0, 0};
  } else if (f.on("InWater")) {
    // Sinking: the neck slides down into the water, then only the splashes along the pool show it.
    const float k = smoothstep01((st >= 0 ? st : 0.6f) / 0.4f);
    d.rise = 1 - k;
    d.head = {idleHead.x * d.rise + 0.6f * k, idleHead.y * d.rise};
    d.headDeg = lerp(idleDeg, -40, k);
    d.jaw = 4;
  } else if (f.on("Attack")) {
    // The bite: rears back with the jaws wide, snaps forward and down, the jaws shut as the sound comes.
    const float bt = st >= 0 ? st : Ctl::kBiteSound;
    const float reach = Head::lungeAt(bt);
    const Vec2 centre = Head::placeAt(kHeadRest, kHeadLunge, reach);
    d.headDeg = lerp(8, -32, std::clamp(reach, 0.0f, 1.0f)) + (reach < 0 ? 18 * reach / -0.18f : 0);
    d.head = headFor(centre, kCentreInHead, d.headDeg);
    d.jaw = bt < Ctl::kBiteSound ? lerp(12, 48, smoothstep01(bt / Head::kSnapFull)) : 4;
    d.neckBend = lerp(-1.6f, 0.2f, std::clamp(reach, 0.0f, 1.0f));
  } else if (f.on("Ray")) {
    // The ray: the head comes down level with a hero's chest and the light gathers in the open mouth.
    const float rt = st >= 0 ? st : Ctl::kRayOn + 0.2f;
    const float k = smoothstep01(rt / 0.25f);
    const Vec2 low = headFor(kRayMouth, kMouthInHead, 0);
    d.head = lerp(idleHead, low, k);
    d.headDeg = lerp(idleDeg, 0, k);
    d.jaw = lerp(8, 38, k);
    d.neckBend = lerp(-1.3f, -0.2f, k);
    d.mouthGlow = rt < Ctl::kRayOn ? smoothstep01((rt - 0.05f) / (Ctl::kRayOn - 0.05f)) : 1;
  } else if (f.on("Spell")) {
    // The volley: the head thrown back, a bubble swelling in the mouth before each one leaves.
    const float vt = st >= 0 ? st : 0.1f;
    const float k = smoothstep01(vt / 0.15f);
    d.headDeg = lerp(idleDeg, 35, k);
    d.head = lerp(idleHead, headFor(kSpellMouth, kMouthInHead, 35), k);
    d.jaw = lerp(8, 30, k);
    d.neckBend = -1.7f;
    d.bubble = std::fmod(vt, Ctl::kBubbleGap) / Ctl::kBubbleGap;
  } else if (f.on("Start")) {
    // Surfacing after a dive (or at the start of the fight): the neck rises out of the water.
    const float k = smoothstep01((st >= 0 ? st : 0.2f) / 0.35f);
    d.rise = 0.35f + 0.65f * k;
    d.head = {idleHead.x, lerp(1.6f, idleHead.y, k)};
    d.headDeg = lerp(40, idleDeg, k);
    d.jaw = 14;
  }
  return d;
}

}  // namespace

void drawWaterDragon(Painter& p, const AnimState& a, const PoseInput& in) {
  const Flags f = readFlags(a);
  const DragonTones c = dragonTones(f, in);
  const DragonPose d = poseOf(f, in);
  p.push();
  p.scale({-1, 1});  // its object looks toward -x
  drawCoils(p, d, c, in.time);
  if (d.rise > 0.15f) {
    drawNeck(p, d, c);
    drawHead(p, d, c, f, in);
  }
  drawFoam(p, in.time, f.on("InWater") || f.on("Start"));
  if (f.stun) drawStunStars(p, d.head + rotated({0.6f, 1.1f}, d.headDeg), in.time);
  p.pop();
}

void drawDragonRay(Painter& p, float length, float thickness, float age, float time) {
  // The beam shoots out to its full length in a few frames, then burns and flickers.
  const float reach = length * smoothstep01(age / 0.08f);
  const float flicker = 0.85f + 0.15f * std::sin(time * 40) * std::sin(time * 23);
  const float h = thickness * 0.5f;
  p.ellipse({0, 0}, {h * 1.4f, h * 1.3f}, rgb(150, 230, 255, 120));
  p.roundedRect({0, -h * flicker}, {reach, h * flicker}, h * 0.8f, rgb(60, 150, 230, 110));
  p.roundedRect({0, -h * 0.55f}, {reach, h * 0.55f}, h * 0.5f, rgb(120, 210, 255, 200));
  p.roundedRect({0, -h * 0.22f}, {reach, h * 0.22f}, h * 0.2f, rgb(235, 250, 255, 240));
  // Rings running along it.
  for (int i = 0; i < 6; ++i) {
    float x = std::fmod(time * 22 + static_cast<float>(i) * length / 6, std::max(reach, 0.01f));
    p.ellipse({x, 0}, {0.12f, h * 0.95f}, rgb(220, 245, 255, 150));
  }
  p.circle({0, 0}, h * 0.6f, rgb(245, 252, 255, 230));
}

void drawDiveWave(Painter& p, float radius, float age, float time) {
  // A crest rolling toward +x on the water, its collider's circle sitting just above the surface.
  const float r = radius * (0.6f + 0.4f * smoothstep01(age / 0.15f));
  const float cy = radius + 0.1f;
  Vec2 body[] = {{-r * 2.4f, 0}, {-r * 1.2f, cy * 0.6f}, {-r * 0.2f, cy + r * 0.9f}, {r * 0.7f, cy + r * 0.7f},
                 {r * 1.05f, cy + r * 0.15f}, {r * 0.6f, cy * 0.5f}, {r * 1.1f, 0}};
  p.polygonOutlined(body, rgb(60, 150, 210, 220), rgb(20, 70, 120, 230), 0.06f);
  Vec2 face[] = {{-r * 1.6f, 0}, {-r * 0.6f, cy * 0.7f}, {r * 0.3f, cy + r * 0.5f}, {r * 0.4f, cy * 0.6f},
                 {r * 0.9f, 0}};
  p.polygon(face, rgb(110, 195, 240, 200));
  // Foam curling over the lip, and spray thrown back.
  for (int i = 0; i < 5; ++i) {
    float fi = static_cast<float>(i);
    Vec2 at{-r * 0.3f + r * 0.28f * fi, cy + r * (0.85f - 0.12f * fi) + 0.05f * std::sin(time * 12 + fi)};
    p.circle(at, r * (0.22f - 0.02f * fi), rgb(235, 250, 255, 235));
  }
  for (int i = 0; i < 4; ++i) {
    float fi = static_cast<float>(i);
    float k = std::fmod(time * 3 + fi * 0.25f, 1.0f);
    p.circle({-r * (0.6f + 1.6f * k), cy + r * (0.9f + 0.8f * k) - 2.2f * k * k}, r * 0.12f * (1 - k),
             rgb(220, 245, 255, 200));
  }
}

void drawWaterSplash(Painter& p, float size, float age) {
  constexpr float kLife = 0.6f;
  if (age < 0 || age >= kLife) return;
  const float k = age / kLife;
  const unsigned char a = static_cast<unsigned char>(230 * (1 - k * k));
  // A ring on the water and droplets thrown up that fall back.
  p.ellipse({0, 0.02f}, {size * (0.6f + 1.4f * k), size * 0.16f}, rgb(220, 245, 255, a / 2));
  for (int i = 0; i < 7; ++i) {
    const float fi = static_cast<float>(i);
    const float vx = (fi - 3) * 1.6f * size, vy = (6.5f - std::fabs(fi - 3) * 1.2f) * size;
    const Vec2 at{vx * age, vy * age - 14 * size * age * age};
    if (at.y < -0.05f) continue;
    p.circle(at, size * (0.2f - 0.015f * std::fabs(fi - 3)) * (1 - 0.5f * k), rgb(200, 238, 255, a));
  }
  // The column of the splash itself.
  Vec2 column[] = {{-size * 0.5f, 0}, {-size * 0.2f, size * 1.8f * (1 - k)}, {0, size * 2.3f * (1 - k)},
                   {size * 0.2f, size * 1.8f * (1 - k)}, {size * 0.5f, 0}};
  p.polygon(column, rgb(150, 215, 250, a));
}

void drawBubblePop(Painter& p, float radius, float age) {
  constexpr float kLife = 0.4f;
  if (age < 0 || age >= kLife) return;
  const float k = age / kLife;
  const unsigned char a = static_cast<unsigned char>(230 * (1 - k));
  p.arc({0, 0}, radius * (1 + 1.5f * k), 0, 360, radius * 0.15f, rgb(220, 245, 255, a));
  for (int i = 0; i < 6; ++i) {
    const Vec2 dir = dirDeg(30 + 60 * static_cast<float>(i));
    p.circle(dir * (radius * (0.6f + 2.2f * k)), radius * 0.16f * (1 - k), rgb(180, 230, 255, a));
  }
}

namespace {

// The level's place.
namespace place {
using namespace backdrop;

void lake(Painter& p, const View& v, float t) {
  sky(p, v, rgb(200, 230, 245), rgb(80, 140, 210));
  scatter(v, 0.95f, 18, 10, [&](float x, float r, float) {
    cloud(p, {x + std::sin(t * 0.1f + r * 6) * 3, v.yAt(0.7f + 0.2f * r)}, v.height() * (0.04f + 0.03f * r),
          rgb(255, 255, 255, 200));
  });
  // Snow-capped peaks around a mountain lake: the caps, then the same peaks a little lower in rock.
  ridge(p, v, 0.9f, 0.4f, 0.26f, 12, Profile::Peaks, 0.3f, rgb(236, 244, 250));
  ridge(p, v, 0.9f, 0.37f, 0.26f, 12, Profile::Peaks, 0.3f, rgb(120, 150, 180));
  // Falls pouring down cliffs into the lake.
  scatter(v, 0.8f, 34, 8, [&](float x, float r, float c) {
    float b = v.yAt(0.43f), h = v.height() * (0.16f + 0.06f * r), w = h * 0.42f;
    Vec2 cliff[] = {{x - w, b}, {x - w * 0.8f, b + h * 0.7f}, {x - w * 0.3f, b + h}, {x + w * 0.25f, b + h * 0.96f},
                    {x + w * 0.7f, b + h * 0.8f}, {x + w, b}};
    p.polygon(cliff, rgb(88, 104, 120));
    float fw = w * 0.16f, top = b + h * 0.97f;
    p.gradientRect({x - fw, b}, {x + fw, top}, rgb(200, 232, 248, 230), rgb(236, 248, 255, 240));
    for (int i = 0; i < 4; ++i) {
      float k = std::fmod(t * 0.9f + static_cast<float>(i) * 0.25f + hash(c), 1.0f);
      float y = lerp(top, b, k);
      p.rect({x - fw * 0.6f, y - h * 0.05f}, {x + fw * 0.3f, y}, rgb(255, 255, 255, 200));
    }
    disc(p, {x, b}, {fw * 3.2f, h * 0.07f}, rgb(240, 250, 255, 210), 10);
  });
  // The far lake, its glints moving, and a wooded shore in front of it.
  p.gradientRect({v.left - 1, v.yAt(0.3f)}, {v.right + 1, v.yAt(0.44f)}, rgb(40, 100, 150), rgb(110, 170, 210));
  scatter(v, 0.7f, 4.0f, 2, [&](float x, float r, float c) {
    float y = v.yAt(0.39f + 0.045f * r);
    float w = (0.3f + 0.5f * hash(c + 4)) * (0.8f + 0.2f * std::sin(t * 2 + c));
    p.rect({x - w, y}, {x + w, y + v.height() * 0.003f}, rgb(230, 245, 255, 160));
  }, 30);
  ridge(p, v, 0.6f, 0.3f, 0.07f, 8, Profile::Hills, 3.0f, rgb(60, 110, 80));
  scatter(v, 0.6f, 4.8f, 2, [&](float x, float r, float) {
    pine(p, {x, v.yAt(0.34f + 0.02f * r)}, v.height() * (0.06f + 0.04f * r), rgb(36, 84, 60), {}, false);
  }, 30);
  // Reeds along the near shore.
  scatter(v, 0.4f, 5.0f, 2, [&](float x, float r, float c) {
    if (r < 0.45f) return;
    for (int i = 0; i < 2; ++i) {
      float fi = static_cast<float>(i);
      float h = v.height() * (0.05f + 0.03f * hash(c + fi));
      float sway = std::sin(t * 1.5f + c + fi) * 0.2f;
      Vec2 foot{x + fi * 0.25f, v.yAt(0.36f)};
      p.line(foot, foot + Vec2{sway, h}, 0.1f, rgb(64, 96, 48));
      if (i == 0) p.line(foot + Vec2{sway, h * 0.75f}, foot + Vec2{sway * 1.1f, h * 0.95f}, 0.22f, rgb(110, 72, 40));
    }
  });
}

}  // namespace place

// The level card's emblem.
void emblemDragon(Painter& p) {
  Tone scale = makeTone({52, 150, 170, 255});
  std::array<Vec2, 8> head{Vec2{-0.4f, -0.3f}, Vec2{-0.3f, 0.2f},  Vec2{0.0f, 0.3f},   Vec2{0.44f, 0.1f},
                           Vec2{0.44f, -0.04f}, Vec2{0.1f, -0.1f}, Vec2{0.4f, -0.22f}, Vec2{-0.1f, -0.36f}};
  drawShape(p, head, scale, 0.05f);
  std::array<Vec2, 4> fin{Vec2{-0.3f, 0.2f}, Vec2{-0.36f, 0.46f}, Vec2{-0.12f, 0.4f}, Vec2{-0.1f, 0.28f}};
  p.polygonOutlined(fin, Color{240, 200, 80, 255}, scale.line, 0.04f);
  p.circle({0.04f, 0.14f}, 0.07f, Color{255, 240, 120, 255});
  p.circle({0.05f, 0.14f}, 0.03f, Color{20, 20, 20, 255});
}

const bool registered = registerBossLook(3, {.draw = drawWaterDragon,
                                              .emblem = emblemDragon,
                                              .backdrop = place::lake,
                                              .groundTop = rgb(90, 150, 70),
                                              .groundBody = rgb(100, 80, 56)});

}  // namespace

}  // namespace tt::look
