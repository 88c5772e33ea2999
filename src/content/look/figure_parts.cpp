/*
 * Turns a figure's flags, colours and solved limbs into the small drawing steps that boss figures
 * share. Nothing is kept between calls: motion comes from the time passed in, and drawing goes
 * straight to the given Painter. Colour helpers return new values, while fallBack and beginHead
 * leave the Painter's transform changed for whatever is drawn next.
 */
#include "content/look/figure_parts.hpp"

#include <cmath>

namespace tt::look::figure {

// The result keeps a reference to the AnimState, so it must not outlive it.
Flags readFlags(const AnimState& a) { return {a, a.getBool("Dead"), !a.getBool("Dead") && a.getBool("Disabled")}; }

Tone tone(Color c, const PoseInput& in) { return flashed(makeTone(c), in.hitFlash); }
Color flash(Color c, const PoseInput& in) {
  return in.hitFlash > 0 ? mix(c, rgb(255, 255, 255, c.a), clamp01(in.hitFlash)) : c;
}
Tone dimmed(const Tone& t, float k) {
  auto d = [k](Color c) {
    // A plain average of the channels: (150, 30, 60) gives 80.
    int g = (c.r + c.g + c.b) / 3;
    return mix(c, rgb(g, g, g, c.a), k);
  };
  // The outline keeps its colour, so a dimmed shape stays crisply edged.
  return {d(t.light), d(t.dark), t.line};
}

Vec2 bez(Vec2 a, Vec2 c, Vec2 b, float t) {
  float u = 1 - t;
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the curve bends towards c without reaching
  // it.
  return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

void glow(Painter& p, Vec2 c, float r, Color col, float time) {
  float pulse = 1 + 0.08f * std::sin(time * 11);
  p.circle(c, r * 1.9f * pulse, withAlpha(col, 50));
  p.circle(c, r * 1.35f * pulse, withAlpha(col, 110));
  // Only the two halos pulse; the body keeps radius r.
  p.circle(c, r, col);
  p.circle(c, r * 0.5f, rgb(255, 255, 255, 230));
}

void dizzyEye(Painter& p, Vec2 c, float r, float time, Color line) {
  float s = time * 300;
  p.arc(c, r, s, s + 270, r * 0.3f, line);
  p.arc(c, r * 0.45f, s + 90, s + 330, r * 0.3f, line);
}
void deadEye(Painter& p, Vec2 c, float r, Color line) {
  p.line(c + Vec2{-r, -r}, c + Vec2{r, r}, r * 0.45f, line);
  p.line(c + Vec2{-r, r}, c + Vec2{r, -r}, r * 0.45f, line);
}

void fallBack(Painter& p, float lift, float deg) {
  // Shift first, then turn, so the rotation pivots on the moved feet. There is no push here; the
  // caller must bracket it.
  p.translate({0.2f, lift});
  p.rotate(deg);
}

void shadow(Painter& p, float w) { p.ellipse({0.1f, 0.03f}, {w, w * 0.12f}, rgb(0, 0, 0, 60)); }

// Pieces of the shared humanoid rig, for the giant and the god.
void legWithFoot(Painter& p, const LimbPose& leg, Vec2 toe, float upperR, float lowerR, const Tone& t, float footR,
                 const Tone& foot, float ol) {
  drawLimb(p, leg, upperR, lowerR, t, t, ol);
  drawFoot(p, leg, toe, footR, foot, ol);
}
void armWithHand(Painter& p, const LimbPose& arm, float upperR, float lowerR, float handR, const Tone& t, float ol) {
  drawLimb(p, arm, upperR, lowerR, t, t, ol);
  p.circleOutlined(arm.end, handR, t.dark, t.line, ol);
}
// Pushes the head's own frame (up = +y, face towards +x) and draws the face disc; the caller pops.
void beginHead(Painter& p, const HumanoidJoints& j, float headR, const Tone& skin, float ol) {
  p.push();
  p.translate(j.head);
  // A headDeg of 90 is upright and gives no turn.
  p.rotate(j.headDeg - 90);
  p.circleOutlined({0, 0}, headR, skin.dark, skin.line, ol);
  p.circle({0.04f, 0.04f}, headR * 0.7f, skin.light);
}

}  // namespace tt::look::figure
