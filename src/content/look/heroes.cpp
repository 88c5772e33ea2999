// The warrior and the wizard: one humanoid rig, posed from the hero controllers' flags.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/look/effects.hpp"
#include "content/look/gear_parts.hpp"
#include "content/look/skill_effects.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLine = 0.06f;

enum class Body { Idle, Run, BackRun, Jump, Sneak, Stagger, Stun, Dead };

// The order of the tests is the priority. Dead beats everything, Disabled hides a hit, and a hero
// who jumps or sneaks while Run is still set shows the jump or the sneak, not the run.
Body bodyOf(const AnimState& a) {
  if (a.getBool("Dead")) return Body::Dead;
  if (a.getBool("Disabled")) return Body::Stun;
  if (a.getBool("DamageTaken")) return Body::Stagger;
  if (a.getBool("Jump")) return Body::Jump;
  if (a.getBool("Sneak")) return Body::Sneak;
  if (a.getBool("Run")) {
    // The controllers write 1 while moving away from the boss they face; -1 is accepted for the same.
    return std::fabs(a.getFloat("RunType")) > 0.5f ? Body::BackRun : Body::Run;
  }
  return Body::Idle;
}

// Legs, torso and resting arms for the body state. Shared by both heroes; the wizard adjusts its arms.
HumanoidPose bodyPose(Body b, float time) {
  // Angles are in degrees, with 90 pointing up and -90 down. A case sets just the fields it needs
  // and leaves the rest at the HumanoidPose defaults; Sneak, for one, does not touch the hip. The
  // swing and guard code later blends from whatever is set here.
  HumanoidPose p;
  switch (b) {
    case Body::Idle: {
      // Slow breathing, one breath in about 2.9 seconds. The torso rocks between 89.2 and 90.8
      // degrees while the hip moves between 1.43 and 1.47.
      float br = std::sin(time * 2.2f);
      p.torsoDeg = 90 + 0.8f * br;
      p.hip.y = 1.45f - 0.02f * br;
      p.headDeg = -2;
      p.frontHip = -80, p.frontKnee = -10;
      p.backHip = -101, p.backKnee = -4;
      p.frontShoulder = -72 + 2 * br, p.frontElbow = 58, p.frontHand = 58;
      p.backShoulder = -104 - 2 * br, p.backElbow = 22;
      break;
    }
    case Body::Run:
    case Body::BackRun: {
      bool back = b == Body::BackRun;
      // The back run plays the leg swing in reverse by negating the phase, and has its own cycle
      // rate. At one cycle per second the phase would grow by 2 pi each second. Because it comes
      // straight from time, no state is kept between frames.
      float ph = time * 2 * kPi * (back ? kHeroBackRunCycles : kHeroRunCycles) * (back ? -1.0f : 1.0f);
      float s = std::sin(ph), c = std::cos(ph);
      float amp = back ? 24.0f : 36.0f;
      p.torsoDeg = back ? 101 : 80;
      p.headDeg = back ? -8 : 6;
      p.frontHip = -90 + amp * s;
      p.backHip = -90 - amp * s;
      float dir = back ? -1.0f : 1.0f;
      // The two knees take turns: max() cuts off the negative half of the cosine and the back knee
      // uses the opposite sign. A knee therefore goes from 8 degrees of bend up to 66, and at most
      // one of them is past 8 at any moment.
      p.frontKnee = -(8 + 58 * std::max(0.0f, c * dir));
      p.backKnee = -(8 + 58 * std::max(0.0f, -c * dir));
      p.frontShoulder = -62 - 26 * s, p.frontElbow = 72, p.frontHand = 40;
      p.backShoulder = -100 + 30 * s, p.backElbow = 45;
      // The absolute value makes the body bob twice per cycle, once per step. It is highest, 1.50,
      // when the sine is 0 and both legs pass under the hip.
      p.hip.y = 1.45f + 0.05f * std::fabs(c);
      break;
    }
    case Body::Jump:
      p.hip = {0, 1.62f};
      p.torsoDeg = 84, p.headDeg = 6;
      p.frontHip = -30, p.frontKnee = -100;
      p.backHip = -72, p.backKnee = -82;
      p.frontShoulder = -30, p.frontElbow = 55, p.frontHand = 75;
      p.backShoulder = -160, p.backElbow = 30;
      break;
    case Body::Sneak:
      p.torsoDeg = 66, p.headDeg = 22;
      p.frontHip = -28, p.frontKnee = -112;
      p.backHip = -112, p.backKnee = -62;
      p.frontShoulder = -62, p.frontElbow = 35, p.frontHand = 18;
      p.backShoulder = -112, p.backElbow = 30;
      break;
    case Body::Stagger:
      p.hip = {-0.2f, 1.45f};
      p.torsoDeg = 120, p.headDeg = 22;
      p.frontHip = -52, p.frontKnee = -30;
      p.backHip = -104, p.backKnee = -8;
      p.frontShoulder = 25, p.frontElbow = 45, p.frontHand = 120;
      p.backShoulder = 200, p.backElbow = -25;
      break;
    case Body::Stun: {
      float sw = std::sin(time * 2.6f);
      p.torsoDeg = 78 + 5 * sw, p.headDeg = -38 + 6 * sw;
      p.frontHip = -78, p.frontKnee = -32;
      p.backHip = -104, p.backKnee = -22;
      p.frontShoulder = -88 + 4 * sw, p.frontElbow = 12, p.frontHand = -58;
      p.backShoulder = -96, p.backElbow = 8;
      break;
    }
    case Body::Dead:
      p.hip = {0, 1.45f};
      p.torsoDeg = 90, p.headDeg = -30;
      p.frontHip = -86, p.frontKnee = -4;
      p.backHip = -96, p.backKnee = -2;
      p.frontShoulder = -70, p.frontElbow = -10, p.frontHand = -100;
      p.backShoulder = -110, p.backElbow = 5;
      break;
  }
  return p;
}

// States whose feet are set on the ground after the joints are solved. Jump is left out to keep
// its raised hip of 1.62, and Dead because beginDeadFrame lays the unplanted standing rig down by
// fixed offsets.
bool planted(Body b) { return b != Body::Jump && b != Body::Dead; }

// Arm keys of a swing or cast, applied over the body pose.
struct ArmKey {
  // Shoulder, elbow and hand are target angles that replace the pose's own, while lean is an
  // amount added to the torso angle.
  float shoulder, elbow, hand, lean;
};

// Lean is 0 because the torso angle of the body state is already in the pose. A blend that starts
// from this key thus begins with no change at all.
ArmKey armOf(const HumanoidPose& p) { return {p.frontShoulder, p.frontElbow, p.frontHand, 0}; }

ArmKey blendKey(ArmKey a, ArmKey b, float t) {
  // A plain blend of the numbers, with no wrapping at 180 degrees. The values chosen for the keys
  // decide which way the arm travels: a hand going from 172 to -16 passes through 78, over the
  // top. Rewriting a key as an equal angle, such as -188 for 172, would send it round the other
  // side.
  return {lerp(a.shoulder, b.shoulder, t), lerp(a.elbow, b.elbow, t), lerp(a.hand, b.hand, t),
          lerp(a.lean, b.lean, t)};
}

void applyKey(HumanoidPose& p, ArmKey k) {
  p.frontShoulder = k.shoulder;
  p.frontElbow = k.elbow;
  p.frontHand = k.hand;
  // This adds where the lines above replace, so a pose should get one key. A second call would
  // stack both leans.
  p.torsoDeg += k.lean;
}

// Front-foot step of a strike, weight 0..1 (only when standing).
void lunge(HumanoidPose& p, float w) {
  // Blends from the legs already in the pose, so weight 0 changes nothing and weight 1 gives the
  // full step whatever the body state was.
  p.frontHip = lerp(p.frontHip, -62, w);
  p.frontKnee = lerp(p.frontKnee, -22, w);
  p.backHip = lerp(p.backHip, -114, w);
  p.backKnee = lerp(p.backKnee, -6, w);
}

// Where the combat phase stands, for both heroes.
struct Combat {
  // combatOf never returns Storm; wizardCombat makes it out of Charge.
  enum Kind { None, Rise, Strike, Charge, Spin, Storm, Gather, Guard } kind = None;
  float v = 0;      // "AttackShield"
  float guard = 0;  // 0..1 how far the shield is up
};

Combat combatOf(const AnimState& a, Body b) {
  Combat c;
  // Being hit, stunned or dead cancels any swing or guard, even if the attack values are still
  // set. The result then has kind None, v 0 and guard 0.
  if (b == Body::Dead || b == Body::Stun || b == Body::Stagger) return c;
  // The range the poses are built on: -1 is a full guard, 0 is rest, 1 is the end of the windup
  // and 1.5 is the end of the strike.
  c.v = std::clamp(a.getFloat("AttackShield"), -1.0f, 1.5f);
  float type = a.getFloat("AttackType");
  // The attack type is a whole number carried in a float, so anything less than half away counts
  // as a match.
  auto is = [type](float t) { return std::fabs(type - t) < 0.5f; };
  // This test has to come before those on the sign of v, or a charge whose value is still 0 would
  // end up as None.
  if (is(-6)) {
    c.kind = Combat::Gather;  // held while charging even before the value moves
  } else if (c.v < -0.001f) {
    c.kind = Combat::Guard;
    // The guard value is negative, so it is turned round here: v at -1 gives a guard of 1, the
    // shield fully up.
    c.guard = smoothstep01(-c.v);
  } else if (c.v > 0.001f || is(-3)) {
    // Type -3 gets here even with v at 0, so a skill shows its glow before the value moves. A
    // positive v with a type not named here is drawn as Rise: type 0 at v 0.5 is an ordinary
    // windup.
    if (is(3)) c.kind = Combat::Strike;
    else if (is(-3)) c.kind = Combat::Charge;
    else if (is(15)) c.kind = Combat::Spin;
    else c.kind = Combat::Rise;
  }
  return c;
}

// ---------------------------------------------------------------- shared pieces

// The far arm and leg sit a little in shade.
Tone farSide(const Tone& t) { return {shade(t.light, 0.8f), shade(t.dark, 0.8f), t.line}; }

void drawEye(Painter& p, Vec2 head, float headDeg, float r, Color c) {
  // An upright head is at 90 degrees, hence the -90. With r at 0.3 the eye sits 0.165 in front of
  // the head's centre and 0.036 above it. The position is worked out in the body's coordinates, so
  // callers must pop the head's own frame first.
  Vec2 e = head + rotated({r * 0.55f, r * 0.12f}, headDeg - 90);
  p.circle(e, r * 0.13f, c);
}

void drawSwingTrail(Painter& p, Vec2 pivot, Vec2 tip, float sweepDeg, float alpha) {
  if (alpha <= 0.01f) return;
  // The arc starts at the blade tip's direction, seen from the pivot, and opens anticlockwise for
  // a positive sweep. That is the side a blade swung down from above has come from.
  Vec2 d = tip - pivot;
  float r = d.length();
  float at = std::atan2(d.y, d.x) / kDegToRad;
  // Opacity tops out at 120 of 255. The clamp also keeps the cast to unsigned char in range.
  unsigned char a = static_cast<unsigned char>(std::clamp(alpha, 0.0f, 1.0f) * 120);
  p.arc(pivot, r * 0.93f, at, at + sweepDeg, r * 0.16f, Color{255, 255, 255, a});
  // A thinner inner streak at half the opacity, over the 15 to 70 percent part of the sweep. For a
  // sweep of 95 degrees that is from about 14 to 66 degrees behind the tip.
  p.arc(pivot, r * 0.8f, at + sweepDeg * 0.15f, at + sweepDeg * 0.7f, r * 0.1f,
        Color{255, 255, 255, static_cast<unsigned char>(a / 2)});
}

// ---------------------------------------------------------------- warrior

const HumanoidDims kWarriorDims{};

// The warrior's own colours; the sword, the shield and what he buys are the equipment's.
struct WarriorLook {
  Tone steel, steelDark, red, leather, boot, cloth, skin, gold;
};

WarriorLook warriorLook(float flash) {
  // The tones are matched to the fields by position, so this list must keep the order in which
  // WarriorLook declares them.
  WarriorLook w{makeTone({178, 188, 204, 255}), makeTone({128, 138, 156, 255}), makeTone({190, 50, 48, 255}),
                makeTone({128, 86, 50, 255}),   makeTone({92, 62, 42, 255}),    makeTone({72, 76, 100, 255}),
                makeTone({238, 190, 150, 255}), makeTone({226, 180, 62, 255})};
  if (flash > 0) {
    // A tone added to WarriorLook must be listed here too, or it will keep its plain colour while
    // the rest of the body flashes on a hit.
    for (Tone* t : {&w.steel, &w.steelDark, &w.red, &w.leather, &w.boot, &w.cloth, &w.skin, &w.gold})
      *t = flashed(*t, flash);
  }
  return w;
}

// The worn pieces' looks, one per slot; empty where nothing is worn.
struct Worn {
  std::array<gear::Style, kGearSlots> style{};
  std::array<bool, kGearSlots> on{};
  // Null means nothing is worn in the slot, and the drawing functions then fall back to the hero's
  // own look. The pointer leads into this object, so the Worn must outlive its use; both draw
  // functions keep it in a local variable.
  const gear::Style* at(int slot) const { return on[static_cast<std::size_t>(slot)] ? &style[static_cast<std::size_t>(slot)] : nullptr; }
};

Worn wornOf(GearHero hero, const PoseInput& in) {
  Worn w;
  for (int slot = 0; slot < kGearSlots; ++slot) {
    const int tier = in.gear.at(slot);
    // Tier 0 is an empty slot; its flag stays false and at() returns null for it.
    if (tier == 0) continue;
    w.on[static_cast<std::size_t>(slot)] = true;
    // Styles are built afresh on each call because the hit flash and the time go into them.
    w.style[static_cast<std::size_t>(slot)] = gear::styleOf(hero, tier, in.hitFlash, in.time);
  }
  return w;
}

void drawSword(Painter& p, Vec2 hand, float deg, const gear::Style& s, float glow) {
  p.push();
  p.translate(hand);
  // After this turn the hand is the origin and the blade runs along +x. drawWarrior counts on the
  // same layout when it works out the tip for the swing trail.
  p.rotate(deg);
  gear::drawSword(p, s, glow);
  p.pop();
}

// deg is the direction of the shield's top; sideScale narrows it when it is seen edge-on.
void drawShieldAt(Painter& p, Vec2 centre, float deg, float sideScale, const gear::Style& s) {
  p.push();
  p.translate(centre);
  p.rotate(deg - 90);
  // The scale comes after the rotation, so it narrows the shield across its own width however the
  // shield is tilted.
  p.scale({sideScale, 1});
  gear::drawShield(p, s);
  p.pop();
}

void drawWarriorHead(Painter& p, const HumanoidJoints& j, const WarriorLook& L, const gear::Style* worn) {
  const float r = kWarriorDims.headR;
  drawBall(p, j.head, r * 0.92f, L.skin, kLine);
  p.push();
  p.translate(j.head);
  p.rotate(j.headDeg - 90);
  if (worn) {
    // A worn helm reports whether it leaves the face open, and the eye is drawn only if it does.
    // The pop comes before drawEye because that function turns the eye with the head by itself.
    const bool face = gear::drawHelm(p, *worn);
    p.pop();
    if (face) drawEye(p, j.head, j.headDeg, r, Color{40, 30, 30, 255});
    return;
  }
  // Helmet: a dome over the top and back, open at the face, with a nose guard.
  std::array<Vec2, 10> helm{Vec2{0.36f, 0.08f},  Vec2{0.3f, 0.3f},   Vec2{0.1f, 0.42f},   Vec2{-0.16f, 0.4f},
                            Vec2{-0.34f, 0.22f}, Vec2{-0.38f, -0.1f}, Vec2{-0.28f, -0.3f}, Vec2{-0.05f, -0.18f},
                            Vec2{0.02f, 0.06f},  Vec2{0.3f, 0.06f}};
  drawShape(p, helm, L.steel, kLine, 0.72f);
  p.capsuleOutlined({0.3f, 0.1f}, {0.33f, -0.12f}, 0.04f, L.steelDark.dark, L.steelDark.line, kLine * 0.6f);
  p.line({-0.34f, 0.1f}, {0.36f, 0.1f}, 0.06f, L.steelDark.dark);
  // Plume.
  std::array<Vec2, 6> plume{Vec2{0.06f, 0.4f},   Vec2{-0.1f, 0.62f}, Vec2{-0.42f, 0.62f},
                            Vec2{-0.62f, 0.36f}, Vec2{-0.4f, 0.42f}, Vec2{-0.16f, 0.38f}};
  drawShape(p, plume, L.red, kLine);
  p.pop();
  drawEye(p, j.head, j.headDeg, r, Color{40, 30, 30, 255});
}

void drawWarriorTorso(Painter& p, const HumanoidJoints& j, const WarriorLook& L, const gear::Style* armor) {
  p.push();
  p.translate(j.hip);
  // From here the origin is the hip and y runs up the spine, so the shapes below are laid out for
  // an upright body and lean with the torso.
  p.rotate(j.torsoDeg - 90);
  std::array<Vec2, 4> skirt{Vec2{-0.34f, 0.18f}, Vec2{0.32f, 0.18f}, Vec2{0.38f, -0.34f}, Vec2{-0.4f, -0.34f}};
  // The skirt is drawn with or without armour. It reaches 0.34 below the hip and covers the tops
  // of the legs, which drawWarrior has drawn before. Worn armour replaces the chest, tabard and
  // belt that follow.
  drawShape(p, skirt, L.red, kLine);
  if (armor) {
    gear::drawCuirass(p, *armor);
    p.pop();
    return;
  }
  std::array<Vec2, 7> chest{Vec2{-0.3f, 0.08f}, Vec2{0.27f, 0.08f}, Vec2{0.36f, 0.5f}, Vec2{0.3f, 0.88f},
                            Vec2{0.0f, 0.96f},  Vec2{-0.32f, 0.9f}, Vec2{-0.37f, 0.48f}};
  drawShape(p, chest, L.steel, kLine, 0.74f);
  std::array<Vec2, 4> tabard{Vec2{-0.08f, 0.12f}, Vec2{0.14f, 0.12f}, Vec2{0.2f, 0.78f}, Vec2{-0.04f, 0.8f}};
  p.polygon(tabard, L.red.light);
  p.roundedRectOutlined({-0.36f, 0.02f}, {0.34f, 0.18f}, 0.05f, L.leather.dark, L.leather.line, kLine * 0.8f);
  p.rect({0.02f, 0.05f}, {0.14f, 0.15f}, L.gold.light);
  p.pop();
}

void drawWarriorLegs(Painter& p, const HumanoidJoints& j, bool front, const WarriorLook& L, const gear::Style* boots) {
  const LimbPose& l = front ? j.frontLeg : j.backLeg;
  const Tone thigh = front ? L.cloth : farSide(L.cloth), shin = front ? L.boot : farSide(L.boot);
  drawBone(p, l.root, l.joint, 0.17f, thigh, kLine);
  // Worn boots stand in for the shin, the foot and the knee guard, so the function ends here. The
  // thigh above keeps the hero's own cloth.
  if (boots) {
    gear::drawGreave(p, front ? *boots : gear::inShade(*boots), l, front ? j.frontFoot : j.backFoot);
    return;
  }
  drawBone(p, l.joint, l.end, 0.15f, shin, kLine);
  drawFoot(p, l, front ? j.frontFoot : j.backFoot, 0.11f, shin, kLine);
  drawBall(p, l.joint, 0.12f, L.steel, kLine * 0.8f);  // knee guard
}

void drawWarriorArm(Painter& p, const LimbPose& a, bool front, float torsoDeg, const WarriorLook& L,
                    const gear::Style* bracer, const gear::Style* shoulder) {
  const Tone sleeve = front ? L.steel : farSide(L.steel), glove = front ? L.leather : farSide(L.leather);
  drawBone(p, a.root, a.joint, 0.14f, sleeve, kLine);
  drawBone(p, a.joint, a.end, 0.125f, sleeve, kLine);
  // A bracer takes the place of the glove; the sleeve bones beneath are drawn either way.
  if (bracer) gear::drawVambrace(p, front ? *bracer : gear::inShade(*bracer), a);
  else drawBall(p, a.end, 0.12f, glove, kLine);
  if (shoulder) {
    // Guards sit on the shoulder, turned with the body rather than the arm.
    p.push();
    p.translate(a.root);
    p.rotate(torsoDeg - 90);
    // The frame is already turned with the torso, so the arm's angle is given relative to it. An
    // upper arm at -72 stays -72 with the torso upright at 90, and becomes -62 when the torso
    // leans to 80.
    gear::drawPauldron(p, front ? *shoulder : gear::inShade(*shoulder), a.upperDeg - torsoDeg + 90);
    p.pop();
  } else if (front) {
    drawBall(p, a.root, 0.2f, L.steel, kLine);  // pauldron
  }
}

HumanoidPose warriorPose(Body b, const Combat& c, float time, float& swordGlow, float& trail, float& spin) {
  HumanoidPose p = bodyPose(b, time);
  swordGlow = 0, trail = 0, spin = 0;
  // Only these two states let a strike move the legs. A running or jumping hero swings with the
  // arm and torso while the legs carry on with their own motion.
  bool standing = b == Body::Idle || b == Body::Sneak;
  // Must be taken before any key is applied, since the blends start from the arm as the body state
  // left it.
  const ArmKey rest = armOf(p);
  const ArmKey windup{128, 22, 172, 9};
  const ArmKey strike{-4, -6, -16, -14};
  const ArmKey follow{-48, 4, -62, -16};
  switch (c.kind) {
    case Combat::None:
    case Combat::Storm:
    case Combat::Gather:
      break;
    case Combat::Rise:
      // From 0 to 1 the arm winds up; from 1 to 1.5 it comes down, with the step and the trail
      // growing alongside. At v 1.25 the raw progress is 0.5, halfway from windup to strike.
      if (c.v <= 1) {
        applyKey(p, blendKey(rest, windup, smoothstep01(c.v)));
      } else {
        float t = smoothstep01((c.v - 1) / 0.5f);
        applyKey(p, blendKey(windup, strike, t));
        if (standing) lunge(p, t);
        trail = t;
      }
      break;
    case Combat::Strike:
      // Meant to be read with v falling. At 1.5 the arm is in the strike key, exactly where Rise
      // ends, so changing the type there causes no jump. At 1 it has reached the follow-through,
      // and at 0 it is back at rest.
      if (c.v > 1) {
        float t = (c.v - 1) / 0.5f;
        applyKey(p, blendKey(follow, strike, t));
        if (standing) lunge(p, 1);
        trail = t;
      } else {
        float t = smoothstep01(c.v);
        applyKey(p, blendKey(rest, follow, t));
        if (standing) lunge(p, t);
      }
      break;
    case Combat::Charge: {
      // Skills: the blade is drawn back low and glows, then thrusts out.
      const ArmKey coil{-150, 40, 192, -14};
      const ArmKey thrust{-2, 0, -4, -18};
      // The arm is fully drawn back at v 0.6, holds there until 1.15, then thrusts over the last
      // 0.35. Changing 1.15 means changing the 0.35 as well, as the two must add up to 1.5.
      if (c.v <= 1.15f) {
        float t = smoothstep01(c.v / 0.6f);
        applyKey(p, blendKey(rest, coil, t));
        if (standing) {
          p.frontHip = lerp(p.frontHip, -40, t), p.frontKnee = lerp(p.frontKnee, -70, t);
          p.backHip = lerp(p.backHip, -118, t), p.backKnee = lerp(p.backKnee, -30, t);
        }
      } else {
        float t = smoothstep01((c.v - 1.15f) / 0.35f);
        applyKey(p, blendKey(coil, thrust, t));
        if (standing) lunge(p, t);
      }
      // The glow starts at 0.3 even with v at 0, is 0.65 at 0.75 and full at 1.5.
      swordGlow = 0.3f + 0.7f * clamp01(c.v / 1.5f);
      break;
    }
    case Combat::Spin:
      // Multiplying by 4 has the arms out by v 0.25, the sword arm straight ahead at 0 degrees and
      // the other straight back at 180. They stay out for the rest of the turn.
      applyKey(p, blendKey(rest, ArmKey{0, 0, 0, -6}, smoothstep01(c.v * 4)));
      p.backShoulder = lerp(p.backShoulder, 180, smoothstep01(c.v * 4));
      p.backElbow = 0;
      // One full turn over the whole attack: v at 0.75 gives 0.5, with the hero facing the other
      // way.
      spin = c.v / 1.5f;
      swordGlow = 0.4f;
      break;
    case Combat::Guard: {
      float g = c.guard;
      p.backShoulder = lerp(p.backShoulder, 8, g);
      p.backElbow = lerp(p.backElbow, 60, g);
      applyKey(p, blendKey(rest, ArmKey{168, -112, -8, 0}, g));
      p.torsoDeg = lerp(p.torsoDeg, 82, g);
      // Legs brace only from Idle. Sneak keeps its crouch behind the shield, unlike in the
      // strikes, where it counts as standing.
      if (b == Body::Idle) {
        p.frontHip = lerp(p.frontHip, -58, g), p.frontKnee = lerp(p.frontKnee, -52, g);
        p.backHip = lerp(p.backHip, -118, g), p.backKnee = lerp(p.backKnee, -34, g);
      }
      break;
    }
  }
  return p;
}

// ---------------------------------------------------------------- wizard

HumanoidDims wizardDims() {
  HumanoidDims d;
  d.torso = 0.9f;
  d.headR = 0.3f;
  d.upperArm = 0.52f, d.foreArm = 0.48f;
  return d;
}

// The wizard's own colours; the rod, the staff and what he buys are the equipment's.
struct WizardLook {
  Tone robe, robeBack, trim, skin, beard, boot;
};

WizardLook wizardLook(float flash) {
  WizardLook w{makeTone({92, 64, 170, 255}),   makeTone({66, 46, 128, 255}),  makeTone({230, 190, 70, 255}),
               makeTone({236, 192, 156, 255}), makeTone({236, 236, 240, 255}), makeTone({70, 50, 40, 255})};
  if (flash > 0)
    for (Tone* t : {&w.robe, &w.robeBack, &w.trim, &w.skin, &w.beard, &w.boot})
      *t = flashed(*t, flash);
  return w;
}

// The orb's colour tells the spell: blue at rest, fire while casting, ice for the storm, white-violet charging.
Color orbColor(const Combat& c) {
  switch (c.kind) {
    case Combat::Rise:
    case Combat::Strike:
      return {255, 150, 50, 255};
    case Combat::Storm:
      return {210, 244, 255, 255};
    case Combat::Gather:
      return {226, 170, 255, 255};
    default:
      return {110, 214, 255, 255};
  }
}

void drawWizardHead(Painter& p, const HumanoidJoints& j, const WizardLook& L, float hatSway, const gear::Style* worn) {
  // Has to match headR in wizardDims, which places the head on the neck.
  const float r = 0.3f;
  drawBall(p, j.head, r, L.skin, kLine);
  p.push();
  p.translate(j.head);
  p.rotate(j.headDeg - 90);
  // Beard hangs from the jaw, forward side.
  std::array<Vec2, 5> beard{Vec2{0.3f, -0.02f}, Vec2{0.28f, -0.34f}, Vec2{0.12f, -0.62f}, Vec2{-0.02f, -0.3f},
                            Vec2{-0.08f, -0.08f}};
  drawShape(p, beard, L.beard, kLine);
  if (worn) {
    gear::drawHat(p, *worn, hatSway);
    p.pop();
    drawEye(p, j.head, j.headDeg, r, Color{40, 30, 60, 255});
    return;
  }
  // Hat: wide brim, then a cone whose tip bends back.
  std::array<Vec2, 8> hat{Vec2{0.24f, 0.16f},  Vec2{0.1f, 0.5f},    Vec2{-0.08f, 0.86f},
                          Vec2{-0.42f + hatSway, 1.02f}, Vec2{-0.26f + hatSway * 0.5f, 0.82f},
                          Vec2{-0.26f, 0.5f}, Vec2{-0.32f, 0.16f}, Vec2{0.0f, 0.14f}};
  // The sway moves the tip by its full amount and the point beside it by half, while the base
  // stays put, so the cone bends instead of sliding. A sway of -0.1 puts the tip at -0.52.
  drawShape(p, hat, L.robe, kLine, 0.7f);
  p.line({-0.28f, 0.24f}, {0.22f, 0.24f}, 0.1f, L.trim.light);
  // The brim goes on last to cover the lower edge of the cone.
  p.capsuleOutlined({-0.5f, 0.12f}, {0.56f, 0.12f}, 0.06f, L.robe.dark, L.robe.line, kLine * 0.8f);
  p.pop();
  drawEye(p, j.head, j.headDeg, r, Color{40, 30, 60, 255});
}

void drawWizardRobe(Painter& p, const HumanoidJoints& j, const WizardLook& L, const gear::Style* robe) {
  if (robe) {
    gear::drawRobe(p, *robe, j);
    return;
  }
  const std::array<Vec2, 8> pts = gear::robeOutline(j);
  const Vec2 up = dirDeg(j.torsoDeg);
  // The torso direction turned a quarter clockwise. With the body upright it is +x, the way the
  // hero faces.
  const Vec2 side{up.y, -up.x};
  drawShape(p, pts, L.robe, kLine, 0.76f);
  // Uses the points by index, so the trim depends on the order in which gear::robeOutline returns
  // them.
  p.line(pts[3], pts[5], 0.1f, L.trim.light);
  p.line(j.hip - side * 0.34f + up * 0.02f, j.hip + side * 0.34f + up * 0.02f, 0.12f, L.trim.dark);
}

void drawWizardArm(Painter& p, const LimbPose& a, bool front, float torsoDeg, const WizardLook& L,
                   const gear::Style* robe, const gear::Style* bracer, const gear::Style* mantle) {
  Tone sleeve = front ? L.robe : L.robeBack;
  if (robe) sleeve = gear::sleeveTone(front ? *robe : gear::inShade(*robe));
  drawBone(p, a.root, a.joint, 0.14f, sleeve, kLine);
  drawBone(p, a.joint, a.end, 0.15f, sleeve, kLine);
  if (bracer) gear::drawCuff(p, front ? *bracer : gear::inShade(*bracer), a);
  // Drawn after the sleeve and cuff so the bare hand stays visible over both.
  drawBall(p, a.end, 0.1f, L.skin, kLine);
  if (mantle) {
    p.push();
    p.translate(a.root);
    p.rotate(torsoDeg - 90);
    gear::drawMantle(p, front ? *mantle : gear::inShade(*mantle));
    p.pop();
  }
}

HumanoidPose wizardPose(Body b, const Combat& c, float time, float& glow) {
  HumanoidPose p = bodyPose(b, time);
  // The rod is held upright at rest; the hand angle is the rod's.
  p.frontShoulder += 4, p.frontElbow = 70, p.frontHand = 84;
  if (b == Body::Run || b == Body::BackRun) p.frontHand = 70;
  if (b == Body::Stun) p.frontHand = -60;
  if (b == Body::Stagger) p.frontHand = 130;
  if (b == Body::Dead) p.frontHand = -95;
  // The staff stands in the back hand, a little behind the body; it flies about with the arm when hit.
  p.backHand = 94;
  switch (b) {
    case Body::Idle: p.backShoulder -= 26, p.backElbow += 22, p.backHand = 98; break;
    case Body::Run: case Body::BackRun: p.backHand = 98; break;
    case Body::Jump: p.backHand = 155; break;  // trailing behind, clear of the tucked legs
    case Body::Sneak: p.backHand = 80; break;
    case Body::Stagger: p.backHand = 150; break;
    case Body::Stun: p.backHand = 104; break;
    case Body::Dead: break;
  }
  glow = 0;
  // Taken after the changes above so the casts start from, and return to, the wizard's own hold on
  // the rod, not the shared arm of bodyPose.
  const ArmKey rest = armOf(p);
  switch (c.kind) {
    case Combat::None:
      break;
    case Combat::Rise:
    case Combat::Spin:
    case Combat::Charge:
      if (c.v <= 1) {
        applyKey(p, blendKey(rest, ArmKey{138, 18, 118, 8}, smoothstep01(c.v)));
      } else {
        applyKey(p, blendKey(ArmKey{138, 18, 118, 8}, ArmKey{12, -4, 10, -10}, smoothstep01((c.v - 1) / 0.5f)));
      }
      glow = clamp01(c.v / 1.5f);
      break;
    // The same cast key that Rise reaches at 1.5, eased straight back to rest as v falls to 0,
    // without the warrior's follow-through.
    case Combat::Strike:
      applyKey(p, blendKey(rest, ArmKey{12, -4, 10, -10}, smoothstep01(c.v / 1.5f)));
      glow = clamp01(c.v / 1.5f);
      break;
    // Left as the body pose here; drawWizard raises the rod itself before it solves the joints.
    case Combat::Storm:
      break;
    case Combat::Gather: {
      float pulse = std::sin(time * 9);
      // No blend from rest here: the rod is levelled as soon as the charge begins. The glow then
      // pulses between 0.2 and 1, about 1.4 times a second.
      applyKey(p, ArmKey{-8, 12, 4, -4});
      p.backShoulder = -22, p.backElbow = 40;
      glow = 0.6f + 0.4f * pulse;
      break;
    }
    case Combat::Guard: {
      // The staff is brought up in front, crystal high, and the rod held close.
      float g = c.guard;
      applyKey(p, blendKey(rest, ArmKey{-12, 100, 92, 4}, g));
      p.backShoulder = lerp(p.backShoulder, -8, g);
      p.backElbow = lerp(p.backElbow, 62, g);
      p.backHand = lerp(p.backHand, 86, g);
      glow = 0.5f * g;
      break;
    }
  }
  return p;
}

Combat wizardCombat(const AnimState& a, Body b) {
  Combat c = combatOf(a, b);
  // The snowstorm holds the rod high for as long as it lasts.
  if (c.kind == Combat::Charge) c.kind = Combat::Storm;
  return c;
}

// Lying on the back: the standing rig turned a quarter, raised onto the ground.
void beginDeadFrame(Painter& p) {
  // This push stays open on purpose. Both draw functions pop it in their second Dead block, before
  // they place the dropped gear.
  p.push();
  // The quarter turn sends up to -x and forward to up. A hip at height 1.45 therefore lands at x
  // -0.1 and y 0.36, which puts the middle of the body near the origin.
  p.translate({1.35f, 0.36f});
  p.rotate(90);
}

void drawSneakShadow(Painter& p, float width) { p.ellipse({0.1f, 0.02f}, {width, 0.08f}, Color{0, 0, 0, 50}); }

}  // namespace

void drawWarrior(Painter& p, const AnimState& a, const PoseInput& in) {
  const Body b = bodyOf(a);
  const Combat c = combatOf(a, b);
  float glow = 0, trail = 0, spin = 0;
  HumanoidPose pose = warriorPose(b, c, in.time, glow, trail, spin);
  HumanoidJoints j = solveHumanoid(kWarriorDims, pose);
  if (planted(b)) plantOnGround(j, kWarriorDims);
  const WarriorLook L = warriorLook(in.hitFlash);
  const Worn w = wornOf(GearHero::Warrior, in);
  // A weapon shows only if the pose says it is in hand and the slot is filled. Either one missing
  // leaves null.
  const gear::Style* sword = in.hasWeapon ? w.at(kSlotWeapon) : nullptr;
  const gear::Style* shield = in.hasShield ? w.at(kSlotOffhand) : nullptr;
  const gear::Style* bracer = w.at(kSlotBracer);
  const gear::Style* guard = w.at(kSlotShoulder);
  // Where the shield changes from hanging narrow behind the body to facing forward in front of it.
  // It is drawn at one of two points in the order below, never at both.
  const bool shieldUp = c.kind == Combat::Guard && c.guard > 0.45f;

  // Drawn before the frame of a fallen hero is turned, so the shadow stays flat on the ground.
  if (b != Body::Jump) drawSneakShadow(p, b == Body::Dead ? 1.8f : 0.7f);
  if (b == Body::Dead) beginDeadFrame(p);
  p.push();
  if (spin > 0) {
    // A full turn about the vertical axis, seen from the side.
    float cs = std::cos(spin * 2 * kPi);
    // The cosine squeezes the figure's width and mirrors it in the second and third quarters.
    // Widths under 0.18 are held at 0.18 with their sign kept, as the body would otherwise vanish
    // when edge-on.
    p.scale({std::fabs(cs) < 0.18f ? (cs < 0 ? -0.18f : 0.18f) : cs, 1});
  }
  // What is drawn later covers what came before, so the order runs from the far side to the near:
  // back arm, lowered shield, legs, torso, head, sword, front arm, raised shield.
  drawWarriorArm(p, j.backArm, false, j.torsoDeg, L, bracer, guard);
  Vec2 shieldAt = j.backArm.end + dirDeg(j.backArm.lowerDeg) * 0.05f;
  float shieldDeg = lerp(95.0f, 90.0f, c.guard);
  if (shield && !shieldUp && b != Body::Dead) drawShieldAt(p, shieldAt + Vec2{-0.22f, 0.12f}, shieldDeg, 0.6f, *shield);
  drawWarriorLegs(p, j, false, L, w.at(kSlotBoots));
  drawWarriorLegs(p, j, true, L, w.at(kSlotBoots));
  drawWarriorTorso(p, j, L, w.at(kSlotArmor));
  drawWarriorHead(p, j, L, w.at(kSlotHead));
  if (sword) {
    Vec2 tip = j.frontArm.end + dirDeg(j.frontHand) * gear::swordLength(*sword);
    if (trail > 0) drawSwingTrail(p, j.shoulder, tip, 95, trail);
    // Comes before the front arm so that the glove closes over the grip.
    drawSword(p, j.frontArm.end, j.frontHand, *sword, glow);
  } else if (in.held != 0) {
    p.push();
    p.translate(j.frontArm.end);
    p.rotate(j.frontHand);
    // An item is held only while no sword is shown: 1 is the dagger, and any other value but 0 is
    // the flask.
    if (in.held == 1) drawHeldDagger(p);
    else drawHeldFlask(p);
    p.pop();
  }
  drawWarriorArm(p, j.frontArm, true, j.torsoDeg, L, bracer, guard);
  if (shield && shieldUp) drawShieldAt(p, shieldAt + Vec2{0.25f, 0.0f}, shieldDeg, 1.0f, *shield);
  p.pop();
  // The ring is outside the squeezed frame so it keeps its width. Flattened to 0.28 of its height
  // it reads as a circle round the chest, and it goes round twice while the body turns once.
  if (spin > 0) {
    p.push();
    p.translate({0, j.shoulder.y - 0.3f});
    p.scale({1, 0.28f});
    float start = spin * 720;
    p.arc({0, 0}, 1.95f, start, start + 250, 0.5f, Color{255, 255, 255, 70});
    p.arc({0, 0}, 1.95f, start + 120, start + 250, 0.25f, Color{255, 240, 200, 110});
    p.pop();
  }
  if (b == Body::Dead) {
    // Closes the frame opened by beginDeadFrame; the shield is then placed in ground coordinates.
    p.pop();
    if (shield) drawShieldAt(p, {2.1f, 0.12f}, 0, 0.3f, *shield);  // dropped flat beside the body
  }
  if (b == Body::Stun) drawStunStars(p, j.head + Vec2{0, 0.55f}, in.time);
}

void drawWizard(Painter& p, const AnimState& a, const PoseInput& in) {
  static const HumanoidDims kDims = wizardDims();
  const Body b = bodyOf(a);
  const Combat c = wizardCombat(a, b);
  float glow = 0;
  HumanoidPose pose = wizardPose(b, c, in.time, glow);
  if (c.kind == Combat::Storm) {
    // Starts partly raised even at v 0, since type -3 can be set before the value moves, and
    // reaches the full height at 1.5.
    float rise = smoothstep01(0.3f + c.v / 1.5f * 0.7f);
    pose.frontShoulder = lerp(pose.frontShoulder, 72, rise), pose.frontElbow = lerp(pose.frontElbow, -10, rise);
    pose.frontHand = lerp(pose.frontHand, 80, rise);
    pose.torsoDeg += 6 * rise;
    glow = 0.5f + 0.5f * std::sin(in.time * 11);
  }
  HumanoidJoints j = solveHumanoid(kDims, pose);
  if (planted(b)) plantOnGround(j, kDims);
  const WizardLook L = wizardLook(in.hitFlash);
  Color orb = orbColor(c);
  if (in.hitFlash > 0) orb = mix(orb, Color{255, 255, 255, 255}, in.hitFlash);

  const Worn w = wornOf(GearHero::Wizard, in);
  const gear::Style* rod = in.hasWeapon ? w.at(kSlotWeapon) : nullptr;
  const gear::Style* staffStyle = in.hasShield ? w.at(kSlotOffhand) : nullptr;
  const gear::Style* robe = w.at(kSlotArmor);
  const gear::Style* bracer = w.at(kSlotBracer);
  const gear::Style* mantle = w.at(kSlotShoulder);
  const float staffGlow = c.kind == Combat::Guard ? c.guard : 0.0f;
  const bool staffInFront = staffGlow > 0.5f;
  // Uses staffStyle without a test, so callers check it first. It is called behind the body or in
  // front of it, depending on how far the guard is up.
  auto staff = [&] { gear::drawStaff(p, *staffStyle, j.backArm.end, j.backHand, staffGlow, in.time, b != Body::Dead); };

  if (b != Body::Jump) drawSneakShadow(p, b == Body::Dead ? 1.8f : 0.7f);
  if (b == Body::Dead) beginDeadFrame(p);
  if (staffStyle && !staffInFront && b != Body::Dead) staff();
  drawWizardArm(p, j.backArm, false, j.torsoDeg, L, robe, bracer, mantle);
  // Far leg first. Only shins and feet are drawn, as the robe goes over the rest afterwards.
  for (bool front : {false, true}) {
    const LimbPose& l = front ? j.frontLeg : j.backLeg;
    const Vec2 toe = front ? j.frontFoot : j.backFoot;
    if (const gear::Style* boots = w.at(kSlotBoots)) {
      gear::drawWizardBoot(p, front ? *boots : gear::inShade(*boots), l, toe);
      continue;
    }
    const Tone boot = front ? L.boot : farSide(L.boot);
    drawBone(p, l.joint, l.end, 0.13f, boot, kLine);
    drawFoot(p, l, toe, 0.1f, boot, kLine);
  }
  drawWizardRobe(p, j, L, robe);
  // In a run the hat only bends backwards, from 0 to -0.1; otherwise it drifts gently 0.03 either
  // way.
  float sway = b == Body::Run ? -0.1f * std::fabs(std::sin(in.time * 10)) : 0.03f * std::sin(in.time * 1.7f);
  drawWizardHead(p, j, L, sway, w.at(kSlotHead));
  if (rod) gear::drawRod(p, *rod, j.frontArm.end, j.frontHand, orb, glow, in.time);
  drawWizardArm(p, j.frontArm, true, j.torsoDeg, L, robe, bracer, mantle);
  if (staffStyle && staffInFront) staff();
  if (b == Body::Dead) {
    p.pop();
    if (staffStyle) gear::drawStaff(p, *staffStyle, {1.1f, 0.09f}, 2, 0, in.time, false);  // dropped beside the body
  }
  if (c.kind == Combat::Gather && rod) {
    // Motes drawn in towards the orb while the charge builds.
    Vec2 tip = j.frontArm.end + dirDeg(j.frontHand) * gear::rodLength(*rod);  // the rod's orb
    for (int i = 0; i < 6; ++i) {
      // Six motes share one cycle of 0.625 seconds, a sixth apart, so they arrive in turn. A mote
      // starts 0.9 from the orb and reaches it as ph nears 1, growing from 0.05 to 0.1 and turning
      // more solid on the way.
      float ph = std::fmod(in.time * 1.6f + static_cast<float>(i) / 6.0f, 1.0f);
      Vec2 at = tip + dirDeg(static_cast<float>(i) * 60 + 20) * (0.9f * (1 - ph));
      p.circle(at, 0.05f + 0.05f * ph, withAlpha(orb, static_cast<unsigned char>(80 + 170 * ph)));
    }
  }
  if (b == Body::Stun) drawStunStars(p, j.head + Vec2{0, 0.9f}, in.time);
}

}  // namespace tt::look
