// Bosses 6..10. Each is a flat-shaded figure with feet (or base) at (0, 0), facing +x, in world units.
#include <algorithm>
#include <cmath>

#include "content/look/figure_parts.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

// Pieces of the shared humanoid rig, for the giant and the god.
void legWithFoot(Painter& p, const LimbPose& leg, Vec2 toe, float upperR, float lowerR, const Tone& t, float footR,
                 const Tone& foot, float ol) {
  // The limb goes down first and the foot second, so the foot covers the raw end of the shin. One
  // tone serves both segments, while the foot takes its own.
  drawLimb(p, leg, upperR, lowerR, t, t, ol);
  drawFoot(p, leg, toe, footR, foot, ol);
}
// The hand is a plain disc centred on the end of the solved limb. Callers rely on that: things
// held or cast are placed from the same arm.end, so they stay in the palm whatever the pose.
void armWithHand(Painter& p, const LimbPose& arm, float upperR, float lowerR, float handR, const Tone& t, float ol) {
  drawLimb(p, arm, upperR, lowerR, t, t, ol);
  p.circleOutlined(arm.end, handR, t.dark, t.line, ol);
}
// Pushes the head's own frame (up = +y, face towards +x) and draws the face disc; the caller pops.
void beginHead(Painter& p, const HumanoidJoints& j, float headR, const Tone& skin, float ol) {
  // This push stays open on return so that the caller can add hair, beard and eyes in head
  // coordinates. A caller that forgets its pop would draw the front limbs in the head's frame.
  p.push();
  p.translate(j.head);
  // The angle is measured from +x, so 90 is an upright head and gives no turn. A head at 60 is
  // turned by -30, which tips the face forward and down.
  p.rotate(j.headDeg - 90);
  p.circleOutlined({0, 0}, headR, skin.dark, skin.line, ol);
  p.circle({0.04f, 0.04f}, headR * 0.7f, skin.light);
}

// ------------------------------------------------------------------------------------------------
// Level 6: the gorilla, a hunched silverback with huge arms.

struct ApePose {
  // The initial values are the idle stance, and a pose branch overrides just the fields it needs.
  // Angles are in degrees from +x, so -90 hangs straight down; f and b prefixes mean the near and
  // far limb.
  Vec2 hip{-0.9f, 1.7f};
  float torsoDeg = 55;  // from the hip towards the shoulders
  float fSh = -75, fEl = 5, bSh = -85, bEl = 5;
  float fHip = -70, fKnee = -40, bHip = -110, bKnee = -20;
  float headDeg = -10;
};

// Works in two stages: the flags choose one set of joint angles, then the figure is painted from
// far to near. The branches form a single else-if chain, so when several flags are on, run beats
// jump, jump beats air, air beats stomp and stomp beats stun. Death is not in the chain; it tips
// the whole figure over later.
void drawGorilla(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  Tone fur = tone(rgb(58, 56, 64), in);
  Tone furFront = tone(rgb(74, 72, 82), in);
  Tone silver = tone(rgb(160, 160, 172), in);
  Tone face = tone(rgb(100, 84, 80), in);
  const float ol = 0.09f;
  ApePose g;
  float breathe = std::sin(t * 2) * 0.05f;
  // Breathing shows in the idle stance alone, because each branch below assigns the hip height and
  // torso angle outright and so discards these offsets.
  g.hip.y += breathe;
  g.torsoDeg += std::sin(t * 2) * 1.5f;
  bool stomp = f.on("EchoStomp"), jump = f.on("Jump"), air = f.on("InJumpAttack"), run = f.on("Run");
  if (run) {
    float c = std::sin(t * 9), s = std::cos(t * 9);
    // The absolute value makes the body rise twice per stride. When the limbs pass each other c is
    // 0 and s is 1 or -1, giving a hip height of 2.0; at full reach s is 0 and it drops to 1.75.
    g.hip.y = 1.75f + std::fabs(s) * 0.25f;
    g.torsoDeg = 40;
    // Arms swing in opposition, and each leg opposes the arm on its own side. With c at 1 the
    // front arm is at -20 and the back arm at -100, while the front leg goes to -130 and the back
    // leg to -60.
    g.fSh = -60 + c * 40, g.bSh = -60 - c * 40;
    g.fHip = -95 - c * 35, g.bHip = -95 + c * 35;
    g.fKnee = -20, g.bKnee = -30;
    g.headDeg = 5;
  } else if (jump) {
    g.hip = {-0.9f, 1.0f};
    g.torsoDeg = 35;
    g.fSh = -150, g.bSh = -160, g.fEl = 10, g.bEl = 10;
    g.fHip = -20, g.fKnee = -130, g.bHip = -60, g.bKnee = -110;
  } else if (air) {
    g.hip = {-0.5f, 1.6f};
    g.torsoDeg = 80;
    g.fSh = 100, g.fEl = -30, g.bSh = 110, g.bEl = -40;
    g.fHip = -30, g.fKnee = -100, g.bHip = -70, g.bKnee = -90;
    g.headDeg = 10;
  } else if (stomp) {
    g.hip = {-1.0f, 1.5f};
    g.torsoDeg = 40;
    g.fSh = -40, g.fEl = -40, g.bSh = -55, g.bEl = -30;
    g.fHip = -60, g.fKnee = -50, g.bHip = -115, g.bKnee = -10;
    g.headDeg = -20;
  } else if (f.stun) {
    g.hip = {-0.7f, 0.75f};
    g.torsoDeg = 100;
    g.fSh = -95, g.fEl = 25, g.bSh = -100, g.bEl = 20;
    g.fHip = 0, g.fKnee = -70, g.bHip = 10, g.bKnee = -80;
    g.headDeg = -35;
  }

  // Everything the figure does to the painter's frame, including the fall and the scale, is undone
  // by the last pop of this function.
  p.push();
  if (f.dead) fallBack(p, 1.2f, 85);
  else shadow(p, 2.8f);
  // Comes after the fall and the shadow so that their sizes stay in world units. From here on
  // lengths are multiplied by 1.2: the idle hip at 1.7 ends up about 2.04 above the ground.
  p.scale({1.2f, 1.2f});
  Vec2 up = dirDeg(g.torsoDeg);
  // The shoulders sit 2.0 along the torso line. In the idle pose, 55 degrees from a hip at (-0.9,
  // 1.7) puts them near (0.25, 3.34), so a smaller angle both lowers them and pushes them forward.
  Vec2 shoulder = g.hip + up * 2.0f;
  // A quarter turn to the left of the torso line. The far limbs are offset along plus side and the
  // near ones along minus side, which keeps the two pairs from lying exactly on top of each other.
  Vec2 side = Vec2{-up.y, up.x};  // towards the back
  // Back limbs first, darker.
  LimbPose bLeg = solveLimb(g.hip + side * 0.2f, 0.85f, 0.8f, g.bHip, g.bKnee);
  drawLimb(p, bLeg, 0.32f, 0.28f, fur, fur, ol);
  // The foot is an ellipse in the figure's frame and does not follow the shin's angle, so it stays
  // flat. The shift along +x leaves the ankle over the heel.
  p.ellipse(bLeg.end + Vec2{0.2f, 0}, {0.38f, 0.16f}, face.dark);
  LimbPose bArm = solveLimb(shoulder + side * 0.25f, 1.35f, 1.3f, g.bSh, g.bEl);
  drawLimb(p, bArm, 0.42f, 0.36f, fur, fur, ol);
  p.circleOutlined(bArm.end, 0.34f, face.dark, fur.line, ol);
  // Torso: a barrel with a silver saddle on the back.
  p.push();
  p.translate(g.hip);
  // Turns the frame so that local +y runs from hip to shoulders. The torso can then be written as
  // if it stood upright, with the shoulders at (0, 2.0); at 55 degrees the turn is -35.
  p.rotate(g.torsoDeg - 90);
  Vec2 torso[] = {{-0.85f, -0.3f}, {0.65f, -0.35f}, {1.0f, 0.8f}, {0.95f, 1.9f},
                  {0.3f, 2.55f},   {-0.7f, 2.4f},   {-1.2f, 1.4f}};
  drawShape(p, torso, fur, ol, 0.85f);
  // Lies over the torso polygon and hugs its negative x side, which is the back in this frame. The
  // two outlines need to be changed together or the saddle will stick out.
  Vec2 saddle[] = {{-1.15f, 1.3f}, {-0.7f, 2.35f}, {-0.1f, 2.45f}, {-0.5f, 1.4f}, {-0.9f, 0.2f}};
  drawShape(p, saddle, silver, ol * 0.7f);
  p.ellipse({0.55f, 1.3f}, {0.4f, 0.75f}, face.dark);  // chest
  p.pop();
  // Head, low in front of the shoulders.
  p.push();
  // The second offset runs at right angles to the torso, towards the chest. At 55 degrees the two
  // offsets add up to about (0.79, -0.18), so the head ends up ahead of the shoulders and slightly
  // below them.
  p.translate(shoulder + up * 0.3f + dirDeg(g.torsoDeg - 90) * 0.75f);
  // The head has been placed from the torso, but its angle is independent of it: -10 lowers the
  // face by 10 degrees however far the body leans.
  p.rotate(g.headDeg);
  p.scale({1.15f, 1.15f});
  p.circleOutlined({0, 0}, 0.62f, fur.dark, fur.line, ol);
  p.ellipse({-0.1f, 0.45f}, {0.45f, 0.3f}, fur.dark);  // crest
  Vec2 muzzle[] = {{0.05f, 0.15f}, {0.72f, 0.1f}, {0.8f, -0.35f}, {0.5f, -0.55f}, {0.0f, -0.45f}};
  drawShape(p, muzzle, face, ol * 0.8f);
  p.line({0.1f, 0.25f}, {0.6f, 0.25f}, 0.12f, fur.line);  // brow
  Vec2 eye{0.42f, 0.12f};
  // Death is tested before stun, so a boss that dies while stunned gets the dead eye. The other
  // figures use the same order.
  if (f.dead) deadEye(p, eye, 0.08f, fur.line);
  else if (f.stun) dizzyEye(p, eye, 0.1f, t, rgb(255, 230, 120));
  else p.circle(eye, 0.08f, rgb(230, 160, 40));
  // The open mouth and tusk are tied to the flags themselves, and they are painted over the
  // muzzle, so they have to follow it.
  if (stomp || air) {
    p.ellipse({0.55f, -0.38f}, {0.18f, 0.12f}, rgb(120, 30, 30));
    Vec2 tusk[] = {{0.45f, -0.28f}, {0.55f, -0.28f}, {0.5f, -0.42f}};
    p.polygon(tusk, rgb(240, 240, 230));
  }
  p.pop();
  // Front limbs.
  LimbPose fLeg = solveLimb(g.hip - side * 0.15f, 0.85f, 0.8f, g.fHip, g.fKnee);
  // The near limbs come after torso and head and use a lighter fur, which is what separates them
  // from the far pair in a flat side view.
  drawLimb(p, fLeg, 0.34f, 0.3f, furFront, furFront, ol);
  p.ellipse(fLeg.end + Vec2{0.22f, 0}, {0.4f, 0.17f}, face.dark);
  LimbPose fArm = solveLimb(shoulder - side * 0.2f, 1.35f, 1.3f, g.fSh, g.fEl);
  drawLimb(p, fArm, 0.45f, 0.4f, furFront, furFront, ol);
  p.circleOutlined(fArm.end, 0.37f, face.dark, fur.line, ol);
  p.circle(fArm.end + Vec2{0.05f, 0.08f}, 0.22f, face.light);
  // Impact streaks around the front fist. They take the fist's x but a fixed height near the
  // ground, so they stay on the floor even if the arm angles are changed.
  if (stomp) {
    for (int i = 0; i < 5; ++i) {
      // Gives 20, 55, 90, 125 and 160 degrees, a fan that stays above the ground.
      Vec2 d = dirDeg(20.0f + 35.0f * static_cast<float>(i));
      Vec2 c{fArm.end.x + 0.1f, 0.05f};
      p.line(c + d * 0.6f, c + d * 1.1f, 0.1f, rgb(220, 200, 160, 200));
    }
  }
  p.pop();
}

// ------------------------------------------------------------------------------------------------
// Level 7: the lava golem, basalt blocks over a magma core, standing in lava.

struct RockPose {
  float sink = 0;  // how far the body has gone down into the lava
  // Degrees of forward tilt. It is applied as a negative rotation, so a positive value leans
  // towards +x and the stun value of -18 leans back.
  float lean = 0;
  float fSh = -80, fEl = 10, bSh = -100, bEl = 10;
  float headDeg = 0;
};

// Starts from a swaying idle pose, lets the active flags overwrite parts of it, then draws either
// a heap for the dead golem or the full figure. The standing body is drawn in a sunk frame with a
// leaning frame inside it, and the lava is painted last, back in the outer frame.
void drawLavaGolem(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  Tone rock = tone(rgb(70, 58, 56), in);
  Tone rockFront = tone(rgb(92, 76, 70), in);
  // Heat is the mixing weight for both glowing colours. It pulses between 0.6 and 1.0 while the
  // golem is active, holds at 0.45 when stunned and at 0.15 when dead, so the cracks visibly cool
  // with its condition.
  float heat = f.dead ? 0.15f : f.stun ? 0.45f : 0.8f + 0.2f * std::sin(t * 4);
  Color magma = mix(rgb(120, 30, 10), rgb(255, 170, 40), heat);
  Color core = mix(rgb(90, 30, 20), rgb(255, 240, 150), heat);
  magma = flash(magma, in);
  const float ol = 0.1f;
  RockPose r;
  r.lean = std::sin(t * 1.2f) * 2;
  bool dive = f.on("Dive"), undive = f.on("UnDive"), atk = f.on("Attack"), stone = f.on("Stone");
  // These are separate tests, not a chain, so a later one overwrites just the fields it names.
  // With attack and stone both on, the arms come from stone but the lean of 10 from attack
  // remains.
  if (atk) { r.fSh = 120; r.fEl = 40; r.bSh = -40; r.bEl = 20; r.lean = 10; }
  if (stone) { r.fSh = 80; r.fEl = 20; r.bSh = 100; r.bEl = -20; r.headDeg = 15; }
  // A sink of 2.6 is past the 1.5 limit below, so the legs are left out. The 1.2 used when coming
  // up again is under it, so they are drawn.
  if (dive) { r.sink = 2.6f; r.fSh = 70; r.bSh = 110; r.fEl = -10; r.bEl = 10; }
  if (undive) { r.sink = 1.2f; r.fSh = 20; r.bSh = 160; r.fEl = 30; r.bEl = -30; r.headDeg = 10; }
  // Has to stay last: it sets all seven fields, so nothing from an interrupted attack or dive
  // shows through in the stunned pose.
  if (f.stun) { r.lean = -18; r.fSh = -95; r.bSh = -100; r.fEl = 0; r.bEl = 0; r.headDeg = -30; r.sink = 0.5f; }

  // Handled before any push, so the early return leaves the painter's stack balanced. The pose
  // worked out above is not used here.
  if (f.dead) {
    // A crumbled, cooling heap.
    Vec2 chunks[][5] = {
        {{-2.2f, 0}, {-0.6f, 0}, {-0.8f, 1.1f}, {-1.6f, 1.4f}, {-2.3f, 0.7f}},
        {{-0.8f, 0}, {1.2f, 0}, {1.0f, 1.3f}, {0.1f, 1.7f}, {-0.7f, 1.1f}},
        {{0.9f, 0}, {2.3f, 0}, {2.1f, 0.8f}, {1.5f, 1.0f}, {0.9f, 0.6f}},
        {{-0.6f, 1.2f}, {0.6f, 1.4f}, {0.5f, 2.2f}, {-0.2f, 2.4f}, {-0.8f, 1.9f}},
    };
    // Array order is paint order: the three chunks on the ground come first and the fourth, which
    // starts at a height of 1.2, is laid on top of them.
    for (auto& c : chunks) drawShape(p, c, rock, ol, 0.8f);
    p.line({-1.5f, 0.3f}, {-1.1f, 1.0f}, 0.08f, magma);
    p.line({0.0f, 0.3f}, {0.4f, 1.2f}, 0.08f, magma);
    p.circle({-0.1f, 1.85f}, 0.18f, core);
    for (int i = 0; i < 3; ++i) {
      // Each puff loops every two seconds, a third of a cycle behind the next. For time 0 the
      // three phases are 0, 0.33 and 0.66.
      float k = std::fmod(t * 0.5f + static_cast<float>(i) * 0.33f, 1.0f);
      // Over one loop a puff climbs from 2.4 to 4.9, grows from 0.25 to 0.65 and fades from alpha
      // 120 to 0. Being invisible at the end hides the jump back to the start.
      p.circle({-0.5f + static_cast<float>(i) * 0.5f, 2.4f + k * 2.5f}, 0.25f + k * 0.4f,
               rgb(60, 60, 60, static_cast<int>(120 * (1 - k))));
    }
    return;
  }

  p.push();
  // Lowers the body alone. The lava is painted after the matching pop and therefore stays at pool
  // level while the golem goes down.
  p.translate({0, -r.sink});
  Vec2 hip{0, 2.3f};
  // Legs: two stacked blocks each, hidden when sunk (the lava covers them).
  if (r.sink < 1.5f) {
    // Each leg is one tapering polygon with its foot at local height 0. They are drawn outside the
    // leaning frame, so they stay upright while the body tilts.
    Vec2 bl[] = {{-1.2f, 0}, {-0.2f, 0}, {-0.3f, 2.3f}, {-1.1f, 2.4f}};
    drawShape(p, bl, rock, ol);
    Vec2 fl[] = {{0.1f, 0}, {1.2f, 0}, {1.0f, 2.3f}, {0.2f, 2.4f}};
    drawShape(p, fl, rockFront, ol);
    p.line({-0.7f, 0.4f}, {-0.6f, 1.6f}, 0.07f, magma);
    p.line({0.6f, 0.3f}, {0.7f, 1.4f}, 0.07f, magma);
  }
  p.push();
  p.translate(hip);
  // The turn is about the hip, and torso, head, arms, boulder and swing arc all inherit it. During
  // an attack the lean of 10 means a front shoulder angle of 120 shows as 110 on screen.
  p.rotate(-r.lean);
  Vec2 shoulderB{-1.0f, 2.6f}, shoulderF{1.0f, 2.6f};
  LimbPose bArm = solveLimb(shoulderB, 1.3f, 1.3f, r.bSh, r.bEl);
  // The far arm goes before the torso so that the chest hides its shoulder; the near arm is drawn
  // after the head for the opposite reason.
  drawLimb(p, bArm, 0.5f, 0.45f, rock, rock, ol);
  p.circleOutlined(bArm.end, 0.55f, rock.dark, rock.line, ol);
  // Torso: a broad block with a glowing core.
  Vec2 torso[] = {{-1.2f, -0.2f}, {1.1f, -0.2f}, {1.6f, 1.6f}, {1.3f, 3.0f}, {-1.4f, 3.1f}, {-1.7f, 1.5f}};
  drawShape(p, torso, rockFront, ol, 0.82f);
  // The glow is built from the outside in: a faint halo, the solid magma disc, then a brighter
  // core slightly off centre. Reversing the order would bury the core.
  p.circle({0.2f, 1.7f}, 0.85f, withAlpha(magma, 90));
  p.circle({0.2f, 1.7f}, 0.55f, magma);
  p.circle({0.25f, 1.75f}, 0.3f, core);
  // Each crack is listed from the edge inwards, and its last point falls inside the 0.85 halo
  // around (0.2, 1.7), so the cracks seem to feed the glowing core. Moving the core means moving
  // these ends too.
  Vec2 cracks[][3] = {{{-1.0f, 0.3f}, {-0.4f, 1.2f}, {-0.2f, 1.5f}},
                      {{1.2f, 2.6f}, {0.8f, 2.2f}, {0.5f, 2.0f}},
                      {{-1.2f, 2.7f}, {-0.6f, 2.3f}, {-0.3f, 2.0f}},
                      {{0.9f, 0.0f}, {0.7f, 0.8f}, {0.5f, 1.3f}}};
  for (auto& c : cracks) p.polyline(c, 0.09f, magma);
  // Head: a small block sunk between the shoulders.
  p.push();
  p.translate({0.1f, 3.3f});
  // Added on top of the body's lean, because this frame is nested in the torso's.
  p.rotate(r.headDeg);
  Vec2 head[] = {{-0.6f, -0.3f}, {0.7f, -0.3f}, {0.8f, 0.5f}, {0.3f, 0.85f}, {-0.55f, 0.7f}};
  drawShape(p, head, rock, ol);
  if (f.stun) {
    dizzyEye(p, {0.45f, 0.25f}, 0.12f, t, core);
  } else {
    Vec2 brow[] = {{0.15f, 0.12f}, {0.72f, 0.2f}, {0.7f, 0.34f}, {0.15f, 0.34f}};
    p.polygon(brow, core);
  }
  p.pop();
  LimbPose fArm = solveLimb(shoulderF, 1.3f, 1.3f, r.fSh, r.fEl);
  drawLimb(p, fArm, 0.55f, 0.5f, rockFront, rockFront, ol);
  p.line(fArm.root, fArm.joint, 0.07f, withAlpha(magma, 200));
  p.circleOutlined(fArm.end, 0.6f, rockFront.dark, rock.line, ol);
  p.circle(fArm.end, 0.22f, withAlpha(magma, 180));
  if (stone) {
    // The boulder hangs from the midpoint between the two fists, raised by 0.55, so it follows
    // whatever arm angles are in force. It is painted after both arms and covers the hands from
    // the front.
    Vec2 c = lerp(fArm.end, bArm.end, 0.5f) + Vec2{0, 0.55f};
    p.circle(c, 0.95f, withAlpha(magma, 70));
    Vec2 boulder[] = {c + Vec2{-0.7f, -0.4f}, c + Vec2{0.6f, -0.5f}, c + Vec2{0.75f, 0.3f},
                      c + Vec2{0.1f, 0.7f},   c + Vec2{-0.6f, 0.5f}};
    drawShape(p, boulder, rock, ol);
    p.line(c + Vec2{-0.3f, -0.2f}, c + Vec2{0.3f, 0.3f}, 0.08f, magma);
  }
  if (atk) {
    // The swing trail is centred on the shoulder. Its radius of 3.0 lies a little beyond the arm's
    // full length of 2.6, near the outer side of the fist.
    p.arc(fArm.root, 3.0f, 60, 150, 0.18f, withAlpha(core, 120));
  }
  p.pop();
  p.pop();
  // Lava heaving up around the body where it meets the pool.
  if (dive || undive || f.stun || r.sink > 0) {
    // Scales the height of the mounds. With the wobble of 0.2 either way, a dive gives
    // half-heights from 0.4 to 0.8 and the other cases 0.24 to 0.48.
    float h = dive ? 1.0f : 0.6f;
    for (int i = 0; i < 5; ++i) {
      float x = -1.8f + 0.9f * static_cast<float>(i);
      // Neighbouring mounds are 1.7 radians apart in phase, so the surface churns and does not
      // rise and fall as one piece.
      float k = std::sin(t * 6 + static_cast<float>(i) * 1.7f) * 0.2f;
      p.ellipse({x, 0.1f}, {0.65f, h * (0.6f + k)}, flash(rgb(255, 120, 30), in));
    }
    // Painted last to hide the feet of the five mounds under one bright, flat strip.
    p.ellipse({0, 0.05f}, {2.4f, 0.25f}, flash(rgb(255, 200, 80), in));
  }
}

// ------------------------------------------------------------------------------------------------
// Level 8: the scorpion, low and long, a tail arching over its back.

void drawScorpion(Painter& p, const AnimState& a, const PoseInput& in) {
  // The scorpion has no pose struct. Body height, tail curve, leg stance and claw angles are
  // worked out one after another, and nearly all the coordinates hang from bodyY, so raising or
  // lowering that one value moves the animal as a whole.
  Flags f = readFlags(a);
  float t = in.time;
  Tone shell = tone(rgb(196, 118, 44), in);
  Tone shellBack = tone(rgb(150, 84, 30), in);
  Tone plate = tone(rgb(120, 60, 24), in);
  Tone sting = tone(rgb(60, 20, 20), in);
  if (f.dead) {
    shell = dimmed(shell, 0.35f);
    shellBack = dimmed(shellBack, 0.35f);
  }
  const float ol = 0.08f;
  bool run = f.on("Run"), tailSpell = f.on("TailSpell"), fire = f.on("TailFire"), claws = f.on("SlawsSpell");
  // Running gives a quick bob from 1.05 to 1.13, stun drops the body to 0.65, and otherwise it
  // breathes between 1.17 and 1.23. A dead scorpion uses the breathing value unless another flag
  // applies, and the flip below cancels its effect on the body.
  float bodyY = run ? 1.05f + std::fabs(std::sin(t * 14)) * 0.08f : f.stun ? 0.65f : 1.2f + std::sin(t * 2) * 0.03f;
  float gait = run ? t * 14 : 0.0f;

  // Tail: a chain of segments from the back of the body to the stinger.
  Vec2 tailBase{-2.3f, bodyY + 0.25f};
  // The tail is a curve from tailBase to tip, pulled up and back by ctrl. At rest the tip hangs
  // over the body with the stinger pointing steeply down.
  Vec2 ctrl{-3.8f, bodyY + 4.0f}, tip{0.2f, bodyY + 4.0f};
  float stingDeg = -70;
  float sway = std::sin(t * 1.7f) * 0.25f;
  // The sway is seen only in the resting pose, since each special case below assigns the tip as a
  // whole.
  tip.x += sway;
  // The cases run from weakest to strongest: each replaces control point, tip and stinger angle
  // together, so death, tested last, wins over the rest. Here the tip lands at x 3.4, well ahead
  // of the head, which ends at 2.0.
  if (tailSpell) { ctrl = {-2.5f, bodyY + 5.0f}; tip = {3.4f, bodyY + 0.2f}; stingDeg = -80; }
  if (fire) { ctrl = {-3.0f, bodyY + 4.8f}; tip = {1.8f, bodyY + 3.6f}; stingDeg = -5; }
  if (claws) { ctrl = {-3.6f, bodyY + 4.2f}; tip = {-0.8f, bodyY + 4.6f}; stingDeg = -30; }
  if (f.stun) { ctrl = {-3.8f, bodyY + 0.8f}; tip = {-5.2f, 0.25f}; stingDeg = -150; }
  if (f.dead) { ctrl = {-3.8f, bodyY + 0.3f}; tip = {-5.4f, 0.5f}; stingDeg = 170; }

  p.push();
  if (f.dead) {
    // On its back: the body flipped, the legs curled up.
    p.translate({0, 1.1f});
    // Points pass through these steps from last to first: shift bodyY to zero, mirror, then lift
    // by 1.1. A height y becomes 1.1 + bodyY - y, so the top of the back at bodyY + 0.85 ends up
    // 0.25 above the ground.
    p.scale({1, -1});
    p.translate({0, -bodyY});
  } else {
    shadow(p, 3.2f);
  }
  // Draws one leg from the hip position and a phase in the walking cycle. It reads the gait, the
  // flags and bodyY from the enclosing function, so those must be settled before the first call.
  auto leg = [&](float rootX, float phase, bool front) {
    Vec2 root{rootX, bodyY - 0.1f};
    float step = std::sin(gait + phase) * 0.35f;
    // The cosine is positive exactly while the sine in step is growing, so the foot is in the air
    // on its way forward and on the ground while it pushes back. Standing still gives no lift at
    // all.
    float lift = std::max(0.0f, std::cos(gait + phase)) * (run ? 0.25f : 0.0f);
    // With gait at 0 the step term still differs from leg to leg through the phase, which gives a
    // resting animal an uneven, natural stance.
    Vec2 foot{rootX + (rootX > 0 ? 0.9f : 0.5f) + step, lift};
    // Written in the unflipped frame: feet about 0.9 below the body come out at about 2.0 above
    // the ground after mirroring. The small sine keeps them twitching.
    if (f.dead) foot = {rootX + 0.4f, bodyY - 0.9f + std::sin(t * 6 + phase) * 0.1f};
    // The knee is not solved from bone lengths, only placed 40 percent of the way to the foot and
    // raised by 0.75. From a root at 1.1 to a foot at 0 that gives 0.66 + 0.75 = 1.41, higher than
    // the root, hence the arched legs.
    Vec2 knee = lerp(root, foot, 0.4f) + Vec2{0.2f, 0.75f};
    const Tone& tn = front ? shell : shellBack;
    drawBone(p, root, knee, 0.1f, tn, ol * 0.8f);
    drawBone(p, knee, foot, 0.08f, tn, ol * 0.8f);
  };
  // The phase grows by 1.6 from leg to leg, about a quarter of a cycle, so the steps run along the
  // body as a wave. The extra 0.8 puts the far row out of step with the near one.
  for (int i = 0; i < 4; ++i) leg(-1.6f + 0.75f * static_cast<float>(i), static_cast<float>(i) * 1.6f + 0.8f, false);

  // The tail.
  Vec2 tl[9];
  // Fills the nine centre points. The nine radii after it belong to them one to one, so the two
  // arrays have to keep the same length.
  sampleCurve(tl, tailBase, ctrl, tip);
  float tr[9] = {0.42f, 0.38f, 0.35f, 0.33f, 0.31f, 0.29f, 0.27f, 0.25f, 0.24f};
  tube(p, tl, tr, shell, ol);
  // Seams between the segments. The loop starts at 1 because the direction at a point is taken
  // from the point before it.
  for (int i = 1; i < 9; ++i) {
    Vec2 d = tl[i] - tl[i - 1];
    // The floor keeps the division below finite if two neighbouring points ever coincide.
    float len = std::max(d.length(), 1e-4f);
    Vec2 n{-d.y / len, d.x / len};
    p.line(tl[i] - n * tr[i], tl[i] + n * tr[i], 0.06f, plate.line);
  }
  // The stinger: a bulb and a curved barb.
  p.push();
  // The stinger gets a frame of its own at the end of the curve, with +x along the barb, so
  // stingDeg alone decides where it points.
  p.translate(tip);
  p.rotate(stingDeg);
  p.ellipse({0.25f, 0}, {0.45f, 0.32f}, sting.line);
  p.ellipse({0.25f, 0}, {0.38f, 0.25f}, fire ? rgb(230, 90, 30) : sting.light);
  Vec2 barb[] = {{0.55f, 0.12f}, {1.25f, -0.25f}, {0.6f, -0.12f}};
  p.polygon(barb, sting.line);
  p.pop();
  // The stinger's frame is already closed here, so the same offset is turned by hand. The point
  // (1.3, -0.2) sits just off the tip of the barb.
  if (fire) glow(p, tip + rotated({1.3f, -0.2f}, stingDeg), 0.3f, rgb(255, 140, 40), t);

  // Body: abdomen segments and the head shield.
  Vec2 abd[] = {{-2.6f, bodyY - 0.3f}, {0.6f, bodyY - 0.4f}, {0.9f, bodyY + 0.3f}, {0.4f, bodyY + 0.8f},
                {-1.6f, bodyY + 0.85f}, {-2.7f, bodyY + 0.45f}};
  // Painted after the tail and the far legs so that it hides where they join the body. The head
  // shield then overlaps the front of the abdomen.
  drawShape(p, abd, shell, ol, 0.8f);
  for (int i = 0; i < 4; ++i) {
    float x = -2.1f + 0.6f * static_cast<float>(i);
    p.line({x, bodyY + 0.8f}, {x - 0.1f, bodyY - 0.3f}, 0.06f, plate.dark);
  }
  Vec2 head[] = {{0.3f, bodyY - 0.35f}, {1.8f, bodyY - 0.2f}, {2.0f, bodyY + 0.2f}, {1.4f, bodyY + 0.65f},
                 {0.4f, bodyY + 0.75f}};
  drawShape(p, head, plate, ol);
  Vec2 eye{1.6f, bodyY + 0.35f};
  if (f.dead) deadEye(p, eye, 0.08f, plate.line);
  else if (f.stun) dizzyEye(p, eye, 0.1f, t, rgb(255, 230, 150));
  else {
    p.circle(eye, 0.09f, rgb(220, 30, 20));
    p.circle(eye + Vec2{-0.25f, 0.05f}, 0.07f, rgb(220, 30, 20));
  }
  // The near row starts 0.3 further forward than the far row and is drawn over the body, so all
  // eight legs can be seen.
  for (int i = 0; i < 4; ++i) leg(-1.3f + 0.75f * static_cast<float>(i), static_cast<float>(i) * 1.6f, true);

  // Claws: an arm of two segments ending in an opening pincer.
  auto claw = [&](Vec2 root, float upper, float bend, float open, float scaleK, const Tone& tn) {
    // scaleK is used twice: on the segment lengths here and on the frame of the pincer further
    // down. The limb thickness is not scaled.
    LimbPose arm = solveLimb(root, 1.0f * scaleK, 0.9f * scaleK, upper, bend);
    drawLimb(p, arm, 0.16f, 0.14f, tn, tn, ol * 0.9f);
    p.push();
    p.translate(arm.end);
    // Turns the pincer to the forearm's final angle, so the palm continues the arm however the
    // elbow is bent.
    p.rotate(arm.lowerDeg);
    p.scale({scaleK, scaleK});
    Vec2 palm[] = {{-0.2f, -0.3f}, {0.6f, -0.35f}, {0.8f, 0.0f}, {0.55f, 0.35f}, {-0.2f, 0.3f}};
    drawShape(p, palm, tn, ol);
    p.push();
    p.translate({0.65f, 0.18f});
    // The upper finger turns by the full opening and the lower one by 60 percent of it the other
    // way. An opening of 40 gives 40 and -24, a spread of 64 degrees about two separate hinges.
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
  // Idle snapping, between 2 and 22 degrees. It is used only if none of the cases below replaces
  // open.
  float snap = 12 + 10 * std::sin(t * 3);
  float up = -10, bend = 30, open = snap;
  if (claws) { up = 70; bend = -10; open = 40; }
  if (run) { up = 5; bend = 5; open = 5; }
  if (tailSpell || fire) { up = 10; bend = 20; open = 25; }
  if (f.stun) { up = -35; bend = 10; open = 2; }
  if (f.dead) { up = -60; bend = 40; open = 0; }
  // The far claw is smaller, darker and held 8 degrees higher than the near one, so both remain
  // visible when they share the same pose.
  claw({1.2f, bodyY + 0.25f}, up + 8, bend, open, 0.9f, shellBack);
  claw({1.5f, bodyY + 0.1f}, up, bend, open, 1.0f, shell);
  p.pop();
}

// ------------------------------------------------------------------------------------------------
// Levels 9 and 10 share a humanoid rig drawn at a large scale.

void drawGiant(Painter& p, const AnimState& a, const PoseInput& in) {
  // The giant and the god differ from the earlier bosses in how they are posed: a HumanoidPose of
  // angles is filled in, solveHumanoid turns it into joint positions, and every part is then hung
  // on those joints.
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
  // These lengths are in rig units, before the scale applied to the whole figure. Limb thicknesses
  // are passed separately with each call, so a change of build may need both.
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
    // With k at 0 the leg is nearly straight down at -80; with k at 1 the thigh is almost level at
    // -5 and the knee folded by -95. At 8.4 radians a second one lift and fall takes about three
    // quarters of a second.
    q.frontHip = lerp(-80, -5, k), q.frontKnee = lerp(-10, -95, k);
    q.frontShoulder = 10, q.frontElbow = 20, q.backShoulder = 170, q.backElbow = -20;
    q.torsoDeg = 96;
  } else if (weight) {
    // Both arms point almost straight up, 5 degrees to either side of vertical, to match the stone
    // that is placed above the hands later.
    q.frontShoulder = 95, q.frontElbow = -15, q.backShoulder = 85, q.backElbow = 15;
    q.frontHip = -70, q.frontKnee = -30, q.backHip = -110, q.backKnee = -5;
    q.torsoDeg = 94;
  } else if (quake) {
    // A deep crouch: the hip comes down from 1.3 to 0.95 and the torso folds to 45 degrees, which
    // brings the arms within reach of the ground.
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
  // Adjusts the solved joints in place, so it has to run before any joint is read. Head, hands and
  // held objects would otherwise not match the legs.
  plantOnGround(j, d);
  const float ol = 0.03f;

  p.push();
  // Fall and shadow are set up ahead of the scale, so their sizes must be given already enlarged;
  // that is why the 0.4 is multiplied here.
  if (f.dead) fallBack(p, 0.4f * 2.5f);
  else shadow(p, 2.6f);
  p.scale({2.55f, 2.55f});
  // Back limbs.
  legWithFoot(p, j.backLeg, j.backFoot, 0.17f, 0.15f, skinBack, d.footR, furT, ol);
  armWithHand(p, j.backArm, 0.16f, 0.15f, 0.15f, skinBack, ol);
  // Torso: a big belly under a fur tunic.
  p.push();
  p.translate(j.hip);
  p.rotate(j.torsoDeg - 90);
  Vec2 belly[] = {{-0.4f, -0.1f}, {0.45f, -0.1f}, {0.62f, 0.45f}, {0.5f, 1.0f}, {-0.4f, 1.05f}, {-0.5f, 0.4f}};
  drawShape(p, belly, skin, ol);
  // The upper edge runs slantwise from the front hip side to the back shoulder, leaving the front
  // of the chest bare so that the belly polygon shows there.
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
  // Head coordinates from here to the pop: the face disc has radius 0.3, so the beard reaches to
  // about twice that below the centre.
  Vec2 bd[] = {{-0.1f, 0.02f}, {0.32f, 0.0f}, {0.3f, -0.35f}, {0.05f, -0.6f}, {-0.2f, -0.3f}};
  drawShape(p, bd, hair, ol);
  p.line({0.08f, 0.12f}, {0.3f, 0.1f}, 0.05f, hair.line);
  Vec2 eye{0.2f, 0.06f};
  if (f.dead) deadEye(p, eye, 0.04f, skin.line);
  else if (f.stun) dizzyEye(p, eye, 0.05f, t, skin.line);
  else p.circle(eye, 0.035f, rgb(30, 30, 40));
  p.circle({0.3f, -0.02f}, 0.06f, shade(skin.light, 0.92f));
  p.pop();
  // Front limbs.
  legWithFoot(p, j.frontLeg, j.frontFoot, 0.18f, 0.16f, skin, d.footR, furT, ol);
  armWithHand(p, j.frontArm, 0.17f, 0.16f, 0.16f, skin, ol);
  if (weight) {
    // A stone weight with an iron ring, held overhead.
    Vec2 c = lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, 0.45f};
    // The ring is painted before the stone, so the block hides its upper part and it seems to be
    // fixed underneath. It is placed from the midpoint of the hands and follows them.
    p.circleOutlined(c + Vec2{0, 0.1f}, 0.28f, iron.dark, iron.line, ol * 2);
    p.circle(c + Vec2{0, 0.1f}, 0.16f, withAlpha(iron.line, 0));
    Vec2 block[] = {c + Vec2{-0.55f, 0.25f}, c + Vec2{0.55f, 0.25f}, c + Vec2{0.65f, 0.8f},
                    c + Vec2{0.4f, 1.15f},   c + Vec2{-0.45f, 1.1f}, c + Vec2{-0.65f, 0.7f}};
    drawShape(p, block, stoneT, ol);
  }
  if (quake) {
    for (int i = 0; i < 4; ++i) {
      // Four streaks at 30, 70, 110 and 150 degrees, thrown up around the front hand's position on
      // the ground.
      Vec2 d0 = dirDeg(30.0f + 40.0f * static_cast<float>(i));
      Vec2 c{j.frontArm.end.x, 0.02f};
      p.line(c + d0 * 0.25f, c + d0 * 0.45f, 0.04f, rgb(230, 230, 240, 220));
    }
  }
  p.pop();
}

// The most layered figure here. The flags pick a pose together with three extra values, the cape's
// stretch, the orb's colour and its strength, which the drawing code uses further down. Parts
// follow from back to front: halo, cape, far limbs, torso, head, near leg, staff, near arm, then
// the spell effects.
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
  bool run = f.on("Run"), atk = f.on("Attack"), slide = f.on("Slide"), s1 = f.on("Spell_1"), s3 = f.on("Spell_3");
  // The amount the cape is blown back: 0 lets it hang, 1 is for running and 1.3 for the slide.
  float capeBlow = 0;
  Color orb = rgb(255, 230, 120);
  // Sets the size of the light on the staff. Zero has a meaning of its own: the orb is then drawn
  // as a dull metal disc.
  float orbGlow = 0.4f;
  if (run) {
    float c = std::sin(t * 10);
    q.torsoDeg = 78;
    q.frontHip = -90 + c * 40, q.backHip = -90 - c * 40;
    // A knee bends further only while its own leg is behind. With c at -1 the front thigh is back
    // at -130 and its knee at -65, while the back leg reaches forward at -50 with its knee at the
    // basic -25.
    q.frontKnee = -25 - std::max(0.0f, -c) * 40, q.backKnee = -25 - std::max(0.0f, c) * 40;
    // Each arm swings against the leg on its side; at c = -1 the front arm is forward at -10 while
    // the front leg trails.
    q.frontShoulder = -40 - c * 30, q.backShoulder = -110 + c * 40;
    q.frontHand = 40;
    capeBlow = 1;
  } else if (atk) {
    q.torsoDeg = 75;
    // Arm and staff share nearly the same direction, so the weapon extends the arm into one long
    // thrust.
    q.frontShoulder = -5, q.frontElbow = 0, q.frontHand = -5;
    q.backShoulder = -150, q.backElbow = 20;
    q.frontHip = -60, q.frontKnee = -30, q.backHip = -115, q.backKnee = -10;
    orbGlow = 1;
  } else if (slide) {
    q.hip = {0, 0.9f};
    q.torsoDeg = 112;
    q.frontHip = -15, q.frontKnee = -5, q.backHip = -110, q.backKnee = -70;
    q.frontShoulder = 30, q.frontElbow = 10, q.backShoulder = -170, q.backElbow = 10;
    // Points the staff almost straight back, trailing behind the leaning body.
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
    // Reached only if no action or stun flag is on. The legs keep their standing angles, because
    // the fall itself is done by turning the whole figure.
    q.frontShoulder = -85, q.frontElbow = 0, q.backShoulder = -95, q.backElbow = 0;
    q.frontHand = 92;
    orbGlow = 0;
  }
  HumanoidJoints j = solveHumanoid(d, q);
  plantOnGround(j, d);
  const float ol = 0.035f;
  const float k = 2.45f;

  p.push();
  // Uses k by name so that the fall distance stays in step with the scale that follows.
  if (f.dead) fallBack(p, 0.35f * k);
  else shadow(p, 2.2f);
  p.scale({k, k});
  // Halo of rays behind the head.
  {
    float hr = 0.62f;
    Color hc = f.dead ? rgb(140, 130, 100, 80) : f.stun ? rgb(230, 210, 140, 110) : rgb(255, 226, 120, 170);
    Vec2 hc0 = j.head + Vec2{-0.05f, 0.02f};
    for (int i = 0; i < 12; ++i) {
      // Rays are 30 degrees apart and the ring of them turns by 20 degrees a second.
      float ang = t * 20 + static_cast<float>(i) * 30;
      // A ray runs from 0.9 to 1.35 times the halo radius, so its inner end passes under the ring
      // that is painted afterwards. Half the ring's alpha keeps the rays fainter.
      p.line(hc0 + dirDeg(ang) * (hr * 0.9f), hc0 + dirDeg(ang) * (hr * 1.35f), 0.04f, withAlpha(hc, hc.a / 2));
    }
    p.arc(hc0, hr, 0, 360, 0.06f, hc);
  }
  // Cape behind, streaming back when moving; a fallen god lies on it.
  if (!f.dead) {
    // The cape is pinned to the neck, but the heights of its two lower corners count from the
    // ground. Blown fully at 1, they lie 1.3 and 1.9 behind the neck at heights of about 0.75 and
    // 1.15. The flutter is added to one and taken from the other, which makes the hem twist.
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
  Vec2 skirt[] = {{-0.3f, 0.15f}, {0.3f, 0.15f}, {0.42f, -0.5f}, {0.1f, -0.42f}, {-0.15f, -0.52f}, {-0.4f, -0.45f}};
  // The skirt's top edge at 0.15 is covered by the breastplate, which starts at 0.05, so no gap
  // can open at the waist.
  drawShape(p, skirt, toga, ol);
  Vec2 chest[] = {{-0.26f, 0.05f}, {0.27f, 0.05f}, {0.36f, 0.65f}, {0.24f, 0.95f}, {-0.24f, 0.95f}, {-0.32f, 0.6f}};
  drawShape(p, chest, gold, ol);
  p.arc({0.05f, 0.62f}, 0.15f, 200, 340, 0.04f, gold.line);
  p.line({-0.28f, 0.08f}, {0.3f, 0.08f}, 0.06f, cape.dark);
  p.pop();
  // Head: glowing eyes, golden hair and a laurel.
  beginHead(p, j, d.headR, skin, ol);
  Vec2 hr[] = {{-0.38f, -0.1f}, {-0.3f, 0.3f}, {0.1f, 0.4f}, {0.32f, 0.2f}, {0.1f, 0.18f}, {-0.12f, 0.05f}, {-0.2f, -0.3f}};
  drawShape(p, hr, hair, ol);
  // Laurel leaves at 150, 125, 100 and 75 degrees around the head's centre, laid over the hair.
  for (int i = 0; i < 4; ++i) p.ellipse(dirDeg(150.0f - 25.0f * static_cast<float>(i)) * 0.33f, {0.07f, 0.04f}, rgb(110, 170, 60));
  Vec2 eye{0.2f, 0.05f};
  if (f.dead) deadEye(p, eye, 0.05f, skin.line);
  else if (f.stun) dizzyEye(p, eye, 0.06f, t, skin.line);
  else {
    p.circle(eye, 0.08f, rgb(255, 255, 200, 120));
    p.circle(eye, 0.045f, rgb(255, 255, 240));
  }
  p.pop();
  legWithFoot(p, j.frontLeg, j.frontFoot, 0.12f, 0.11f, skin, d.footR, gold, ol);
  // The sun staff.
  {
    // By default the staff passes through the front hand, with 0.7 of its length below and 0.95
    // above. The pose's frontHand angle is the direction of the shaft.
    Vec2 hand = j.frontArm.end;
    Vec2 dir = dirDeg(j.frontHand);
    Vec2 butt = hand - dir * 0.7f, tip = hand + dir * 0.95f;
    if (s1 || s3) {
      // Staff in the back hand; the front palm casts.
      hand = j.backArm.end;
      // The shaft is held at a fixed 80 degrees here, so the pose's hand angle has no influence on
      // it during these two spells.
      dir = dirDeg(80);
      butt = hand - dir * 0.7f;
      tip = hand + dir * 0.95f;
    }
    drawBone(p, butt, tip, 0.04f, gold, ol);
    // Radius grows with the strength: 0.116 at the idle value of 0.4 and 0.148 at 1.2.
    if (orbGlow > 0) glow(p, tip + dir * 0.1f, 0.1f + 0.04f * orbGlow, orb, t);
    else p.circleOutlined(tip + dir * 0.1f, 0.1f, gold.dark, gold.line, ol);
  }
  // Drawn after the staff so that the fist closes over the shaft.
  armWithHand(p, j.frontArm, 0.11f, 0.1f, 0.1f, skin, ol);
  if (s1) {
    Vec2 hnd = j.frontArm.end;
    // Three rays at -20, 0 and 20 degrees in front of the palm, with the glow laid over their
    // inner ends.
    for (int i = -1; i <= 1; ++i) {
      Vec2 d0 = dirDeg(20.0f * static_cast<float>(i));
      p.line(hnd + d0 * 0.15f, hnd + d0 * 0.6f, 0.05f, rgb(255, 240, 170, 200));
    }
    glow(p, hnd + Vec2{0.12f, 0}, 0.09f, rgb(255, 240, 170), t);
  }
  // The orb floats 0.35 above the midpoint of the raised hands, so it moves with them if the pose
  // changes.
  if (s3) glow(p, lerp(j.frontArm.end, j.backArm.end, 0.5f) + Vec2{0, 0.35f}, 0.28f, rgb(255, 220, 120), t);
  if (slide) {
    // Speed lines behind the body, at heights of 0.1, 0.32, 0.54 and 0.76.
    for (int i = 0; i < 4; ++i) {
      float y = 0.1f + 0.22f * static_cast<float>(i);
      p.line({-1.6f, y}, {-0.5f, y}, 0.03f, rgb(255, 240, 190, 150));
    }
  }
  p.pop();
}

}  // namespace

// Maps a level number to its figure. A number outside 1 to 10 draws nothing and leaves the painter
// untouched.
void drawBoss(Painter& p, int level, const AnimState& a, const PoseInput& in) {
  switch (level) {
    case 1: drawGolem(p, a, in); break;
    case 2: drawGhost(p, a, in); break;
    case 3: drawWaterDragon(p, a, in); break;
    case 4: drawEnemyWizard(p, a, in); break;
    case 5: drawGnome(p, a, in); break;
    case 6: drawGorilla(p, a, in); break;
    case 7: drawLavaGolem(p, a, in); break;
    case 8: drawScorpion(p, a, in); break;
    case 9: drawGiant(p, a, in); break;
    case 10: drawGod(p, a, in); break;
    default: break;
  }
}

}  // namespace tt::look
