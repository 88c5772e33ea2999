#pragma once
// Pieces the boss figures share: reading their flags, their tones, curved tubes, glows and eyes.
#include <cstddef>

#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look::figure {

// Common reading of a boss's flags: death wins over a stun, a stun over any attack.
struct Flags {
  const AnimState& a;
  bool dead, stun;
  bool on(const char* name) const { return !dead && !stun && a.getBool(name); }
};
Flags readFlags(const AnimState& a);

Tone tone(Color c, const PoseInput& in);
Color flash(Color c, const PoseInput& in);
// Dead bodies lose their colour a little.
Tone dimmed(const Tone& t, float k);

Vec2 bez(Vec2 a, Vec2 c, Vec2 b, float t);

// A seamless outlined tube through pts: all outlines first, then the fills, then the lit band.
template <std::size_t N>
void tube(Painter& p, const Vec2 (&pts)[N], const float (&r)[N], const Tone& t, float ol) {
  for (std::size_t i = 0; i + 1 < N; ++i) p.capsule(pts[i], pts[i + 1], (r[i] + r[i + 1]) * 0.5f + ol, t.line);
  for (std::size_t i = 0; i + 1 < N; ++i) p.capsule(pts[i], pts[i + 1], (r[i] + r[i + 1]) * 0.5f, t.dark);
  for (std::size_t i = 0; i + 1 < N; ++i) {
    Vec2 off{-0.25f * r[i], 0.3f * r[i]};
    p.capsule(pts[i] + off * 0.6f, pts[i + 1] + off * 0.6f, (r[i] + r[i + 1]) * 0.27f, t.light);
  }
}

// A rounded quadratic curve sampled into N points.
template <std::size_t N>
void sampleCurve(Vec2 (&out)[N], Vec2 a, Vec2 c, Vec2 b) {
  for (std::size_t i = 0; i < N; ++i) out[i] = bez(a, c, b, static_cast<float>(i) / static_cast<float>(N - 1));
}

void glow(Painter& p, Vec2 c, float r, Color col, float time);

// Dizzy spiral eyes for a stun; crossed eyes for death.
void dizzyEye(Painter& p, Vec2 c, float r, float time, Color line);
void deadEye(Painter& p, Vec2 c, float r, Color line);

// Lays a standing figure on its back: rotated about its feet towards -x and lifted by its thickness.
void fallBack(Painter& p, float lift, float deg = 88);

void shadow(Painter& p, float w);

// Pieces of the shared humanoid rig, for the large two-legged bosses: a limb ending in a foot or a hand;
// the head's own frame (up = +y, face towards +x) pushed with its face disc drawn, for the caller to pop.
void legWithFoot(Painter& p, const LimbPose& leg, Vec2 toe, float upperR, float lowerR, const Tone& t, float footR,
                 const Tone& foot, float ol);
void armWithHand(Painter& p, const LimbPose& arm, float upperR, float lowerR, float handR, const Tone& t, float ol);
void beginHead(Painter& p, const HumanoidJoints& j, float headR, const Tone& skin, float ol);

}  // namespace tt::look::figure
