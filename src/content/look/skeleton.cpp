/*
 * Turns poses given as angles into joint positions and draws limbs, balls and free shapes with a
 * simple three-tone shading. Poses may be blended first; solveHumanoid then walks from the hip
 * outwards to place the joints, and plantOnGround can shift the result so the soles rest on y = 0
 * before anything is drawn. Drawing layers an outline colour, a dark body and a lighter patch
 * moved towards a fixed light. Angles are in degrees, counter-clockwise from +x with y up, and
 * points go through fixed-size stack buffers.
 */
#include "content/look/skeleton.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tt::look {

namespace {

// Light comes from above and slightly in front.
constexpr Vec2 kLightDir{0.45f, 0.89f};

// Moving all three points by the same amount leaves the stored angles valid.
void shiftLimb(LimbPose& l, Vec2 d) {
  l.root += d;
  l.joint += d;
  l.end += d;
}

// Round ends get few points: the characters are small on screen, and the outline hides the facets.
int capPoints(const Painter& p, float r) {
  // The radius is measured in pixels, so detail follows the current zoom. The step is the angle at
  // which a chord strays 0.8 pixels from the true arc: 10 pixels give 4 segments per half circle.
  // The cap of 9 makes stadium write at most 20 points, within its buffer of 24.
  float px = r * p.transform().uniformScale();
  if (px < 2) return 2;
  float step = 2 * std::acos(std::max(-1.0f, 1 - 0.8f / px));
  return std::clamp(static_cast<int>(std::ceil(3.14159265f / step)), 3, 9);
}

// A stadium around a-b in a fixed buffer: returns the point count.
std::size_t stadium(std::array<Vec2, 24>& out, Vec2 a, Vec2 b, float r, int n) {
  Vec2 d = b - a;
  // When a and b coincide there is no direction, so 0 is used and the two half circles close into
  // a full one. drawBall relies on this.
  float base = d.length() > 1e-6f ? std::atan2(d.y, d.x) / kDegToRad : 0.0f;
  std::size_t k = 0;
  // n counts segments, so each cap writes n + 1 points. It must be above zero because it divides
  // here.
  for (int i = 0; i <= n; ++i) out[k++] = b + dirDeg(base - 90 + 180.0f * static_cast<float>(i) / n) * r;
  for (int i = 0; i <= n; ++i) out[k++] = a + dirDeg(base + 90 + 180.0f * static_cast<float>(i) / n) * r;
  return k;
}

}  // namespace

Tone makeTone(Color base) { return {base, shade(base, 0.72f), shade(base, 0.32f)}; }

// The outline goes only halfway to white at full flash, so the figure keeps its contour. Each
// white takes the alpha of the tone it replaces, so translucent parts stay translucent.
Tone flashed(const Tone& t, float flash) {
  if (flash <= 0) return t;
  Color white{255, 255, 255, 255};
  float f = clamp01(flash);
  return {mix(t.light, withAlpha(white, t.light.a), f), mix(t.dark, withAlpha(white, t.dark.a), f * 0.9f),
          mix(t.line, withAlpha(white, t.line.a), f * 0.5f)};
}

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// t is not clamped, so values outside 0 to 1 extrapolate.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float smoothstep01(float t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}
Vec2 dirDeg(float deg) { return {std::cos(deg * kDegToRad), std::sin(deg * kDegToRad)}; }
Vec2 rotated(Vec2 v, float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The bend is relative to the upper segment. With both lengths 1, a root at the origin, upperDeg
// -90 and bendDeg -30, the joint is at (0, -1) and the end at about (-0.5, -1.87).
LimbPose solveLimb(Vec2 root, float upperLen, float lowerLen, float upperDeg, float bendDeg) {
  LimbPose l;
  l.root = root;
  l.upperDeg = upperDeg;
  l.lowerDeg = upperDeg + bendDeg;
  l.joint = root + dirDeg(upperDeg) * upperLen;
  l.end = l.joint + dirDeg(l.lowerDeg) * lowerLen;
  return l;
}

void drawBone(Painter& p, Vec2 a, Vec2 b, float r, const Tone& t, float outline) {
  // Outline as a larger silhouette underneath: three cheap fans instead of a stroked ring.
  std::array<Vec2, 24> pts;
  int n = capPoints(p, r + outline * 0.5f);
  float hw = outline * 0.5f;
  // The one buffer is refilled for each layer, so polygon has to finish with the points before it
  // returns.
  p.polygon(std::span<const Vec2>(pts.data(), stadium(pts, a, b, r + hw, n)), t.line);
  p.polygon(std::span<const Vec2>(pts.data(), stadium(pts, a, b, std::max(0.0f, r - hw), n)), t.dark);
  Vec2 d = b - a;
  float len = d.length();
  // A bone of no length has no normal, so the light direction stands in and avoids a division by
  // zero. Otherwise the normal is flipped to the side facing the light, whichever way the bone was
  // given.
  Vec2 nrm = len > 1e-5f ? Vec2{-d.y / len, d.x / len} : kLightDir;
  if (nrm.x * kLightDir.x + nrm.y * kLightDir.y < 0) nrm = -nrm;
  Vec2 off = nrm * (r * 0.28f);
  p.polygon(std::span<const Vec2>(pts.data(), stadium(pts, a + off, b + off, r * 0.55f, std::max(2, n - 1))),
            t.light);
}

void drawLimb(Painter& p, const LimbPose& l, float upperR, float lowerR, const Tone& upper, const Tone& lower,
              float outline) {
  drawBone(p, l.root, l.joint, upperR, upper, outline);
  drawBone(p, l.joint, l.end, lowerR, lower, outline);
}

void drawShape(Painter& p, std::span<const Vec2> pts, const Tone& t, float outline, float litShrink) {
  if (pts.size() < 3) return;
  p.polygonOutlined(pts, t.dark, t.line, outline);
  // This centre is the mean of the vertices, not of the area, so closely spaced points pull the
  // lit patch towards them.
  Vec2 c{};
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (Vec2 q : pts) {
    c += q;
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  c = c * (1.0f / static_cast<float>(pts.size()));
  float ext = std::min(maxX - minX, maxY - minY);
  // The shift grows with the narrower side of the bounds. For a side of 1 and litShrink 0.8 it is
  // about 0.07, less than the 0.1 margin that shrinking leaves.
  Vec2 shift = kLightDir * (ext * (1 - litShrink) * 0.35f);
  // Fixed-size scratch: shapes here are small, and drawing must not allocate.
  std::array<Vec2, 48> lit;
  // Points past the 48th are left out of the lit patch only; the body above uses them all.
  std::size_t n = std::min(pts.size(), lit.size());
  for (std::size_t i = 0; i < n; ++i) lit[i] = c + (pts[i] - c) * litShrink + shift;
  p.polygon(std::span<const Vec2>(lit.data(), n), t.light);
}

void drawBall(Painter& p, Vec2 c, float r, const Tone& t, float outline) {
  std::array<Vec2, 24> pts;
  int n = capPoints(p, r);
  float hw = outline * 0.5f;
  p.polygon(std::span<const Vec2>(pts.data(), stadium(pts, c, c, r + hw, n)), t.line);
  p.polygon(std::span<const Vec2>(pts.data(), stadium(pts, c, c, std::max(0.0f, r - hw), n)), t.dark);
  Vec2 lc = c + kLightDir * (r * 0.2f);
  p.polygon(std::span<const Vec2>(pts.data(), stadium(pts, lc, lc, r * 0.7f, std::max(2, n - 1))), t.light);
}

// Angles are mixed as plain numbers, not along the shorter turn: halfway between 170 and -170 is
// 0. A field added to the pose needs its own line here to be blended.
HumanoidPose blend(const HumanoidPose& a, const HumanoidPose& b, float t) {
  HumanoidPose r;
  r.hip = lerp(a.hip, b.hip, t);
  r.torsoDeg = lerp(a.torsoDeg, b.torsoDeg, t);
  r.headDeg = lerp(a.headDeg, b.headDeg, t);
  r.frontShoulder = lerp(a.frontShoulder, b.frontShoulder, t);
  r.frontElbow = lerp(a.frontElbow, b.frontElbow, t);
  r.backShoulder = lerp(a.backShoulder, b.backShoulder, t);
  r.backElbow = lerp(a.backElbow, b.backElbow, t);
  r.frontHip = lerp(a.frontHip, b.frontHip, t);
  r.frontKnee = lerp(a.frontKnee, b.frontKnee, t);
  r.backHip = lerp(a.backHip, b.backHip, t);
  r.backKnee = lerp(a.backKnee, b.backKnee, t);
  r.frontHand = lerp(a.frontHand, b.frontHand, t);
  r.backHand = lerp(a.backHand, b.backHand, t);
  return r;
}

HumanoidJoints solveHumanoid(const HumanoidDims& d, const HumanoidPose& pose) {
  HumanoidJoints j;
  j.hip = pose.hip;
  j.torsoDeg = pose.torsoDeg;
  // The head angle is relative to the torso, but shoulder and hip angles are passed on as they
  // are. Leaning the torso therefore moves the arms' roots without turning the arms.
  j.headDeg = pose.torsoDeg + pose.headDeg;
  Vec2 up = dirDeg(pose.torsoDeg);
  j.neck = j.hip + up * d.torso;
  j.shoulder = j.hip + up * (d.torso * d.shoulderAt);
  j.head = j.neck + dirDeg(j.headDeg) * (d.neck + d.headR);
  Vec2 back = Vec2{-up.y, up.x} * d.hipSpread;  // perpendicular, towards -x for an upright torso
  j.frontArm = solveLimb(j.shoulder, d.upperArm, d.foreArm, pose.frontShoulder, pose.frontElbow);
  j.backArm = solveLimb(j.shoulder + back, d.upperArm, d.foreArm, pose.backShoulder, pose.backElbow);
  j.frontLeg = solveLimb(j.hip, d.thigh, d.shin, pose.frontHip, pose.frontKnee);
  j.backLeg = solveLimb(j.hip + back, d.thigh, d.shin, pose.backHip, pose.backKnee);
  float footLen = d.footR * 2.4f;
  // The foot stands at a right angle to the shin: a shin pointing down at -90 gives a toe pointing
  // along +x.
  j.frontFoot = j.frontLeg.end + dirDeg(j.frontLeg.lowerDeg + 90) * footLen;
  j.backFoot = j.backLeg.end + dirDeg(j.backLeg.lowerDeg + 90) * footLen;
  j.frontHand = pose.frontHand;
  j.backHand = pose.backHand;
  return j;
}

float lowestFootY(const HumanoidJoints& j, const HumanoidDims& d) {
  float y = std::min({j.frontLeg.end.y, j.backLeg.end.y, j.frontFoot.y, j.backFoot.y});
  return y - d.footR;
}

void plantOnGround(HumanoidJoints& j, const HumanoidDims& d) {
  // The shift works both ways, lifting sunken feet and lowering raised ones. Only ankles and toes
  // are measured, so a knee may still end up below the ground.
  Vec2 s{0, -lowestFootY(j, d)};
  j.hip += s;
  j.neck += s;
  j.shoulder += s;
  j.head += s;
  shiftLimb(j.frontArm, s);
  shiftLimb(j.backArm, s);
  shiftLimb(j.frontLeg, s);
  shiftLimb(j.backLeg, s);
  j.frontFoot += s;
  j.backFoot += s;
}

void drawFoot(Painter& p, const LimbPose& leg, Vec2 toe, float r, const Tone& t, float outline) {
  drawBone(p, leg.end, toe, r, t, outline);
}

}  // namespace tt::look
