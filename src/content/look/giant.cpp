// The level-9 giant: its figure in every move it has, its quake's stones, its level's place and its emblem.
#include "content/look/giant.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/effects.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

constexpr float kScale = 2.55f;  // the shared humanoid rig, drawn large
// A stomp's rhythm: the front foot comes down at the first thud, the back one at the second; from the
// crouch it leaps, and at the stride it comes down out of the air onto its new place.
constexpr float kThud1 = 0.25f, kThud2 = 0.75f, kCrouch = 1.05f, kLeap = 1.25f, kStride = 1.5f;
constexpr float kFall = 0.25f;      // from the stride to the first thud, in the air
constexpr float kLeapHeight = 7.0f;  // how high it is thrown at the top of its leap
constexpr float kShockLife = 0.45f;

float num(const AnimState& a, const char* name, float otherwise) {
  return a.floats().find(name) != a.floats().end() ? a.getFloat(name) : otherwise;
}

// A thud's shock running along the ground in front of the foot that made it, as far as its blow reaches:
// a crack opening, clods of earth and snow thrown up along it, and a cloud of grey dust rolling out.
void groundShock(Painter& p, float x, float age, float reach) {
  if (age < 0 || age >= kShockLife) return;
  const float k = age / kShockLife;
  const float front = x + reach * smoothstep01(k * 2.2f);
  const float fade = 1 - smoothstep01((k - 0.4f) / 0.6f);
  auto alpha = [&](float a) { return static_cast<unsigned char>(255 * a * fade); };
  p.line({x, 0.03f}, {front, 0.03f}, 0.16f, rgb(52, 46, 44, alpha(0.9f)));
  for (int i = 0; i < 9; ++i) {
    const float fi = static_cast<float>(i);
    const float at = x + (front - x) * (fi + 0.5f) / 9.0f;
    // Each clod is thrown as the wave passes under it, and falls back.
    const float since = std::max(0.0f, age - 0.2f * (fi + 0.5f) / 9.0f);
    const float h = std::max(0.0f, (8.0f - 0.4f * fi) * since - 15.0f * since * since);
    const float r = 0.2f + 0.1f * backdrop::hash(fi + 5);
    p.circle({at, 0.4f + 0.8f * k}, 0.55f + 0.9f * k, rgb(140, 136, 140, alpha(0.55f)));
    p.circleOutlined({at + 0.3f * (backdrop::hash(fi) - 0.5f), 0.1f + h}, r, rgb(104, 92, 80, alpha(1)),
                     rgb(50, 44, 40, alpha(1)), 0.05f);
  }
  p.ellipse({x, 0.1f}, {0.9f + 2.0f * k, 0.3f + 0.2f * k}, rgb(130, 124, 128, alpha(0.6f)));
}

// The stone on its chain: a rough block with an iron ring, hanging from `hand` down to `at`.
void chainedStone(Painter& p, Vec2 hand, Vec2 at, float spinDeg, const Tone& stone, const Tone& iron) {
  const Vec2 d = at - hand;
  const float len = std::max(0.01f, d.length());
  const int links = std::max(3, static_cast<int>(len / 0.35f));
  for (int i = 0; i < links; ++i) {
    const Vec2 c = hand + d * ((static_cast<float>(i) + 0.5f) / static_cast<float>(links));
    p.circleOutlined(c, 0.13f, iron.dark, iron.line, 0.04f);
  }
  p.push();
  p.translate(at);
  p.rotate(spinDeg);
  p.scale({0.62f, 0.62f});
  const Vec2 block[] = {{-0.7f, -0.5f}, {0.65f, -0.6f}, {0.8f, 0.35f}, {0.5f, 0.7f},
                        {-0.55f, 0.65f}, {-0.85f, 0.15f}};
  drawShape(p, block, stone, 0.06f);
  p.line({-0.4f, 0.1f}, {0.3f, -0.2f}, 0.06f, stone.line);
  p.circleOutlined({0, 0.72f}, 0.2f, iron.dark, iron.line, 0.05f);
  p.pop();
}

struct GiantShown {
  HumanoidPose q;
  float air = 0;            // world units off the ground
  Vec2 stone{-1.6f, 1.2f};  // the chained stone's centre, in the rig's space
  float stoneSpin = 10;
  bool stoneInBack = true;  // hanging behind, from the back hand
  float chainDeg = -1000;   // swung by both hands: the way the chain runs from them (else at `stone`)
  float shock1 = -1, shock2 = -1;  // ages of the thuds' shocks
  float slamAge = -1;              // since the stone came down
  float quakeAge = -1;             // since the fists hit the ground
  float warn = -1;                 // 0..1 of a blow's wind-up, told over its head
  Color warnColor{};
};

constexpr Color kStompWarn = rgb(240, 170, 50);
constexpr Color kWeightWarn = rgb(235, 80, 50);
constexpr Color kQuakeWarn = rgb(250, 125, 40);
// From the crouch to the first thud after the stride it leaps into.
constexpr float kStrideWarn = kStride - kCrouch + kThud1;

GiantShown pose(const Flags& f, const AnimState& a, float t) {
  GiantShown s;
  HumanoidPose& q = s.q;
  q.hip = {0, 1.3f};
  const float breathe = std::sin(t * 1.5f);
  q.torsoDeg = 88 + breathe;
  q.frontShoulder = -75, q.frontElbow = 20, q.backShoulder = -105, q.backElbow = 15;
  q.frontHip = -80, q.frontKnee = -8, q.backHip = -100, q.backKnee = -5;
  const float sinceStride = num(a, "SinceStride", 10);
  const bool landing = sinceStride >= 0 && sinceStride < kFall;

  if (f.on("Hiting")) {
    const float st = std::max(0.0f, num(a, "StompTime", 0));
    const float count = num(a, "StompCount", 0);
    // The front foot: lifted high for the first thud (or, after a stride, reaching down as it falls),
    // planted at the thud.
    if (st < kThud1) {
      const float k = count > 0 ? 1.0f : smoothstep01(st / 0.18f);
      q.frontHip = lerp(-80, count > 0 ? -60 : -15, k), q.frontKnee = lerp(-8, count > 0 ? -20 : -95, k);
      q.frontShoulder = lerp(-75, 30, k), q.backShoulder = lerp(-105, 150, k);
      q.torsoDeg = 96;
    } else if (st < kThud2) {
      // The back foot's turn: up from 0.45, down at the second thud.
      const float k = smoothstep01((st - 0.45f) / 0.22f) * (st < kThud2 - 0.03f ? 1.0f : 0.0f);
      q.frontHip = -62, q.frontKnee = -15;
      q.backHip = lerp(-105, -40, k), q.backKnee = lerp(-5, -105, k);
      q.frontShoulder = lerp(-60, 150, k), q.backShoulder = lerp(-110, 20, k);
      q.torsoDeg = 92 - 6 * k;
    } else if (st < kCrouch) {
      q.frontHip = -65, q.frontKnee = -12;
    } else {
      // Down into the crouch, then up and away.
      const float c = smoothstep01((st - kCrouch) / (kLeap - kCrouch));
      const float up = clamp01((st - kLeap) / (kStride - kLeap));
      q.hip.y = 1.3f - 0.35f * c * (1 - up);
      q.frontHip = lerp(-60, -30, c), q.frontKnee = lerp(-15, -100, c * (1 - up));
      q.backHip = lerp(-100, -130, c), q.backKnee = lerp(-5, -20, c);
      q.frontShoulder = lerp(-60, 120, up), q.backShoulder = lerp(-110, 140, up);
      q.torsoDeg = 88 + 12 * c;
      s.air = kLeapHeight * up * up;
    }
    // Told before it lands: the first thud of a series, and each stride onto the hero (the last stride only
    // takes it back to its place) up to the thud it comes down with.
    if (count == 0 && st < kThud1) s.warn = st / kThud1, s.warnColor = kStompWarn;
    if (count < 2 && st >= kCrouch) s.warn = (st - kCrouch) / kStrideWarn, s.warnColor = kStompWarn;
    if (count > 0 && st < kThud1) s.warn = (kStride - kCrouch + st) / kStrideWarn, s.warnColor = kStompWarn;
    s.shock1 = st - kThud1;
    s.shock2 = st - kThud2;
    s.stone = {-1.5f, 0.5f};
  } else if (f.on("Weight")) {
    // Swung up behind and overhead while it winds up, then brought down on the ground in front.
    const float w = std::max(0.0f, num(a, "WeightTime", 0));
    const float slam = std::max(0.05f, num(a, "WeightSlam", 0.55f));
    const float up = smoothstep01(w / (slam * 0.75f));
    const float down = clamp01((w - slam * 0.75f) / (slam * 0.25f));
    const float ang = w < slam ? lerp(lerp(-150, 100, up), -10, down * down) : -10;
    q.frontShoulder = lerp(-75, ang, std::min(1.0f, up * 2)), q.frontElbow = lerp(20, -10, up);
    q.backShoulder = lerp(-105, ang + 10, std::min(1.0f, up * 2)), q.backElbow = lerp(15, 0, up);
    q.torsoDeg = lerp(88, 104, up) - 20 * (w < slam ? down : 1);
    q.frontHip = -70, q.frontKnee = -25, q.backHip = -112, q.backKnee = -5;
    s.stoneInBack = false;
    if (w < slam) s.chainDeg = ang, s.warn = w / slam, s.warnColor = kWeightWarn;
    // Down on the ground where the blow lands, in the rig's units: over the middle of its area.
    s.stoneSpin = w * 220;
    if (w >= slam) {
      s.stone = {2.2f, 0.38f};
      s.slamAge = w - slam;
      s.stoneSpin = 0;  // lying flat where it came down
    }
  } else if (f.on("Stones")) {
    // Both fists raised, then down on the ground, then pounding it while the stones come down.
    const float qt = std::max(0.0f, num(a, "QuakeTime", 0));
    if (qt < 0.25f) {
      s.warn = qt / 0.25f, s.warnColor = kQuakeWarn;
      const float k = smoothstep01(qt / 0.2f);
      q.frontShoulder = lerp(-75, 110, k), q.backShoulder = lerp(-105, 100, k);
      q.frontElbow = q.backElbow = -10;
      q.torsoDeg = 92 + 8 * k;
    } else {
      const float beat = 0.5f + 0.5f * std::cos((qt - 0.25f) * 2 * 3.14159f * 1.6f);
      q.hip = {0, 0.95f};
      q.torsoDeg = 45 + 12 * beat;
      q.frontShoulder = lerp(-75, -20, beat), q.frontElbow = -10, q.backShoulder = lerp(-90, -30, beat);
      q.backElbow = -10;
      q.frontHip = -30, q.frontKnee = -100, q.backHip = -120, q.backKnee = -40;
      q.headDeg = -10;
      s.quakeAge = qt - 0.25f;
    }
    s.stone = {-1.7f, 0.45f};
  }
  if (landing && !f.dead) {
    // Out of the air onto its new place, the front foot reaching down first.
    const float k = 1 - sinceStride / kFall;
    s.air = kLeapHeight * k * k;
    q.frontHip = -55, q.frontKnee = -15, q.backHip = -125, q.backKnee = -40;
    q.frontShoulder = 110, q.backShoulder = 130;
  }
  return s;
}

void drawGiantFigure(Painter& p, const AnimState& a, const PoseInput& in) {
  const Flags f = readFlags(a);
  const float t = in.time;
  Tone skin = tone(rgb(186, 150, 124), in);
  Tone skinBack = tone(rgb(156, 122, 100), in);
  const Tone furT = tone(rgb(112, 82, 54), in);
  const Tone trim = tone(rgb(220, 215, 205), in);
  const Tone hair = tone(rgb(120, 70, 40), in);
  const Tone stoneT = tone(rgb(126, 128, 136), in);
  const Tone iron = tone(rgb(70, 70, 78), in);
  if (f.dead) skin = dimmed(skin, 0.3f), skinBack = dimmed(skinBack, 0.3f);
  HumanoidDims d;
  d.thigh = 0.62f, d.shin = 0.6f, d.torso = 1.0f, d.headR = 0.3f, d.upperArm = 0.6f, d.foreArm = 0.58f;
  d.footR = 0.13f, d.hipSpread = 0.12f;
  GiantShown s = pose(f, a, t);
  HumanoidJoints j = solveHumanoid(d, s.q);
  plantOnGround(j, d);
  const float ol = 0.03f;
  // In the rig's units: where the front toe rests, and so where a thud's shock starts.
  const float toe = j.frontFoot.x;

  // On the ground, in world units: the thuds' shocks and the stone's landing, under the figure.
  groundShock(p, toe * kScale, s.shock1, 4.7f);
  groundShock(p, toe * kScale, s.shock2, 4.7f);
  if (s.slamAge >= 0) {
    p.push();
    p.translate({s.stone.x * kScale, 0});
    drawDust(p, s.slamAge);
    p.pop();
    groundShock(p, s.stone.x * kScale - 1.5f, s.slamAge, 3.0f);
  }
  if (s.quakeAge >= 0) groundShock(p, toe * kScale - 0.5f, std::fmod(s.quakeAge, 0.625f), 5.5f);

  if (f.dead) {
    // Let go as it fell: the stone lies behind it on the ground.
    p.push();
    p.scale({kScale, kScale});
    chainedStone(p, {-1.2f, 0.6f}, {-1.9f, 0.36f}, 8, stoneT, iron);
    p.pop();
    s.stoneInBack = false;
    s.chainDeg = -1000;
    s.stone = {-100, -100};
  }
  p.push();
  if (f.dead) {
    fallBack(p, 0.4f * kScale);
  } else {
    // Its shadow stays on the ground while it is in the air, shrinking as it rises.
    p.push();
    p.scale({1 - 0.06f * s.air, 1});
    shadow(p, 2.6f);
    p.pop();
    p.translate({0, s.air});
  }
  p.scale({kScale, kScale});
  const Vec2 backHand = j.backArm.end;
  // The stone hangs behind from the back hand, or is swung with both hands.
  if (s.stoneInBack) chainedStone(p, backHand, s.stone, s.stoneSpin, stoneT, iron);
  // Back limbs.
  legWithFoot(p, j.backLeg, j.backFoot, 0.17f, 0.15f, skinBack, d.footR, furT, ol);
  armWithHand(p, j.backArm, 0.16f, 0.15f, 0.15f, skinBack, ol);
  // Torso: a big belly under a fur tunic.
  p.push();
  p.translate(j.hip);
  p.rotate(j.torsoDeg - 90);
  const Vec2 belly[] = {{-0.4f, -0.1f}, {0.45f, -0.1f}, {0.62f, 0.45f}, {0.5f, 1.0f}, {-0.4f, 1.05f}, {-0.5f, 0.4f}};
  drawShape(p, belly, skin, ol);
  const Vec2 tunic[] = {{-0.48f, -0.3f}, {0.52f, -0.3f}, {0.6f, 0.25f}, {0.1f, 0.9f},
                        {-0.3f, 1.05f},  {-0.5f, 0.6f},  {-0.55f, 0.1f}};
  drawShape(p, tunic, furT, ol);
  p.line({-0.5f, 0.1f}, {0.58f, 0.1f}, 0.07f, hair.line);  // belt
  for (int i = 0; i < 6; ++i) {
    const float x = -0.45f + 0.19f * static_cast<float>(i);
    p.circle({x, -0.3f}, 0.07f, trim.light);
  }
  p.pop();
  // Head: bald brow, heavy beard; a roar while it strikes.
  beginHead(p, j, d.headR, skin, ol);
  const Vec2 bd[] = {{-0.1f, 0.02f}, {0.32f, 0.0f}, {0.3f, -0.35f}, {0.05f, -0.6f}, {-0.2f, -0.3f}};
  drawShape(p, bd, hair, ol);
  const bool roar = f.on("Hiting") || f.on("Weight") || f.on("Stones");
  if (roar) p.ellipse({0.22f, -0.1f}, {0.08f, 0.06f}, rgb(60, 20, 20));
  p.line({0.08f, 0.12f}, {0.3f, roar ? 0.06f : 0.1f}, 0.05f, hair.line);
  const Vec2 eye{0.2f, 0.06f};
  if (f.dead)
    deadEye(p, eye, 0.04f, skin.line);
  else
    p.circle(eye, 0.035f, rgb(30, 30, 40));
  p.circle({0.3f, -0.02f}, 0.06f, shade(skin.light, 0.92f));
  p.pop();
  // Front limbs.
  legWithFoot(p, j.frontLeg, j.frontFoot, 0.18f, 0.16f, skin, d.footR, furT, ol);
  armWithHand(p, j.frontArm, 0.17f, 0.16f, 0.16f, skin, ol);
  if (!s.stoneInBack && !f.dead) {
    const Vec2 hands = lerp(j.frontArm.end, j.backArm.end, 0.5f);
    constexpr float kChain = 1.1f;  // in the rig's units
    const Vec2 at = s.chainDeg > -999 ? hands + dirDeg(s.chainDeg) * kChain : s.stone;
    chainedStone(p, hands, at, s.stoneSpin, stoneT, iron);
  }
  p.pop();
  if (s.warn >= 0 && !f.dead) drawWindUpAlert(p, j.head * kScale + Vec2{0, s.air + 1.6f}, s.warn, s.warnColor, t);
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
    const float fi = static_cast<float>(i);
    const float k = 1 - std::fmod(t * (0.06f + 0.04f * hash(fi)) + hash(fi + 3), 1.0f);
    const float x = lerp(v.left, v.right, std::fmod(hash(fi + 1) + std::sin(t * 0.5f + fi) * 0.01f + 1, 1.0f));
    speck(p, {x, v.yAt(k)}, 0.06f + 0.06f * hash(fi + 8), rgb(255, 255, 255, 210));
  }
}

}  // namespace place

// The level card's emblem.
void emblemGiant(Painter& p) {
  const Tone skin = makeTone({214, 170, 130, 255});
  drawBall(p, {0, 0.06f}, 0.36f, skin, 0.05f);
  const std::array<Vec2, 5> beard{Vec2{-0.36f, 0.0f}, Vec2{0.36f, 0.0f}, Vec2{0.26f, -0.34f}, Vec2{0, -0.46f},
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

void drawGiant(Painter& p, const AnimState& a, const PoseInput& in) {
  // Its body stands behind the front foot it is placed by: the figure is drawn over it.
  p.push();
  p.translate({num(a, "BodyX", 0) + 0.1f, 0});
  drawGiantFigure(p, a, in);
  p.pop();
}

void drawGiantStone(Painter& p, float radius, float spinDeg, float height) {
  // Its shadow on the ground below, tighter and darker as it nears; the stone over it.
  const float k = clamp01(1 - height / 16.0f);
  p.ellipse({0, -height + 0.04f}, {radius * (2.2f - 1.2f * k), radius * 0.34f},
            rgb(30, 34, 48, static_cast<unsigned char>(70 + 130 * k)));
  drawStone(p, radius, spinDeg);
  // A few grains of rubble falling with it.
  for (int i = 0; i < 3; ++i) {
    const float fi = static_cast<float>(i);
    p.circle({(fi - 1) * radius * 0.9f, radius * (1.3f + 0.5f * fi)}, radius * 0.14f, rgb(150, 140, 126, 200));
  }
}

}  // namespace tt::look
