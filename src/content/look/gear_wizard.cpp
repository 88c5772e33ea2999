// The wizard's pieces: hats, rods, staves, robes, mantles, boots and bracers by tier.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/effects.hpp"
#include "content/look/gear_parts.hpp"

namespace tt::look::gear {

namespace {

// Small glints of the piece's light drifting round c, for the enchanted band: diamonds, as a disc this
// small costs far more triangles than it shows.
void motes(Painter& p, Vec2 c, float r, int n, const Style& s) {
  // Callers may ask for motes on a piece of any style: this test drops them for unenchanted gear
  // and for the far view.
  if (!s.enchanted() || s.far) return;
  for (int i = 0; i < n; ++i) {
    // The motes start evenly spaced but turn at their own speeds, so the group keeps changing
    // shape. With n = 3 they start at 0, 120 and 240 degrees and turn at 60, 75 and 90 degrees per
    // unit of s.time. An n of zero skips the loop and so the division.
    const float a = s.time * (60 + 15 * static_cast<float>(i)) + 360.0f * static_cast<float>(i) / static_cast<float>(n);
    // Height is cut to 0.6 of the width, so the path is a flattened ellipse round c.
    const Vec2 at = c + Vec2{std::cos(a * kDegToRad) * r, std::sin(a * kDegToRad) * r * 0.6f};
    rivets(p, at, at, 1, 0.04f, withAlpha(s.glow, 230));
  }
}

// Scales d to length 1. A limb whose two ends coincide has no direction, and dividing by its
// length would spoil the points built from it, so the fallback is returned instead. It is handed
// back as given and must already have length 1.
Vec2 unit(Vec2 d, Vec2 fallback) {
  const float len = d.length();
  return len > 1e-5f ? d * (1 / len) : fallback;
}

}  // namespace

// ---------------------------------------------------------------- hat

void drawHat(Painter& p, const Style& s, float sway) {
  const float ol = kLine;
  // A height factor for the cone and the halo; the floppy hat keeps fixed points. A grade of 1 on
  // step 2 gives 1 + 0.16 + 0.10 = 1.26.
  const float tall = 1.0f + 0.16f * s.grade + 0.05f * static_cast<float>(s.step);
  // Painted before the hat so that the light stays behind it.
  if (s.enchanted()) halo(p, {-0.3f + sway, 0.98f * tall}, 0.26f, s, 0.6f + 0.3f * static_cast<float>(s.step));
  if (s.band == 0) {
    // A floppy wool hat whose tip folds back, further on the last step.
    const float flop = s.step == 2 ? 0.14f : 0.0f;
    // Sway and flop move just the folded tip, so the wool bends while its base stays put on the
    // head. On step 2 without sway the tip goes from (-0.5, 0.82) to (-0.64, 0.68).
    std::array<Vec2, 8> hat{Vec2{0.24f, 0.16f},  Vec2{0.14f, 0.46f},  Vec2{0.0f, 0.76f},
                            Vec2{-0.5f + sway - flop, 0.82f - flop},  Vec2{-0.24f, 0.66f},
                            Vec2{-0.26f, 0.42f}, Vec2{-0.32f, 0.16f}, Vec2{0.0f, 0.14f}};
    drawShape(p, hat, s.cloth, ol, 0.7f);
    p.line({-0.3f, 0.24f}, {0.22f, 0.24f}, 0.1f, s.leather.light);
    if (s.step >= 1) {  // a feather in the band
      const Tone feather = s.tone({214, 76, 52, 255});
      std::array<Vec2, 4> f{Vec2{-0.2f, 0.24f}, Vec2{-0.52f, 0.48f}, Vec2{-0.7f, 0.72f}, Vec2{-0.36f, 0.52f}};
      drawShape(p, f, feather, ol * 0.7f);
      p.line({-0.2f, 0.24f}, {-0.62f, 0.64f}, 0.025f, feather.line);
    }
    if (s.step == 2) {
      p.roundedRectOutlined({-0.04f, 0.18f}, {0.12f, 0.31f}, 0.02f, s.trim.light, s.trim.line, ol * 0.5f);
      p.polygon(std::array<Vec2, 4>{Vec2{-0.14f, 0.4f}, Vec2{0.06f, 0.4f}, Vec2{0.02f, 0.58f}, Vec2{-0.16f, 0.56f}},
                s.leather.light);  // a patch
    }
  } else {
    // A tall cone, its tip curling back further with the tier.
    const float curl = s.band >= 2 || s.step == 2 ? 0.12f + 0.04f * static_cast<float>(s.band) : 0.0f;
    // Sway acts fully on the two outer tip points, by half on the inner fold and not at all at the
    // base, which makes the cone bend instead of slide. The curl is taken from both x and y of the
    // fifth point, so the tip moves back and down together: band 3 gives 0.12 + 0.04 * 3 = 0.24.
    std::array<Vec2, 9> hat{Vec2{0.26f, 0.16f},
                            Vec2{0.12f, 0.5f},
                            Vec2{-0.06f, 0.9f * tall},
                            Vec2{-0.3f + sway, 1.1f * tall},
                            Vec2{-0.48f + sway - curl, 1.02f * tall - curl},
                            Vec2{-0.3f + sway * 0.5f, 0.9f * tall},
                            Vec2{-0.26f, 0.52f},
                            Vec2{-0.34f, 0.16f},
                            Vec2{0.0f, 0.14f}};
    drawShape(p, hat, s.cloth, ol, 0.7f);
    const float bandW = 0.11f + 0.04f * static_cast<float>(s.step);
    // The centre rises by half the width, so the lower edge stays at 0.19 and a wider band grows
    // upwards. Step 0 has width 0.11 centred at 0.245, step 2 has width 0.19 centred at 0.285.
    p.line({-0.3f, 0.24f + bandW * 0.5f - 0.05f}, {0.24f, 0.24f + bandW * 0.5f - 0.05f}, bandW, s.trim.light);
    if (s.step >= 1) {
      // Each band's ornament: stars, a ring, stars in gold, runes.
      const Color o = s.enchanted() ? s.glow : s.trim.light;
      if (s.band == 2) {
        p.line({-0.24f, 0.52f}, {0.12f, 0.52f}, 0.05f, o);
        if (s.step == 2) p.line({-0.18f, 0.74f * tall}, {0.02f, 0.76f * tall}, 0.045f, o);
      } else {
        drawStarShape(p, {-0.06f, 0.58f}, 0.08f, 0.033f, 0, o);
        drawStarShape(p, {-0.14f, 0.84f * tall}, 0.06f, 0.025f, 10, o);
      }
      // A translucent disc over the lower ornament, its alpha running from 60 to 120 as the pulse
      // goes from 0 to 1.
      if (s.enchanted()) p.circle({-0.06f, 0.58f}, 0.1f, withAlpha(s.glow, static_cast<unsigned char>(60 + 60 * s.pulse)));
    }
    if (s.step == 2) {
      switch (s.band) {
        case 1:  // a crescent moon
          p.circle({0.04f, 0.42f}, 0.1f, s.trim.light);
          // A slightly smaller disc in the dark cloth colour, shifted up and forwards, covers part
          // of the bright one and leaves the crescent.
          p.circle({0.08f, 0.45f}, 0.085f, s.cloth.dark);
          break;
        case 3: {  // a tassel from the tip
          // The same expression as the fifth point of the hat outline. The two must change
          // together, or the tassel comes away from the tip when the hat sways or curls; the flame
          // of band 4 repeats it too.
          const Vec2 tip{-0.48f + sway - curl, 1.02f * tall - curl};
          p.line(tip, tip + Vec2{-0.02f, -0.24f}, 0.035f, s.trim.dark);
          p.circleOutlined(tip + Vec2{-0.02f, -0.3f}, 0.07f, s.trim.light, s.trim.line, ol * 0.5f);
          break;
        }
        case 4:
          motes(p, {-0.36f + sway, 1.06f * tall}, 0.24f, 3, s);
          flame(p, {-0.48f + sway - curl, 1.02f * tall - curl}, {0, 1}, 0.26f, 0.07f, s, 0);
          break;
        default:
          break;
      }
    }
    if (s.band == 3) p.line({-0.02f, 0.32f}, {-0.14f, 0.9f * tall}, 0.05f, s.trim.light);
  }
  // The brim is shared by both hat shapes and comes after them, so it covers the lower edge of the
  // cloth and the foot of the cone.
  p.capsuleOutlined({-0.52f, 0.12f}, {0.58f, 0.12f}, 0.06f + 0.012f * static_cast<float>(s.step), s.cloth.dark,
                    s.cloth.line, ol * 0.8f);
  if (s.band >= 3) p.line({-0.5f, 0.1f}, {0.56f, 0.1f}, 0.035f, s.trim.light);
  if (s.gemmed() && s.band >= 1) gemAt(p, {0.0f, 0.25f}, 0.065f, s);
}

// ---------------------------------------------------------------- rod

float rodLength(const Style& s) { return 0.88f + 0.12f * s.grade; }

// Paints from back to front: leaves, shaft, rings, claw, then the orb with its light. The orb's
// colour, glow and pulse time come from the caller, while the drifting motes run on s.time. The
// band indexes the five shaft colours unchecked, so it must lie between 0 and 4.
void drawRod(Painter& p, const Style& s, Vec2 hand, float deg, Color orb, float glow, float time) {
  static constexpr std::array<Color, 5> kShaft{{{134, 90, 52, 255}, {96, 58, 44, 255}, {214, 222, 236, 255},
                                                 {242, 198, 82, 255}, {70, 72, 110, 255}}};
  const Tone wood = s.tone(kShaft[static_cast<std::size_t>(s.band)]);
  // d runs along the rod and n is d turned by a quarter circle, so points written in d and n
  // follow the rod at any angle.
  const Vec2 d = dirDeg(deg), n{-d.y, d.x};
  const float reach = 0.72f + 0.12f * s.grade;
  const Vec2 top = hand + d * reach, bottom = hand - d * 0.28f;
  // The orb's centre is reach + 0.16 = 0.88 + 0.12 * grade from the hand, the same sum that
  // rodLength returns. A change to one needs the same change in the other, or callers that measure
  // the rod will miss the orb.
  const Vec2 tip = top + d * 0.16f;
  const float orbR = 0.12f + 0.04f * s.grade;
  const float thick = 0.055f + 0.015f * s.grade;
  // Leaves of the last bronze step, behind the claw.
  if (s.band == 0 && s.step == 2)
    for (float side : {-1.0f, 1.0f}) {
      const Tone leaf = s.tone({96, 160, 70, 255});
      std::array<Vec2, 4> l{top - d * 0.1f, top - d * 0.02f + n * (0.16f * side), top + d * 0.12f + n * (0.22f * side),
                            top + d * 0.04f + n * (0.06f * side)};
      p.polygonOutlined(l, leaf.light, leaf.line, kLine * 0.5f);
    }
  p.capsuleOutlined(bottom, top, thick, wood.dark, wood.line, kLine * 0.8f);
  p.line(bottom + d * 0.06f, top, thick * 0.55f, wood.light);
  if (s.step >= 1) {  // rings up the shaft
    // Step 1 has three rings and step 2 has four, at 0.12, 0.28, 0.44 and 0.60 from the hand. The
    // last still lies below the head, as reach starts at 0.72 for grade 0.
    for (int i = 0; i < 2 + s.step; ++i) {
      const Vec2 c = hand + d * (0.12f + 0.16f * static_cast<float>(i));
      p.line(c - n * (thick + 0.03f), c + n * (thick + 0.03f), 0.055f, s.enchanted() ? s.glow : s.trim.light);
    }
  }
  if (s.step == 2 && s.band >= 1) {
    p.circleOutlined(bottom, thick * 1.4f, s.trim.light, s.trim.line, kLine * 0.5f);
    gemAt(p, bottom - d * 0.02f, 0.055f, s);
  }
  // The head holding the orb.
  const Tone& claw = s.band == 0 ? wood : s.band == 1 ? s.metal : s.trim;
  switch (s.band) {
    case 0:
    case 1: {
      const int prongs = s.band == 0 ? 2 : 3;
      for (int i = 0; i < prongs; ++i) {
        // Two prongs take the offsets 1 and -1, three take -1, 0 and 1. The middle one of three
        // also reaches 0.02 further along the rod.
        const float off = prongs == 2 ? (i == 0 ? 1.0f : -1.0f) : static_cast<float>(i - 1);
        p.line(top, tip + n * ((0.13f + 0.02f * static_cast<float>(s.step)) * off) + d * (prongs == 3 && i == 1 ? 0.02f : 0.0f),
               0.06f, claw.dark);
      }
      break;
    }
    case 2:  // a crescent cradle
      // The arc covers 160 degrees centred on deg + 180, the side facing the hand, so the cradle
      // opens away from it. Its radius is 0.06 more than the orb's to leave a gap.
      p.arc(tip, orbR + 0.06f, deg + 100, deg + 260, 0.06f + 0.02f * static_cast<float>(s.step), claw.light);
      break;
    case 3:  // wings either side of the orb
      for (float side : {-1.0f, 1.0f}) {
        // Steps stretch the outer wing points and leave the roots near the shaft: on step 2 k is
        // 1.4 and the widest point sits 0.3 * 1.4 = 0.42 to the side.
        const float k = 1.0f + 0.2f * static_cast<float>(s.step);
        std::array<Vec2, 4> wing{top + n * (0.04f * side), tip + n * ((0.3f * k) * side) + d * (0.14f * k),
                                 tip + n * ((0.24f * k) * side) - d * 0.02f, tip + n * (0.12f * side) - d * 0.1f};
        p.polygonOutlined(wing, claw.light, claw.line, kLine * 0.5f);
      }
      break;
    default:
      break;
  }
  float pulse = 0.5f + 0.5f * std::sin(time * 7);
  // Dividing by 0.12, the orb's radius at grade 0, makes the halo grow in step with the orb. At
  // grade 0 its radius runs from 0.20 to 0.23 without glow and from 0.40 to 0.43 at full glow.
  float haloR = orbR / 0.12f * (0.2f + 0.2f * glow + 0.03f * pulse);
  p.circle(tip, haloR * 1.5f, withAlpha(orb, static_cast<unsigned char>(40 + 60 * glow)));
  // A glow of 1 gives alpha 100 for the outer disc and 180 here. The sum has to stay below 256 to
  // fit the cast, so glow may not go much past 1.8.
  p.circle(tip, haloR, withAlpha(orb, static_cast<unsigned char>(90 + 90 * glow)));
  p.circleOutlined(tip, orbR, orb, shade(orb, 0.5f), kLine * 0.6f);
  // The highlight's offset does not use d or n, so it keeps to the same side of the orb while the
  // rod turns.
  p.circle(tip + Vec2{0.03f, 0.04f} * (orbR / 0.12f), 0.05f * (orbR / 0.12f), Color{255, 255, 255, 230});
  if (s.enchanted()) {
    // A narrow ellipse reads as a ring seen at a slant; the sine rocks it up to 30 degrees either
    // way from the rod's own angle.
    ring(p, tip, Vec2{0.45f, 1} * (orbR + 0.12f), deg + 30 * std::sin(time * 1.3f),
         0.035f + 0.015f * static_cast<float>(s.step), s.glow);
    if (s.step >= 1) motes(p, tip, orbR + 0.2f, 2 + s.step, s);
  }
}

// ---------------------------------------------------------------- staff

void drawStaff(Painter& p, const Style& s, Vec2 hand, float deg, float glow, float time, bool keepAboveGround,
               float length) {
  static constexpr std::array<Color, 5> kStave{{{96, 70, 48, 255}, {70, 44, 36, 255}, {190, 198, 214, 255},
                                                 {226, 218, 196, 255}, {62, 64, 100, 255}}};
  // The band is used as an index without a check, so it must be 0 to 4.
  const Tone wood = s.tone(kStave[static_cast<std::size_t>(s.band)]);
  const Vec2 d = dirDeg(deg), n{-d.y, d.x};
  const float half = (1.45f + 0.1f * s.grade) * length;
  // The hand slides up the staff rather than push its foot into the ground.
  const float foot = hand.y - d.y * half;
  // Moving by (0.02 - foot) / d.y along the staff lifts the foot to exactly 0.02: with d.y = 0.5
  // and foot = -0.08 the shift is 0.2, which raises it by 0.1. The d.y limit leaves out staves
  // that are nearly level, where the shift would grow huge, or that point down. It has to come
  // before top and bottom are worked out. The hand is a copy, so the caller's own value does not
  // move.
  if (keepAboveGround && foot < 0.02f && d.y > 0.2f) hand += d * ((0.02f - foot) / d.y);
  const Vec2 top = hand + d * half, bottom = hand - d * half;
  if (s.enchanted()) halo(p, top, 0.5f, s, 0.6f);
  p.capsuleOutlined(bottom, top, 0.07f, wood.dark, wood.line, kLine * 0.8f);
  p.line(bottom + d * 0.1f, top, 0.035f, wood.light);
  // A wrapped grip; rings under the head from the second step.
  p.line(hand - d * 0.16f, hand + d * 0.16f, 0.17f, s.band == 0 ? s.trim.dark : s.leather.light);
  if (s.step >= 1)
    for (int i = 0; i < s.step + 1; ++i) {
      // Rings are counted down from the top at 0.12, 0.28 and 0.44, two on step 1 and three on
      // step 2, so they stay under the head whatever the staff's length.
      const Vec2 c = top - d * (0.12f + 0.16f * static_cast<float>(i));
      p.line(c - n * 0.11f, c + n * 0.11f, 0.06f, s.enchanted() ? s.glow : s.trim.light);
    }
  if (s.enchanted()) p.line(hand + d * 0.3f, top - d * 0.5f, 0.03f, withAlpha(s.glow, 200));
  // One factor sizes the crystal and the fittings that hold it, so they still fit each other as
  // the grade rises: 1 at grade 0, 1.5 at grade 1.
  const float gemK = 1 + 0.5f * s.grade;
  const Vec2 c = top + d * (0.26f * gemK);
  switch (s.band) {
    case 0:
    case 1: {
      const int prongs = s.band == 0 ? 2 : 3;
      const Tone& fork = s.band == 0 ? wood : s.metal;
      for (int i = 0; i < prongs; ++i) {
        const float off = prongs == 2 ? (i == 0 ? 1.0f : -1.0f) : static_cast<float>(i - 1);
        p.line(top, top + d * (0.22f * gemK) + n * (0.16f * gemK * off), 0.06f, fork.dark);
      }
      if (s.step == 2 && s.band == 0) {  // a charm on a cord
        // Cord and charm are placed in the staff's own axes, so they tilt with it instead of
        // hanging straight down.
        p.line(top - d * 0.1f + n * 0.06f, top - d * 0.36f + n * 0.2f, 0.03f, s.leather.dark);
        p.circleOutlined(top - d * 0.42f + n * 0.22f, 0.08f, s.trim.light, s.trim.line, kLine * 0.5f);
      }
      if (s.step == 2 && s.band == 1)
        for (float side : {-1.0f, 1.0f}) gemAt(p, top + d * 0.18f + n * (0.24f * side), 0.06f, s);
      break;
    }
    case 2:
      p.arc(c, 0.2f * gemK, deg + 110, deg + 250, 0.07f, s.metal.light);
      // A short stem closes the gap between shaft and cradle: c is 0.26 * gemK past the top and
      // the arc's radius is 0.2 * gemK, which leaves 0.06 * gemK.
      p.line(top, c - d * (0.2f * gemK), 0.07f, s.metal.light);
      if (s.step == 2) p.arc(c, 0.26f * gemK, deg + 130, deg + 230, 0.04f, s.trim.light);
      break;
    case 3:
      for (int i = 0; i < 5 + 2 * s.step; ++i) {  // a sunburst
        const float rays = static_cast<float>(5 + 2 * s.step);
        // The rays fan over the half circle facing away from the hand, from deg - 90 to deg + 90.
        // Step 0 has five rays 45 degrees apart, step 2 has nine at 22.5. The divisor is at least
        // 4, so it cannot be zero.
        const float a = deg - 90 + 180.0f * static_cast<float>(i) / (rays - 1);
        std::array<Vec2, 3> ray{c + dirDeg(a - 9) * (0.14f * gemK), c + dirDeg(a) * (0.32f * gemK),
                                c + dirDeg(a + 9) * (0.14f * gemK)};
        p.polygonOutlined(ray, s.trim.light, s.trim.line, kLine * 0.4f);
      }
      break;
    // On step 2 the rings have factors 0.26, 0.30 and 0.34 and are turned 0, 60 and 120 degrees;
    // the shared sine rocks them together. They come before the crystal and so pass behind it.
    default:
      // Rings of light turning round the floating crystal: one more each step.
      for (int i = 0; i <= s.step; ++i)
        ring(p, c, Vec2{0.4f, 1} * ((0.26f + 0.04f * static_cast<float>(i)) * gemK),
             deg + 60.0f * static_cast<float>(i) + 25 * std::sin(time * 1.1f), 0.045f, s.glow);
      break;
  }
  const Color crystal{120, 200, 255, 255};
  const float pulse = 0.5f + 0.5f * std::sin(time * 4);
  // The disc starts at alpha 60, so without this test an idle staff would still show a faint
  // light.
  if (glow > 0.01f)
    p.circle(c, (0.3f + 0.25f * glow + 0.04f * pulse) * gemK, withAlpha(crystal, static_cast<unsigned char>(60 + 120 * glow)));
  // Just the crystal moves, along the staff by 0.04 to 0.07 for a pulse of 0 to 1. The rings and
  // the light stay centred on c.
  const Vec2 g = s.enchanted() ? c + d * (0.04f + 0.03f * s.pulse) : c;  // the enchanted crystal floats
  std::array<Vec2, 4> gem{g + d * (0.24f * gemK), g + n * (0.11f * gemK), g - d * (0.16f * gemK), g - n * (0.11f * gemK)};
  p.polygonOutlined(gem, mix(crystal, Color{255, 255, 255, 255}, 0.25f * glow), shade(crystal, 0.4f), kLine * 0.6f);
  // The facet lies on the +n half and inside the gem's corners, so the outline stays uncovered and
  // one side looks lit.
  std::array<Vec2, 3> facet{g + d * (0.2f * gemK), g + n * (0.07f * gemK), g - d * (0.08f * gemK)};
  p.polygon(facet, Color{235, 250, 255, 220});
  // This gem covers the joint of shaft and head, and depends on band and step alone, not on
  // gemmed().
  if ((s.band == 2 || s.band == 3) && s.step == 2) gemAt(p, top - d * 0.02f, 0.065f, s);
  if (s.enchanted() && s.step >= 1) motes(p, c, 0.34f * gemK, 2 + s.step, s);
}

// ---------------------------------------------------------------- robe

std::array<Vec2, 8> robeOutline(const HumanoidJoints& j) {
  // The hem follows the knees so the robe swings with the stride.
  const Vec2 up = dirDeg(j.torsoDeg);
  const Vec2 side{up.y, -up.x};  // towards +x for an upright torso
  const Vec2 fk = j.frontLeg.joint, bk = j.backLeg.joint;
  // The hem hangs 0.42 below the lower knee, so a raised knee does not lift it.
  const float hemY = std::min(fk.y, bk.y) - 0.42f;
  // Taking the larger and smaller x rather than the front and back leg keeps the outline from
  // crossing itself when the legs pass. Knees at 0.2 and -0.1 give a front edge at 0.5 and a back
  // edge at -0.44.
  const float frontX = std::max(fk.x, bk.x) + 0.3f, backX = std::min(fk.x, bk.x) - 0.34f;
  // The order is relied on by drawRobe: 0 is the front of the neck, 3, 4 and 5 are the front,
  // middle and back of the hem. Neck and hip points lean with the torso, while the hem points are
  // set in plain x and y.
  return {j.neck + side * 0.2f - up * 0.05f,
          j.hip + side * 0.34f + up * 0.35f,
          j.hip + side * 0.36f,
          Vec2{frontX, hemY + 0.06f},
          Vec2{(frontX + backX) * 0.5f, hemY - 0.04f},
          Vec2{backX, hemY + 0.04f},
          j.hip - side * 0.38f,
          j.neck - side * 0.28f - up * 0.08f};
}

// The same tone that drawRobe fills the body with, so sleeves painted with it match the robe.
Tone sleeveTone(const Style& s) { return s.cloth; }

// Layers go from the cloth outwards: the belt is drawn after the front panel and the stole so that
// it crosses over both. Its details hang on points of robeOutline or on the joints, so they move
// with the stride.
void drawRobe(Painter& p, const Style& s, const HumanoidJoints& j) {
  const std::array<Vec2, 8> robe = robeOutline(j);
  const Vec2 up = dirDeg(j.torsoDeg);
  const Vec2 side{up.y, -up.x};
  drawShape(p, robe, s.cloth, kLine, 0.76f);
  const Color accent = s.enchanted() ? s.glow : s.trim.light;
  // The opening down the front, trimmed from the second step.
  if (s.step >= 1) {
    std::array<Vec2, 4> panel{robe[0] - side * 0.02f, robe[0] + side * 0.1f - up * 0.04f, robe[3] - side * 0.1f,
                              lerp(robe[3], robe[4], 0.4f)};
    p.polygon(panel, s.cloth.light);
    p.line(robe[0], lerp(robe[3], robe[4], 0.3f), 0.05f, accent);
  }
  // A stole hanging from the neck on the last step.
  if (s.step == 2) {
    const Vec2 from = j.neck - side * 0.06f - up * 0.06f;
    // Three quarters of the way from the front corner of the hem to its middle, then raised by
    // 0.12 so that the stole ends above the trim.
    const Vec2 to = lerp(robe[3], robe[4], 0.75f) + up * 0.12f;
    p.line(from, to, 0.14f, s.band == 0 ? s.leather.light : s.trim.dark);
    p.line(from, to, 0.05f, accent);
  }
  // The hem, wider with the step.
  p.line(robe[3], robe[5], 0.1f + 0.04f * static_cast<float>(s.step), accent);
  if ((s.band == 1 || s.enchanted()) && s.step >= 1) {
    for (int i = 0; i < 3; ++i) {
      // The stars sit at 0.2, 0.5 and 0.8 of the line between the hem's corners, lifted clear of
      // the trim.
      const Vec2 q = lerp(robe[3], robe[5], 0.2f + 0.3f * static_cast<float>(i)) + up * 0.26f;
      drawStarShape(p, q, 0.08f, 0.034f, 0, accent);
    }
  }
  if (s.enchanted()) {
    // With a pulse of 0 to 1 the alpha runs from 150 to 250 and so fits the cast.
    p.line(robe[3] + up * 0.14f, robe[5] + up * 0.14f, 0.035f, withAlpha(s.glow, static_cast<unsigned char>(150 + 100 * s.pulse)));
  }
  // The belt: a rope for wool, the trim after.
  const Color belt = s.band == 0 ? s.leather.light : s.trim.dark;
  p.line(j.hip - side * 0.34f + up * 0.02f, j.hip + side * 0.34f + up * 0.02f, 0.12f, belt);
  if (s.band == 0) p.line(j.hip + side * 0.1f, j.hip + side * 0.16f - up * 0.4f, 0.05f, s.leather.light);
  if (s.gemmed() || s.step == 2) {
    // A clasp at the collar.
    const Vec2 at = j.neck + side * 0.08f - up * 0.12f;
    // Band 0 can get here through its last step alone; it has a plain disc where the other bands
    // have a gem that grows with the band.
    if (s.band == 0) p.circleOutlined(at, 0.07f, s.trim.light, s.trim.line, kLine * 0.5f);
    else gemAt(p, at, 0.065f + 0.01f * static_cast<float>(s.band), s);
  }
}

// ---------------------------------------------------------------- mantle

void drawMantle(Painter& p, const Style& s) {
  const float ol = kLine * 0.9f;
  const float k = 0.8f + 0.2f * s.grade;
  // The shift and scale below hold for the whole mantle and are undone by the pop at the end. An
  // early return between the two would leave them on whatever is painted next.
  p.push();
  p.translate({0.0f, 0.08f});
  p.scale({k, k});
  // Painted first, so the cape covers the collar's lower edge.
  if (s.step == 2 && !s.far) {  // a high collar behind the head
    std::array<Vec2, 4> collar{Vec2{-0.2f, 0.14f}, Vec2{-0.36f, 0.62f}, Vec2{-0.06f, 0.5f}, Vec2{0.02f, 0.16f}};
    drawShape(p, collar, s.band == 0 ? s.leather : s.band >= 3 ? s.trim : s.cloth, ol);
    if (s.enchanted()) p.line({-0.32f, 0.56f}, {-0.18f, 0.18f}, 0.035f, s.glow);
  }
  // A short cape over the shoulder, then a plate over it, then a collar.
  std::array<Vec2, 7> cape{Vec2{0.28f, 0.08f},   Vec2{0.17f, 0.23f}, Vec2{-0.06f, 0.27f}, Vec2{-0.28f, 0.17f},
                           Vec2{-0.32f, -0.14f}, Vec2{0.0f, -0.22f}, Vec2{0.28f, -0.13f}};
  drawShape(p, cape, s.band == 0 ? s.leather : s.cloth, ol, 0.72f);
  p.line({-0.31f, -0.12f}, {0.28f, -0.11f}, 0.06f, s.enchanted() ? s.glow : s.trim.light);
  if (s.step >= 1) {
    // The plate's points lie inside those of the cape, which leaves a border of cape showing all
    // round.
    std::array<Vec2, 6> plate{Vec2{0.23f, 0.06f},  Vec2{0.13f, 0.2f},   Vec2{-0.06f, 0.23f},
                              Vec2{-0.23f, 0.14f}, Vec2{-0.21f, -0.04f}, Vec2{0.19f, -0.04f}};
    drawShape(p, plate, s.band == 0 ? s.metal : s.band == 1 ? s.metal : s.trim, ol * 0.8f, 0.7f);
    if (s.enchanted()) p.line({-0.21f, 0.0f}, {0.19f, 0.0f}, 0.035f, s.glow);
  } else if (s.band == 0) {
    // Reached on step 0 of band 0 alone, since from step 1 the plate takes this place.
    rivets(p, {-0.14f, 0.06f}, {0.12f, 0.06f}, 2, 0.035f, s.trim.light);
  }
  if (s.gemmed() && s.band >= 1) gemAt(p, {0.0f, 0.1f}, 0.06f, s);
  if (s.enchanted() && s.step >= 1) motes(p, {0.0f, 0.1f}, 0.34f, 1 + s.step, s);
  p.pop();
}

// ---------------------------------------------------------------- boots

void drawWizardBoot(Painter& p, const Style& s, const LimbPose& leg, Vec2 toe) {
  const Tone& boot = s.band == 0 ? s.leather : s.cloth;
  // With no shin to measure, the leg is taken to point straight down, and the foot below to point
  // towards +x.
  const Vec2 d = unit(leg.end - leg.joint, {0, -1});
  // For a leg pointing down n is (1, 0), so +n is the front of the shin and -n the heel side,
  // where the wings go.
  const Vec2 n{-d.y, d.x};
  const Vec2 f = unit(toe - leg.end, {1, 0});
  const Vec2 up{-f.y, f.x};
  // Drawn before the leg, so the boot hides the roots of the wings.
  if (s.band == 3 && !s.far) {  // little wings at the heel, larger each step
    const float w = 1 + 0.35f * static_cast<float>(s.step);
    std::array<Vec2, 4> wing{leg.end - n * 0.06f - d * 0.1f, leg.end - n * (0.36f * w) - d * (0.16f * w),
                             leg.end - n * (0.3f * w) + d * 0.02f, leg.end - n * 0.16f + d * 0.06f};
    p.polygonOutlined(wing, s.trim.light, s.trim.line, kLine * 0.5f);
  }
  drawBone(p, leg.joint, leg.end, 0.14f, boot, kLine);
  drawFoot(p, leg, toe, 0.105f, boot, kLine);
  if (s.band >= 2) {  // a toe curling up
    p.capsuleOutlined(toe, toe + f * 0.08f + up * 0.12f, 0.05f, boot.dark, boot.line, kLine * 0.6f);
    p.circle(toe + f * 0.08f + up * 0.14f, 0.045f, s.trim.light);
  }
  // The cuff turned down at the top: fur on the last bronze step.
  const Vec2 cuff = leg.joint + d * 0.26f;
  const bool fur = s.band == 0 && s.step == 2;
  // Fur widens the cuff from 0.17 to 0.21 on either side and thickens it from 0.06 to 0.1.
  p.capsuleOutlined(cuff - n * (fur ? 0.21f : 0.17f), cuff + n * (fur ? 0.21f : 0.17f), fur ? 0.1f : 0.06f,
                    fur ? s.tone({232, 220, 196, 255}).light : s.band == 0 ? s.leather.light : s.trim.light,
                    s.trim.line, kLine * 0.5f);
  // A strap with its buckle across the ankle, and a sole, from the second step.
  if (s.step >= 1) {
    const Vec2 b = lerp(leg.joint, leg.end, 0.8f);
    p.line(b - n * 0.15f, b + n * 0.15f, 0.06f, s.band == 0 ? s.leather.line : s.trim.dark);
    // The buckle is an upright rectangle centred on a point of the strap; it moves with the leg
    // but does not turn with it.
    p.rect(b + n * 0.06f - Vec2{0.05f, 0.04f}, b + n * 0.06f + Vec2{0.05f, 0.04f}, s.trim.light);
    p.line(leg.end - up * 0.1f, toe - up * 0.08f, 0.04f, s.trim.dark);
  }
  // Band 0 has its fur cuff on this step and band 3 its wings, so both go without the flare.
  if (s.step == 2 && s.band >= 1 && s.band != 3) {
    // The top flares out into a tall cuff.
    std::array<Vec2, 4> flare{cuff - n * 0.17f + d * 0.04f, cuff - n * 0.26f - d * 0.2f, cuff + n * 0.26f - d * 0.2f,
                              cuff + n * 0.17f + d * 0.04f};
    p.polygonOutlined(flare, s.trim.light, s.trim.line, kLine * 0.5f);
    if (s.band == 1) drawStarShape(p, lerp(cuff, leg.end, 0.45f) + n * 0.02f, 0.08f, 0.034f, 0, s.trim.light);
  }
  if (s.enchanted()) p.line(leg.joint + d * 0.34f + n * 0.09f, leg.end - d * 0.04f + n * 0.09f, 0.035f, s.glow);
  if (s.enchanted() && s.step >= 1) motes(p, lerp(cuff, leg.end, 0.5f), 0.22f, s.step + 1, s);
  if (s.gemmed() && s.band >= 2) gemAt(p, cuff + n * 0.08f, 0.05f, s);
}

// ---------------------------------------------------------------- bracers

void drawCuff(Painter& p, const Style& s, const LimbPose& arm) {
  const Vec2 d = unit(arm.end - arm.joint, {1, 0});
  const Vec2 n{-d.y, d.x};
  // The bracer creeps towards the elbow with the step: it starts 0.42 along the forearm on step 0
  // and 0.30 on step 2. It ends 0.06 short of the wrist.
  const Vec2 a = lerp(arm.joint, arm.end, 0.42f - 0.06f * static_cast<float>(s.step)), b = arm.end - d * 0.06f;
  // w0 and w1 are half widths at the elbow and wrist ends. The wrist is the wider: grade 1 on step
  // 2 gives 0.19 and 0.29.
  const float w0 = 0.17f + 0.02f * s.grade, w1 = 0.19f + 0.04f * s.grade + 0.03f * static_cast<float>(s.step);
  std::array<Vec2, 4> cuff{a + n * w0, b + n * w1, b - n * w1, a - n * w0};
  drawShape(p, cuff, s.band == 0 ? s.leather : s.metal, kLine * 0.8f, 0.7f);
  const Color accent = s.enchanted() ? s.glow : s.trim.light;
  if (s.band == 0) {
    // Step 0 has two wraps and step 2 has four, at 0.2, 0.42, 0.64 and 0.86. A fifth would fall at
    // 1.08, beyond the wrist end.
    for (int i = 0; i <= s.step + 1; ++i) {  // the wraps of a leather bracer
      const Vec2 c = lerp(a, b, 0.2f + 0.22f * static_cast<float>(i));
      p.line(c + n * w0, c - n * w0 + d * 0.06f, 0.035f, s.leather.line);
    }
  } else {
    p.capsule(a + n * w0, a - n * w0, 0.035f, accent);
    p.capsule(b + n * w1, b - n * w1, 0.035f, accent);
  }
  if (s.step >= 1) p.line(lerp(a, b, 0.5f) + n * w0, lerp(a, b, 0.5f) - n * w0, 0.05f, s.band == 0 ? s.trim.light : accent);
  if (s.step == 2 && !s.far) {  // a flared edge at the wrist
    // The flare takes w1 from the cuff's own edge, so the two join without a gap at any grade or
    // step.
    std::array<Vec2, 4> flare{b + n * w1, b + n * (w1 + 0.08f) + d * 0.08f, b - n * (w1 + 0.08f) + d * 0.08f,
                              b - n * w1};
    p.polygonOutlined(flare, s.band == 0 ? s.trim.light : s.trim.dark, s.trim.line, kLine * 0.5f);
  }
  // Placed after the middle band, so the gem sits on top of it.
  if (s.gemmed() && s.band >= 1) gemAt(p, lerp(a, b, 0.5f), 0.055f, s);
  if (s.enchanted() && s.step >= 1) motes(p, lerp(a, b, 0.5f), 0.28f, 1 + s.step, s);
}

}  // namespace tt::look::gear
