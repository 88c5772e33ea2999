#pragma once
// A small reusable rig for the procedural characters: limbs are outlined capsules placed by joint angles.
// Angles are absolute degrees in the y-up drawing space (0 = +x, the facing direction; -90 = straight down),
// except where a field says "relative".
#include <span>

#include "platform/render/painter.hpp"

namespace tt::look {

// Colours written as plain 0..255 numbers.
constexpr Color rgb(int r, int g, int b, int a = 255) {
  return {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
          static_cast<unsigned char>(a)};
}

// The two-tone look: a lit fill, a shadow fill and a dark outline.
struct Tone {
  Color light, dark, line;
};
Tone makeTone(Color base);
// The same tone washed towards white by a hit flash (0 none .. 1 white).
Tone flashed(const Tone& t, float flash);

float clamp01(float t);
float lerp(float a, float b, float t);
Vec2 lerp(Vec2 a, Vec2 b, float t);
float smoothstep01(float t);  // eased 0..1, clamped
Vec2 dirDeg(float deg);       // unit vector
Vec2 rotated(Vec2 v, float deg);

// A two-segment limb solved forward from its root.
struct LimbPose {
  Vec2 root, joint, end;
  float upperDeg = -90, lowerDeg = -90;
};
// bendDeg is relative: the lower segment points at upperDeg + bendDeg.
LimbPose solveLimb(Vec2 root, float upperLen, float lowerLen, float upperDeg, float bendDeg);

// One outlined capsule with a lit band on the side facing the light (up and towards +x).
void drawBone(Painter& p, Vec2 a, Vec2 b, float r, const Tone& t, float outline);
void drawLimb(Painter& p, const LimbPose& l, float upperR, float lowerR, const Tone& upper, const Tone& lower,
              float outline);
// An outlined polygon with a smaller lit copy pulled towards its centroid and the light.
void drawShape(Painter& p, std::span<const Vec2> pts, const Tone& t, float outline, float litShrink = 0.78f);
// An outlined disc with a lit inner disc.
void drawBall(Painter& p, Vec2 c, float r, const Tone& t, float outline);

// Proportions of a two-legged character.
struct HumanoidDims {
  float thigh = 0.68f, shin = 0.66f;
  float torso = 0.93f;      // hip to neck
  float shoulderAt = 0.86f; // fraction of the torso where the arms hang
  float neck = 0.1f, headR = 0.34f;
  float upperArm = 0.55f, foreArm = 0.5f;
  float footR = 0.11f;
  float hipSpread = 0.06f;  // the back hip sits this far behind the front one
};

// Joint angles of a two-legged character. Blendable field by field.
struct HumanoidPose {
  Vec2 hip{0, 1.45f};
  float torsoDeg = 90, headDeg = 0;  // headDeg relative to the torso
  float frontShoulder = -80, frontElbow = 30;
  float backShoulder = -100, backElbow = 20;
  float frontHip = -90, frontKnee = -5;
  float backHip = -90, backKnee = -5;
  float frontHand = 60, backHand = 0;  // absolute angles of what each hand holds
};
HumanoidPose blend(const HumanoidPose& a, const HumanoidPose& b, float t);

struct HumanoidJoints {
  Vec2 hip, neck, shoulder, head;
  float torsoDeg = 90, headDeg = 90;  // absolute
  LimbPose frontArm, backArm, frontLeg, backLeg;
  Vec2 frontFoot, backFoot;  // toe ends of the feet
  float frontHand = 0, backHand = 0;
};
HumanoidJoints solveHumanoid(const HumanoidDims& d, const HumanoidPose& pose);
// Lowest point of the feet (including their radius).
float lowestFootY(const HumanoidJoints& j, const HumanoidDims& d);
// Moves a solved rig so the lowest foot rests on y = 0.
void plantOnGround(HumanoidJoints& j, const HumanoidDims& d);
void drawFoot(Painter& p, const LimbPose& leg, Vec2 toe, float r, const Tone& t, float outline);

}  // namespace tt::look
