// The warrior's pieces: helms, swords, shields, cuirasses, pauldrons, greaves and vambraces by tier.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "content/look/effects.hpp"
#include "content/look/gear_parts.hpp"

namespace tt::look::gear {


// ---------------------------------------------------------------- helm

bool drawHelm(Painter& p, const Style& s) {
  // Parts are painted back to front, so a later shape covers the edges of an earlier one. Smaller
  // pieces take a fraction of this width, such as 0.8 * 0.06 = 0.048 for a cheek guard, so that
  // their outlines don't swamp them.
  const float ol = kLine;
  // Bands 0 and 1 return true because their outlines leave the front of the head open. From steel
  // on the helm closes over it and the result is false. A change to an outline that covers or
  // uncovers the face has to change the return value with it.
  switch (s.band) {
    case 0: {  // bronze: a round cap, cheek guards, a horsehair crest
      // The crest goes down before the cap, which then hides its lower edge. Moved after the cap,
      // it would lie across the bowl.
      if (s.step == 2) {
        std::array<Vec2, 8> crest{Vec2{0.26f, 0.38f}, Vec2{0.2f, 0.64f},  Vec2{-0.1f, 0.76f}, Vec2{-0.44f, 0.64f},
                                  Vec2{-0.62f, 0.3f}, Vec2{-0.42f, 0.36f}, Vec2{-0.14f, 0.5f}, Vec2{0.1f, 0.44f}};
        drawShape(p, crest, s.cloth, ol);
        p.line({0.18f, 0.4f}, {-0.38f, 0.4f}, 0.05f, s.trim.dark);
      }
      std::array<Vec2, 10> cap{Vec2{0.38f, 0.1f},   Vec2{0.33f, 0.3f},   Vec2{0.14f, 0.44f},  Vec2{-0.12f, 0.45f},
                               Vec2{-0.32f, 0.31f}, Vec2{-0.41f, 0.04f}, Vec2{-0.37f, -0.22f}, Vec2{-0.15f, -0.17f},
                               Vec2{-0.02f, 0.04f}, Vec2{0.3f, 0.06f}};
      drawShape(p, cap, s.metal, ol, 0.72f);
      p.line({-0.38f, 0.1f}, {0.38f, 0.12f}, 0.07f, s.trim.dark);
      // Only the first step has this knob. The second step trades it for cheek guards, and the
      // third puts the crest in its place.
      if (s.step == 0) p.circleOutlined({0.0f, 0.46f}, 0.06f, s.trim.light, s.trim.line, ol * 0.6f);
      if (s.step >= 1) {
        std::array<Vec2, 5> cheek{Vec2{0.02f, 0.08f}, Vec2{0.3f, 0.08f}, Vec2{0.3f, -0.08f}, Vec2{0.17f, -0.3f},
                                  Vec2{0.02f, -0.2f}};
        drawShape(p, cheek, s.metal, ol * 0.8f);
        rivets(p, {0.08f, 0.0f}, {0.2f, 0.0f}, 2, 0.025f, s.trim.light);
      } else {
        p.line({0.0f, 0.04f}, {0.1f, -0.2f}, 0.04f, s.leather.dark);  // chin strap
      }
      return true;
    }
    case 1: {  // iron: a conical helm with a nasal, mail at the neck, then horns
      if (s.step >= 1) {
        std::array<Vec2, 6> mail{Vec2{-0.34f, 0.0f}, Vec2{-0.44f, -0.4f}, Vec2{-0.14f, -0.48f},
                                 Vec2{0.1f, -0.36f}, Vec2{0.02f, -0.18f}, Vec2{-0.12f, -0.14f}};
        // The mail borrows the plate's metal at 0.8 brightness but keeps its line colour, so it
        // reads as a darker layer beneath the cone that is painted over it.
        drawShape(p, mail, Tone{shade(s.metal.light, 0.8f), shade(s.metal.dark, 0.8f), s.metal.line}, ol * 0.8f);
        for (int r = 0; r < 2; ++r) {
          // Two rows of four heads, each sloping down by 0.06 towards the front. Row 0 starts at
          // (-0.36, -0.24) and row 1 at (-0.33, -0.34), so the second is shifted forward a little
          // to stay within the slanting mail.
          const float y = -0.24f - 0.1f * static_cast<float>(r);
          rivets(p, {-0.36f + 0.03f * static_cast<float>(r), y}, {-0.02f, y - 0.06f}, 4, 0.022f, s.metal.line);
        }
      }
      if (s.step == 2) {  // a horn behind, in shade, and one in front
        std::array<Vec2, 6> horn{Vec2{-0.16f, 0.3f}, Vec2{0.04f, 0.32f}, Vec2{0.02f, 0.52f},
                                 Vec2{-0.12f, 0.8f}, Vec2{-0.16f, 0.58f}, Vec2{-0.2f, 0.44f}};
        // Bone is not one of the style's materials, so it goes through s.tone, which gives it the
        // same two-tone look and the same hit flash as the rest. A bare colour here would stay
        // unlit while the helm flashes.
        const Tone bone = s.tone({236, 224, 196, 255});
        // Both horns come from one outline. The push and pop keep the small shift on the far horn
        // alone; without them the front horn and everything drawn after it would move too.
        p.push();
        p.translate({-0.12f, 0.02f});
        drawShape(p, horn, s.tone({176, 166, 144, 255}), ol * 0.8f);
        p.pop();
        drawShape(p, horn, bone, ol * 0.8f);
      }
      std::array<Vec2, 10> cone{Vec2{0.37f, 0.08f},  Vec2{0.3f, 0.32f},  Vec2{0.05f, 0.68f},   Vec2{-0.2f, 0.4f},
                                Vec2{-0.37f, 0.2f},  Vec2{-0.4f, -0.06f}, Vec2{-0.3f, -0.26f}, Vec2{-0.06f, -0.18f},
                                Vec2{0.02f, 0.04f},  Vec2{0.3f, 0.05f}};
      drawShape(p, cone, s.metal, ol, 0.7f);
      p.line({-0.38f, 0.1f}, {0.38f, 0.1f}, 0.07f, s.trim.dark);
      rivets(p, {-0.3f, 0.1f}, {0.22f, 0.1f}, 4, 0.025f, s.trim.light);
      p.line({0.05f, 0.64f}, {0.0f, 0.14f}, 0.04f, s.metal.light);  // the ridge
      // The nasal comes last so that it hangs over the brow band rather than being cut by it.
      p.capsuleOutlined({0.35f, 0.1f}, {0.38f, -0.17f}, 0.045f, s.metal.dark, s.metal.line, ol * 0.6f);
      return true;
    }
    case 2: {  // steel: a sallet with a visor, a plume, then a bevor
      if (s.step >= 1) {
        std::array<Vec2, 6> plume{Vec2{0.04f, 0.42f},  Vec2{-0.1f, 0.74f},  Vec2{-0.5f, 0.76f},
                                  Vec2{-0.76f, 0.42f}, Vec2{-0.46f, 0.48f}, Vec2{-0.18f, 0.4f}};
        drawShape(p, plume, s.cloth, ol);
      }
      std::array<Vec2, 10> sallet{Vec2{0.38f, 0.06f}, Vec2{0.36f, 0.26f},  Vec2{0.22f, 0.42f},   Vec2{-0.04f, 0.48f},
                                  Vec2{-0.3f, 0.4f},  Vec2{-0.44f, 0.16f}, Vec2{-0.62f, -0.18f}, Vec2{-0.3f, -0.12f},
                                  Vec2{-0.06f, -0.06f}, Vec2{0.12f, 0.0f}};
      drawShape(p, sallet, s.metal, ol, 0.72f);
      // The visor overlaps the sallet's front and the sight is drawn on the visor, so these three
      // have to stay in this order.
      std::array<Vec2, 5> visor{Vec2{0.1f, 0.24f}, Vec2{0.4f, 0.24f}, Vec2{0.44f, 0.02f}, Vec2{0.3f, -0.04f},
                                Vec2{0.1f, 0.0f}};
      drawShape(p, visor, s.metal, ol * 0.8f);
      p.line({0.16f, 0.11f}, {0.44f, 0.11f}, 0.05f, s.metal.line);  // the sight
      p.line({-0.42f, 0.16f}, {0.1f, 0.24f}, 0.05f, s.trim.light);
      if (s.step == 2) {
        // The bevor's top edge reaches up to 0.02, above the visor's lowest point at -0.04, so the
        // two plates overlap and leave no gap at the front of the face.
        std::array<Vec2, 5> bevor{Vec2{0.08f, 0.02f}, Vec2{0.42f, 0.0f}, Vec2{0.36f, -0.24f}, Vec2{0.16f, -0.38f},
                                  Vec2{-0.04f, -0.3f}};
        drawShape(p, bevor, s.metal, ol * 0.8f);
        p.line({0.1f, -0.04f}, {0.4f, -0.06f}, 0.04f, s.trim.light);
        gemAt(p, {-0.12f, 0.26f}, 0.06f, s);
      }
      return false;
    }
    case 3: {  // gold: a great helm, wings, a crown
      if (s.step >= 1) {
        // On the last step the wing grows taller but not longer: k multiplies only the heights of
        // its four upper points, so the top goes from 0.8 to 1.0. The points at the root keep
        // their places, which holds the wing to the helm.
        const float k = s.step == 2 ? 1.25f : 1.0f;
        std::array<Vec2, 8> wing{Vec2{-0.14f, 0.22f}, Vec2{-0.3f, 0.62f * k}, Vec2{-0.58f, 0.8f * k},
                                 Vec2{-0.52f, 0.54f * k}, Vec2{-0.7f, 0.48f * k}, Vec2{-0.5f, 0.32f},
                                 Vec2{-0.6f, 0.18f}, Vec2{-0.32f, 0.08f}};
        drawShape(p, wing, s.trim, ol * 0.8f);
      }
      std::array<Vec2, 9> great{Vec2{0.41f, 0.2f},   Vec2{0.43f, -0.28f}, Vec2{0.14f, -0.4f},
                                Vec2{-0.3f, -0.36f}, Vec2{-0.43f, -0.1f}, Vec2{-0.43f, 0.22f},
                                Vec2{-0.28f, 0.44f}, Vec2{-0.02f, 0.56f}, Vec2{0.26f, 0.44f}};
      drawShape(p, great, s.metal, ol, 0.72f);
      std::array<Vec2, 4> slit{Vec2{0.14f, 0.08f}, Vec2{0.43f, 0.06f}, Vec2{0.43f, 0.13f}, Vec2{0.14f, 0.15f}};
      p.polygon(slit, s.metal.line);
      p.line({-0.43f, 0.22f}, {0.41f, 0.22f}, 0.06f, s.trim.light);
      p.line({-0.02f, 0.54f}, {0.0f, 0.24f}, 0.05f, s.trim.light);  // the ridge
      p.line({0.39f, 0.22f}, {0.41f, -0.28f}, 0.07f, s.trim.light);
      rivets(p, {0.24f, -0.1f}, {0.24f, -0.28f}, 3, 0.022f, s.metal.line);
      if (s.step == 2) {
        // The crown's foot is at 0.44, level with two of the helm's upper corners, and it is
        // painted after the helm so that it stands in front of the dome.
        std::array<Vec2, 7> crown{Vec2{-0.3f, 0.44f}, Vec2{-0.32f, 0.66f}, Vec2{-0.16f, 0.56f}, Vec2{0.0f, 0.72f},
                                  Vec2{0.14f, 0.56f}, Vec2{0.28f, 0.64f}, Vec2{0.26f, 0.44f}};
        drawShape(p, crown, s.metal, ol * 0.8f);
        gemAt(p, {-0.01f, 0.54f}, 0.055f, s);
      }
      return false;
    }
    default: {  // enchanted runesteel: an armet with a burning sight, crystal horns, a corona
      if (s.step == 2) {
        // Five flames fan out at 50, 74, 98, 122 and 146 degrees, with heights alternating between
        // 0.3 and 0.38. They start 0.4 from the head's centre, where the armet drawn later covers
        // their roots. The phase differs by 1.7 from one to the next so that they don't flicker in
        // step.
        for (int i = 0; i < 5; ++i) {
          const float a = 50 + 24 * static_cast<float>(i);
          flame(p, dirDeg(a) * 0.4f, dirDeg(a), 0.3f + 0.08f * static_cast<float>(i % 2), 0.07f, s,
                static_cast<float>(i) * 1.7f);
        }
      }
      // With strength 0.7 the halo's alpha breathes between 31 and 44 out of 255 as the pulse goes
      // from 0 to 1. It is laid under the metal, so just the part outside the helm shows.
      halo(p, {0.28f, 0.1f}, 0.36f, s, 0.7f);
      // A crest swept back like a blade.
      std::array<Vec2, 4> fin{Vec2{0.14f, 0.46f}, Vec2{-0.12f, 0.74f}, Vec2{-0.7f, 0.82f}, Vec2{-0.36f, 0.44f}};
      drawShape(p, fin, s.metal, ol * 0.8f);
      p.line({0.06f, 0.56f}, {-0.6f, 0.78f}, 0.035f, s.glow);
      if (s.step >= 1) {
        std::array<Vec2, 5> horn{Vec2{-0.1f, 0.3f}, Vec2{-0.46f, 0.56f}, Vec2{-0.86f, 0.52f}, Vec2{-0.52f, 0.4f},
                                 Vec2{-0.3f, 0.12f}};
        // The horn takes the gem's tone because styleOf makes the gem from the glow in this band,
        // which gives the crystal the tier's own light.
        drawShape(p, horn, s.gem, ol * 0.8f);
      }
      std::array<Vec2, 11> armet{Vec2{0.24f, 0.38f},  Vec2{0.04f, 0.5f},    Vec2{-0.2f, 0.48f},  Vec2{-0.4f, 0.3f},
                                 Vec2{-0.46f, 0.0f},  Vec2{-0.4f, -0.3f},   Vec2{-0.1f, -0.38f}, Vec2{0.22f, -0.32f},
                                 Vec2{0.34f, -0.14f}, Vec2{0.56f, 0.06f},   Vec2{0.4f, 0.26f}};
      drawShape(p, armet, s.metal, ol, 0.72f);
      p.line({-0.4f, 0.3f}, {0.24f, 0.38f}, 0.035f, s.trim.light);
      // The sight burns with the piece's own light.
      p.line({0.18f, 0.14f}, {0.5f, 0.08f}, 0.08f, s.glow);
      // A thinner, nearly white line inside the glow makes the sight look hot at its core. It must
      // follow the coloured line or it would be covered.
      p.line({0.22f, 0.135f}, {0.46f, 0.09f}, 0.035f, Color{255, 255, 255, 230});
      p.line({-0.3f, -0.16f}, {0.24f, -0.24f}, 0.035f, withAlpha(s.glow, 200));
      return false;
    }
  }
}

// ---------------------------------------------------------------- sword

float swordLength(const Style& s) { return 1.45f + 0.28f * s.grade; }

// The sword is layered from the back: the skill's light, the enchanted light, hooks, blade, lit
// facet, runes or fuller, grip, guard and finally the pommel. Lengths along the blade are mostly
// measured back from its tip at L, while the parts near the hand have fixed positions, so a longer
// blade doesn't move the grip.
void drawSword(Painter& p, const Style& s, float glow) {
  // Grade lengthens and widens the blade evenly over the tiers. Tier 1 gives L = 1.45 and w =
  // 0.075; tier 8, with grade 7 / 14 = 0.5, gives 1.59 and 0.095; tier 15 gives 1.73 and 0.115.
  // Here w is half the blade's width.
  const float L = swordLength(s), w = 0.075f + 0.04f * s.grade;
  static constexpr std::array<Color, 5> kBlade{{{224, 232, 240, 255}, {168, 176, 190, 255}, {236, 244, 255, 255},
                                                 {246, 246, 252, 255}, {96, 104, 150, 255}}};
  // The blade has its own colour per band instead of the style's metal, so the table needs one
  // entry for each band from 0 to 4.
  const Tone blade = s.tone(kBlade[static_cast<std::size_t>(s.band)]);
  if (glow > 0.01f) {
    // The clamp has to come before the cast: a glow of 2 would otherwise give 280, which an
    // unsigned char can't hold. With it the alpha tops out at 140, so the light stays see-through.
    unsigned char a = static_cast<unsigned char>(std::clamp(glow, 0.0f, 1.0f) * 140);
    p.capsule({0.2f, 0}, {L - 0.03f, 0}, 0.2f + 0.06f * s.grade, Color{255, 214, 90, a});
  }
  // This light belongs to the piece and shows with no skill active. It widens by up to 0.04 with
  // the pulse and lies beneath the blade, leaving a rim of it visible.
  if (s.enchanted()) p.capsule({0.2f, 0}, {L - 0.05f, 0}, w * 1.9f + 0.04f * s.pulse, withAlpha(s.glow, 70));
  // Back hooks of the iron band's last step, behind the blade.
  if (s.band == 1 && s.step == 2)
    for (float x : {0.55f, 0.85f}) {
      // The hook's foot is at 0.8 of the blade's half width, so the blade painted next covers the
      // joint and the hook seems to grow out of its back. This happens at tier 6 alone.
      std::array<Vec2, 3> hook{Vec2{x, w * 0.8f}, Vec2{x + 0.1f, w * 2.6f}, Vec2{x + 0.16f, w * 0.8f}};
      p.polygonOutlined(hook, blade.dark, blade.line, kLine * 0.6f);
    }
  // Blade along +x from the guard; the grip sits in the hand.
  switch (s.band) {
    case 0: {
      // Each band's outline is filled with the dark tone; the light facet painted after the switch
      // supplies the second tone. The outlines start at x = 0.14, where the guard hides the square
      // end.
      std::array<Vec2, 5> b{Vec2{0.14f, -w}, Vec2{L - 0.17f, -w * 0.93f}, Vec2{L, 0}, Vec2{L - 0.17f, w * 0.93f},
                            Vec2{0.14f, w}};
      p.polygonOutlined(b, blade.dark, blade.line, kLine * 0.8f);
      break;
    }
    case 1: {  // a falchion's belly
      std::array<Vec2, 6> b{Vec2{0.14f, -w},    Vec2{L * 0.7f, -w * 1.5f}, Vec2{L - 0.05f, -w * 0.8f},
                            Vec2{L, w * 0.55f}, Vec2{L - 0.14f, w},        Vec2{0.14f, w}};
      p.polygonOutlined(b, blade.dark, blade.line, kLine * 0.8f);
      break;
    }
    case 2: {  // a longsword's long taper
      std::array<Vec2, 5> b{Vec2{0.14f, -w}, Vec2{L - 0.34f, -w * 0.88f}, Vec2{L, 0}, Vec2{L - 0.34f, w * 0.88f},
                            Vec2{0.14f, w}};
      p.polygonOutlined(b, blade.dark, blade.line, kLine * 0.8f);
      break;
    }
    case 3: {  // a leaf blade
      std::array<Vec2, 7> b{Vec2{0.14f, -w * 0.85f}, Vec2{L * 0.62f, -w * 1.3f}, Vec2{L - 0.14f, -w * 0.7f},
                            Vec2{L, 0},              Vec2{L - 0.14f, w * 0.7f},  Vec2{L * 0.62f, w * 1.3f},
                            Vec2{0.14f, w * 0.85f}};
      p.polygonOutlined(b, blade.dark, blade.line, kLine * 0.8f);
      break;
    }
    default: {  // a runeblade with a toothed back
      // The teeth are placed back from the tip, but the last point before the guard is fixed at
      // 0.5. The order along the blade holds because the shortest enchanted sword, tier 13, has L
      // = 1.69, which puts the nearest tooth at 0.89.
      std::array<Vec2, 10> b{Vec2{0.14f, -w},           Vec2{L - 0.26f, -w},       Vec2{L, 0},
                             Vec2{L - 0.2f, w * 1.1f},  Vec2{L - 0.34f, w * 0.7f}, Vec2{L - 0.5f, w * 1.35f},
                             Vec2{L - 0.64f, w * 0.8f}, Vec2{L - 0.8f, w * 1.35f}, Vec2{0.5f, w * 0.9f},
                             Vec2{0.14f, w}};
      p.polygonOutlined(b, blade.dark, blade.line, kLine * 0.8f);
      break;
    }
  }
  std::array<Vec2, 4> edge{Vec2{0.16f, 0.0f}, Vec2{L - 0.15f, 0.0f}, Vec2{L - 0.05f, 0.01f},
                           Vec2{L - 0.17f, w * 0.66f}};
  p.polygon(edge, blade.light);
  if (s.enchanted()) {
    p.line({0.2f, -w * 0.55f}, {L - 0.08f, -w * 0.1f}, 0.05f, s.glow);
    // The runes start at 0.36, 0.66 and 0.96 and are 0.14 long, so the last ends at 1.10, well
    // short of the tip on the 1.69 blade of tier 13.
    for (int i = 0; i < 3; ++i) {  // runes down the blade
      const float x = 0.36f + 0.3f * static_cast<float>(i);
      std::array<Vec2, 3> rune{Vec2{x, -w * 0.2f}, Vec2{x + 0.08f, w * 0.35f}, Vec2{x + 0.14f, -w * 0.1f}};
      p.polyline(rune, 0.03f, withAlpha(s.glow, 230));
    }
    // The for loop is the whole body of this test, so the else below belongs to the test on the
    // step. Step 2 gets flames, step 1 a second line of light, and step 0 just the line and the
    // runes above.
    if (s.step == 2)
      for (int i = 0; i < 4; ++i) {
        const float x = 0.45f + 0.27f * static_cast<float>(i);
        // The flames lean 10 degrees from upright towards the tip and rise from just inside the
        // blade's upper edge. Phases 2.1 apart keep them from moving together.
        flame(p, {x, w * 0.9f}, dirDeg(80), 0.22f + 0.05f * static_cast<float>(i % 2), 0.06f, s,
              static_cast<float>(i) * 2.1f);
      }
    else if (s.step == 1)
      p.line({0.24f, w * 0.45f}, {L * 0.72f, w * 0.45f}, 0.035f, withAlpha(s.glow, 200));
  } else if (s.step >= 1) {
    // The fuller: a dark groove, inlaid with the trim from steel on.
    const Color fuller = s.band >= 2 ? s.trim.light : shade(blade.light, 0.55f);
    // The groove stops at 0.7 of the length, before the blade narrows to its point. Its width
    // follows w, so it keeps its proportion on broader blades.
    p.line({0.22f, 0.0f}, {L * 0.7f, 0.0f}, w * 0.55f, fuller);
  }
  // The grip, then the guard by band; the guard widens with the step.
  p.capsuleOutlined({-0.16f, 0}, {0.06f, 0}, 0.055f, s.leather.dark, s.leather.line, kLine * 0.7f);
  if (s.band >= 2) rivets(p, {-0.12f, 0}, {0.02f, 0}, 3, 0.03f, s.trim.dark);
  // This is half the guard's span. The step resets with each band, so it doesn't grow steadily:
  // tier 3 gives about 0.29, tier 4 about 0.24, and tier 15 reaches 0.38.
  const float g = 0.22f + 0.1f * s.grade + 0.03f * static_cast<float>(s.step);
  const Tone& guard = s.band == 0 ? s.trim : s.metal;
  if (s.step == 2 && s.band <= 2) {
    // A ricasso: the blade's root wrapped (bronze) or plated (iron, steel).
    const Tone& r = s.band == 0 ? s.leather : guard;
    // The root is a tenth wider than the blade on both sides, which hides the blade's outline
    // there. It also covers the start of the fuller at 0.22, so it has to be drawn after it.
    p.roundedRectOutlined({0.14f, -w * 1.1f}, {0.36f, w * 1.1f}, 0.03f, r.light, r.line, kLine * 0.6f);
  }
  switch (s.band) {
    case 0:
      p.capsuleOutlined({0.11f, -g}, {0.11f, g}, 0.05f, guard.light, guard.line, kLine * 0.7f);
      if (s.step == 2) {
        p.circleOutlined({0.14f, -g}, 0.06f, guard.light, guard.line, kLine * 0.6f);
        p.circleOutlined({0.14f, g}, 0.06f, guard.light, guard.line, kLine * 0.6f);
      }
      break;
    case 1: {
      // Later iron guards bend their tips back towards the hand, moving them from x = 0.06 to
      // -0.02. The middle of the guard stays where it is.
      const float droop = s.step >= 1 ? 0.08f : 0.0f;
      std::array<Vec2, 6> q{Vec2{0.06f - droop, -g}, Vec2{0.16f, -0.05f}, Vec2{0.16f, 0.05f},
                            Vec2{0.06f - droop, g},  Vec2{0.06f, 0.05f},  Vec2{0.06f, -0.05f}};
      p.polygonOutlined(q, guard.light, guard.line, kLine * 0.7f);
      break;
    }
    case 2: {
      std::array<Vec2, 6> q{Vec2{0.2f, -g}, Vec2{0.15f, 0.0f}, Vec2{0.2f, g}, Vec2{0.06f, g * 0.8f},
                            Vec2{0.08f, 0.0f}, Vec2{0.06f, -g * 0.8f}};
      p.polygonOutlined(q, guard.light, guard.line, kLine * 0.7f);
      break;
    }
    case 3: {
      // On the last step the wings reach further along the blade, 0.26 * 1.35 = 0.35, without
      // spreading wider.
      const float k = s.step == 2 ? 1.35f : 1.0f;
      // One set of numbers serves both wings, with side flipping them across the blade's axis. The
      // bar drawn after the loop covers the middle and joins them.
      for (float side : {-1.0f, 1.0f}) {
        std::array<Vec2, 5> wing{Vec2{0.08f, 0.03f * side}, Vec2{0.26f * k, g * 0.7f * side},
                                 Vec2{0.2f * k, g * 1.1f * side}, Vec2{0.08f, g * 0.95f * side},
                                 Vec2{0.02f, g * 0.4f * side}};
        p.polygonOutlined(wing, s.trim.light, s.trim.line, kLine * 0.6f);
      }
      p.capsuleOutlined({0.11f, -g * 0.55f}, {0.11f, g * 0.55f}, 0.055f, guard.light, guard.line, kLine * 0.7f);
      if (s.step == 2) gemAt(p, {0.3f, 0}, 0.06f, s);  // set in the blade's root
      break;
    }
    default: {
      std::array<Vec2, 8> q{Vec2{0.06f, -g},    Vec2{0.24f, -g * 1.1f}, Vec2{0.16f, -0.06f}, Vec2{0.22f, 0.0f},
                            Vec2{0.16f, 0.06f}, Vec2{0.24f, g * 1.1f},  Vec2{0.06f, g},       Vec2{0.1f, 0.0f}};
      p.polygonOutlined(q, guard.light, guard.line, kLine * 0.7f);
      break;
    }
  }
  // The guard's stone appears from tier 6 upwards. The test is separate from gemmed(), which would
  // leave out tiers 7 and 8 and the far side.
  if (s.band >= 2 || (s.band == 1 && s.step == 2)) gemAt(p, {0.12f, 0}, 0.045f + 0.015f * s.grade, s);
  // The pommel: a knob, then a set stone from the end of the iron band.
  if (s.gemmed() && s.band != 0) {
    // gemmed() is also true for tier 3, so bronze is excluded by hand. That leaves stones in the
    // pommel at tier 6 and from tier 9 on, with the plain knob for the others and for a sword in
    // shade.
    p.circleOutlined({-0.22f, 0}, 0.085f, guard.light, guard.line, kLine * 0.6f);
    gemAt(p, {-0.22f, 0}, 0.055f, s);
  } else {
    p.circleOutlined({-0.2f, 0}, 0.07f, guard.light, guard.line, kLine * 0.6f);
  }
}

// ---------------------------------------------------------------- shield

namespace {

// Right halves of the shield outlines, from the top centre round to the bottom point; mirrored for the rest.
constexpr std::array<Vec2, 4> kKite{{{0, 0.6f}, {0.46f, 0.5f}, {0.42f, -0.05f}, {0, -0.72f}}};
constexpr std::array<Vec2, 5> kHeater{{{0, 0.54f}, {0.48f, 0.52f}, {0.46f, 0.0f}, {0.3f, -0.45f}, {0, -0.68f}}};
constexpr std::array<Vec2, 5> kNotched{{{0, 0.64f}, {0.2f, 0.52f}, {0.5f, 0.62f}, {0.44f, -0.05f}, {0, -0.8f}}};
constexpr std::array<Vec2, 6> kScalloped{
    {{0, 0.62f}, {0.26f, 0.5f}, {0.52f, 0.6f}, {0.5f, 0.02f}, {0.34f, -0.44f}, {0, -0.76f}}};
constexpr std::array<Vec2, 6> kTower{{{0, 0.7f}, {0.3f, 0.58f}, {0.58f, 0.76f}, {0.46f, 0.2f}, {0.48f, -0.3f}, {0, -0.88f}}};

// The halves differ in length, from 4 to 6 points, so they are handed out as a span. The arrays
// have static storage, which keeps the view valid after the return. An outline added here must
// begin and end on x = 0, as the mirroring relies on it.
std::span<const Vec2> shieldHalf(int band) {
  switch (band) {
    case 0: return kKite;
    case 1: return kHeater;
    case 2: return kNotched;
    case 3: return kScalloped;
    default: return kTower;
  }
}

using Outline = std::array<Vec2, 16>;

// The whole outline (right half, then the left mirrored back up), scaled, into out; returns the count.
std::size_t shieldOutline(Outline& out, std::span<const Vec2> half, Vec2 k, Vec2 shift = {}) {
  // A half of h points gives 2h - 2 in all, because the two on the centre line are not mirrored: 4
  // points become 6, and 6 become 10. Outline holds 16, so a half may have at most 9 points. It
  // needs at least 2, or the unsigned size() - 2 below would wrap round.
  std::size_t n = 0;
  for (Vec2 q : half) out[n++] = Vec2{q.x * k.x, q.y * k.y} + shift;
  for (std::size_t i = half.size() - 2; i >= 1; --i) out[n++] = Vec2{-half[i].x * k.x, half[i].y * k.y} + shift;
  return n;
}

// The part of a convex-ish outline on the side of a line where dot(q, n) >= d (one clipping pass).
std::size_t clipTo(const Outline& in, std::size_t n, Vec2 dir, float d, Outline& out) {
  std::size_t m = 0;
  // One pass can write two points, the corner and a crossing, so the loop stops while there is
  // still room for both. The output must be a different array from the input, which is still being
  // read as the result grows.
  for (std::size_t i = 0; i < n && m + 1 < out.size(); ++i) {
    const Vec2 a = in[i], b = in[(i + 1) % n];
    const float da = a.x * dir.x + a.y * dir.y - d, db = b.x * dir.x + b.y * dir.y - d;
    if (da >= 0) out[m++] = a;
    // An edge that crosses the line adds its crossing point. With da = 0.2 and db = -0.3 the
    // fraction is 0.2 / 0.5 = 0.4 of the way from a to b. The signs differ here, so the divisor
    // can't be zero. A corner exactly on the line with its next neighbour outside is written
    // twice, and the count includes both.
    if ((da >= 0) != (db >= 0)) out[m++] = a + (b - a) * (da / (da - db));
  }
  return m;
}

// Eight rays stand 45 degrees apart, turned by 22.5 so that none points straight up. Their feet
// lie at 0.9 of the radius, inside the disc, which is painted last to hide them; the tips reach
// 1.75 times the radius.
void sunEmblem(Painter& p, Vec2 c, float r, Color body, Color rays) {
  for (int i = 0; i < 8; ++i) {
    const float a = 22.5f + 45.0f * static_cast<float>(i);
    std::array<Vec2, 3> ray{c + dirDeg(a - 12) * (r * 0.9f), c + dirDeg(a) * (r * 1.75f), c + dirDeg(a + 12) * (r * 0.9f)};
    p.polygon(ray, rays);
  }
  p.circle(c, r, body);
}

}  // namespace

// The same half outline is scaled three ways, for the rim, the field and the bordure, so the
// layers keep one shape and point i of one matches point i of another. Painting goes from the rim
// inward, then the quarters or the lit half, the studs, and the charge on top.
void drawShield(Painter& p, const Style& s) {
  // The shield grows by up to 14 percent with the grade. Positions are multiplied by k, while most
  // line widths are not, so the drawing keeps the same line weight at every tier.
  const float k = 1 + 0.14f * s.grade;
  const std::span<const Vec2> half = shieldHalf(s.band);
  // The field, and the tincture its second step quarters it with.
  static constexpr std::array<Color, 5> kField{{{46, 90, 172, 255}, {44, 104, 70, 255}, {226, 232, 244, 255},
                                                 {176, 30, 52, 255}, {44, 38, 84, 255}}};
  static constexpr std::array<Color, 5> kQuarter{{{226, 186, 80, 255}, {226, 222, 206, 255}, {60, 104, 200, 255},
                                                   {240, 200, 84, 255}, {86, 60, 140, 255}}};
  const Tone rim = s.band == 0 ? s.trim : s.metal;
  const Tone field = s.tone(kField[static_cast<std::size_t>(s.band)]);
  Outline outer, inner, part;
  // The count depends on the half alone, so n holds for the inner outline and the bordure too, and
  // their return values can be dropped.
  const std::size_t n = shieldOutline(outer, half, {k, k});
  shieldOutline(inner, half, {0.79f * k, 0.81f * k}, {0, 0.01f * k});
  // The quartering splits at this height, and the bronze cross runs its bar along it, so at tiers
  // 2 and 3 the bar lies on the seam. Tier 2 has k = 1.01 and so a height of about 0.162. The
  // charges of the later bands use heights of their own.
  const Vec2 c = Vec2{0, 0.16f} * k;  // where the charge sits
  p.polygonOutlined(std::span<const Vec2>(outer.data(), n), rim.dark, rim.line, kLine);
  p.polygon(std::span<const Vec2>(inner.data(), n), field.dark);
  if (s.step >= 1) {
    // Quartered: the upper left and lower right quarters in the second tincture.
    const Tone q = s.tone(kQuarter[static_cast<std::size_t>(s.band)]);
    Outline left;
    // Each quarter takes two clips. The first keeps x <= 0, the second y >= c.y, which leaves the
    // upper left.
    const std::size_t nl = clipTo(inner, n, {-1, 0}, 0, left);
    // The clip fills part while the arguments are being worked out. That is sound because
    // part.data() is the same address whichever argument comes first, and the points are read once
    // the call begins. The buffer is then free to be reused for the other quarter.
    p.polygon(std::span<const Vec2>(part.data(), clipTo(left, nl, {0, 1}, c.y, part)), q.light);
    Outline right;
    const std::size_t nr = clipTo(inner, n, {1, 0}, 0, right);
    // Turning the direction to (0, -1) and the distance to -c.y keeps y <= c.y. Both signs have to
    // change together, or the cut would fall at the wrong height.
    p.polygon(std::span<const Vec2>(part.data(), clipTo(right, nr, {0, -1}, -c.y, part)), q.dark);
  } else {
    // The lit half: the inner outline's left side, a little inside it.
    std::array<Vec2, 16> lit;
    std::size_t m = 0;
    lit[m++] = Vec2{0, inner[0].y * 0.92f};
    // The mirrored points fill the indices from half.size() to n - 1, running from the bottom up,
    // so counting down walks the left side from the top. For bronze, with h = 4 and n = 6, that
    // visits 5 and 4. The bottom centre, at index h - 1, then closes the shape.
    for (std::size_t i = n - 1; i >= half.size(); --i) lit[m++] = Vec2{inner[i].x * 0.85f, inner[i].y * 0.92f};
    lit[m++] = Vec2{0, inner[half.size() - 1].y * 0.86f};
    p.polygon(std::span<const Vec2>(lit.data(), m), field.light);
  }
  if (s.step == 2) {
    // A bordure inside the rim, and studs round it.
    Outline bord;
    // At 0.72 and 0.74 the bordure lies inside the field's edge, which is at 0.79 and 0.81. It
    // shares the field's small lift so that the border is even.
    shieldOutline(bord, half, {0.72f * k, 0.74f * k}, {0, 0.01f * k});
    p.polyline(std::span<const Vec2>(bord.data(), n), 0.06f, s.enchanted() ? s.glow : s.trim.light, true);
    for (std::size_t i = 0; i < n; ++i) {
      // A stud sits at the middle of each side, pulled in to 0.9 so that it lands on the rim. The
      // number follows the outline: 6 on bronze, 8 on iron and steel, 10 on the last two bands.
      const Vec2 mid = (outer[i] + outer[(i + 1) % n]) * (0.5f * 0.9f);
      // Both ends are the same point and n is 1, so rivets places a single head right there.
      rivets(p, mid, mid, 1, 0.04f * k, s.band == 1 ? s.trim.light : rim.light);
    }
  }
  // The charge.
  const Color charge = s.band == 2 ? s.trim.line : s.band == 0 ? s.trim.light : s.band == 4 ? s.glow : s.metal.light;
  switch (s.band) {
    case 0:
      p.line({0, 0.44f * k}, {0, -0.5f * k}, 0.09f, rim.light);
      p.line({-0.3f * k, c.y}, {0.3f * k, c.y}, 0.09f, rim.light);
      if (s.step == 2) {
        p.circleOutlined(c, 0.14f, s.metal.light, s.metal.line, kLine * 0.6f);
        p.circle(c + Vec2{-0.04f, 0.04f}, 0.05f, Color{255, 236, 200, 200});
      } else {
        p.circleOutlined(c, 0.08f, rim.light, rim.line, kLine * 0.6f);
      }
      break;
    case 1: {
      std::array<Vec2, 3> chev{Vec2{-0.32f * k, -0.18f * k}, Vec2{0, 0.22f * k}, Vec2{0.32f * k, -0.18f * k}};
      // The same chevron is drawn twice, wide and dark and then narrower and light. What still
      // shows of the first forms the outline, so the two widths should change together.
      p.polyline(chev, 0.15f, s.metal.line);
      p.polyline(chev, 0.1f, s.trim.light);
      if (s.step == 2) {
        // Alternating radii of 0.17 and 0.08 at every 45 degrees make a four-pointed star, with
        // the long points up, down and to the sides.
        std::array<Vec2, 8> spike;
        for (int i = 0; i < 8; ++i)
          spike[static_cast<std::size_t>(i)] =
              Vec2{0, -0.1f * k} + dirDeg(45.0f * static_cast<float>(i)) * (i % 2 == 0 ? 0.17f : 0.08f);
        p.polygonOutlined(spike, s.metal.light, s.metal.line, kLine * 0.5f);
      }
      break;
    }
    case 2:
      // Steel's charge colour is the trim's line colour, so the larger star serves as the outline
      // of the lighter one painted over it.
      drawStarShape(p, {0, 0.06f * k}, 0.29f * k, 0.12f * k, 0, charge);
      drawStarShape(p, {0, 0.06f * k}, 0.22f * k, 0.09f * k, 0, s.trim.light);
      if (s.step == 2)
        for (Vec2 g : {Vec2{-0.3f, 0.42f}, Vec2{0.3f, 0.42f}, Vec2{0, -0.52f}}) gemAt(p, g * k, 0.05f, s);
      break;
    case 3:
      if (s.step == 0) {
        std::array<Vec2, 7> crown{Vec2{-0.26f, -0.1f}, Vec2{-0.3f, 0.26f}, Vec2{-0.12f, 0.1f}, Vec2{0, 0.32f},
                                  Vec2{0.12f, 0.1f},   Vec2{0.3f, 0.26f},  Vec2{0.26f, -0.1f}};
        // The crown's points are written for a shield of size 1 and scaled here in one go. At tier
        // 10 k is 1.09.
        for (Vec2& q : crown) q = q * k;
        p.polygonOutlined(crown, charge, s.metal.line, kLine * 0.5f);
        gemAt(p, Vec2{0, 0.02f} * k, 0.05f, s);
      } else {
        sunEmblem(p, Vec2{0, 0.06f} * k, 0.15f * k, s.metal.light, s.trim.light);
        gemAt(p, Vec2{0, 0.06f} * k, s.step == 2 ? 0.08f : 0.05f, s);
      }
      break;
    default: {
      const Vec2 e = Vec2{0, 0.06f} * k;
      p.arc(e, 0.22f * k, 0, 360, 0.045f, charge);
      if (s.step == 0) {
        // The spokes point at 90, 210 and 330 degrees and are as long as the ring's radius, so
        // they end on it and stay joined at any size.
        for (int i = 0; i < 3; ++i) p.line(e, e + dirDeg(90 + 120.0f * static_cast<float>(i)) * (0.22f * k), 0.04f, charge);
      } else if (s.step == 1) {
        drawStarShape(p, e, 0.17f * k, 0.07f * k, 0, charge);
      } else {
        sunEmblem(p, e, 0.12f * k, Color{255, 250, 230, 255}, charge);
        for (float side : {-1.0f, 1.0f}) {
          std::array<Vec2, 4> wing{e + Vec2{0.2f * side, 0.0f} * k, e + Vec2{0.46f * side, 0.22f} * k,
                                   e + Vec2{0.4f * side, 0.0f} * k, e + Vec2{0.3f * side, -0.12f} * k};
          p.polygon(wing, charge);
        }
      }
      break;
    }
  }
}

// ---------------------------------------------------------------- cuirass

void drawCuirass(Painter& p, const Style& s) {
  const float ol = kLine;
  // Skirts worn over the red one: leather strips for bronze, lames from the end of iron on.
  if (s.band == 0 && s.step >= 1) {
    // The strips are 0.15 wide and 0.19 apart, which leaves gaps of 0.04 for the skirt beneath to
    // show. Their tops reach 0.12, so the chest and the belt, both drawn later, hide where they
    // start.
    for (int i = 0; i < 4; ++i) {
      const float x = -0.3f + 0.19f * static_cast<float>(i);
      p.roundedRectOutlined({x, -0.3f}, {x + 0.15f, 0.12f}, 0.04f, s.leather.light, s.leather.line, ol * 0.6f);
    }
  }
  // This comes out true for tiers 6, 8, 9, 11, 12, 14 and 15. cuirassIcon makes the same choice
  // with a shorter test, so a change here needs the same change there, or the shop would show a
  // different piece from the one worn.
  const bool faulds = (s.band == 1 && s.step == 2) || (s.band >= 2 && s.band <= 3 && s.step >= 1) ||
                      (s.band == 4 && s.step >= 1);
  if (faulds) {
    // Faulds over the hips, flaring as they go down; the red skirt still shows beneath.
    for (int i = 1; i >= 0; --i) {
      const float y = 0.1f - 0.15f * static_cast<float>(i), flare = 0.02f * static_cast<float>(i);
      std::array<Vec2, 4> lame{Vec2{-0.37f, y + 0.05f}, Vec2{0.35f, y + 0.05f}, Vec2{0.4f + flare, y - 0.1f},
                               Vec2{-0.42f - flare, y - 0.1f}};
      drawShape(p, lame, s.metal, ol * 0.7f);
      if (s.band >= 2) p.line({-0.4f, y - 0.08f}, {0.38f, y - 0.08f}, 0.03f, s.band == 2 ? s.trim.light : s.trim.dark);
    }
  }
  std::array<Vec2, 8> chest{Vec2{-0.31f, 0.06f}, Vec2{0.3f, 0.06f}, Vec2{0.4f, 0.34f}, Vec2{0.39f, 0.6f},
                            Vec2{0.31f, 0.88f},  Vec2{0.0f, 0.98f}, Vec2{-0.33f, 0.9f}, Vec2{-0.39f, 0.48f}};
  drawShape(p, chest, s.metal, ol, 0.74f);
  // The front panel over the plate: a tabard stripe, widened to a surcoat with its badge on the last step.
  auto panel = [&](float half, Color c) {
    // The top is set about 0.05 further forward than the bottom, so the panel leans with the
    // chest, which faces +x. With half = 0.11 the foot runs from -0.07 to 0.15 and the top from
    // -0.03 to 0.21.
    p.polygon(std::array<Vec2, 4>{Vec2{0.04f - half, 0.1f}, Vec2{0.04f + half, 0.1f}, Vec2{0.1f + half, 0.8f},
                                  Vec2{0.08f - half, 0.82f}},
              c);
  };
  switch (s.band) {
    case 0:  // the muscles of a bronze cuirass, a strap over the shoulder; then a sash
      p.arc({0.22f, 0.58f}, 0.16f, 200, 330, 0.035f, s.metal.line);
      p.arc({0.26f, 0.3f}, 0.1f, 190, 320, 0.03f, s.metal.line);
      p.line({-0.2f, 0.92f}, {0.05f, 0.62f}, 0.06f, s.leather.dark);
      if (s.step == 2) {
        p.line({-0.3f, 0.88f}, {0.36f, 0.2f}, 0.16f, s.cloth.light);
        p.line({-0.36f, 0.1f}, {0.32f, 0.1f}, 0.06f, s.trim.light);
      }
      break;
    case 1:
      if (s.step == 0) {
        // A mail shirt: iron rings drawn as rows of scallops.
        for (int r = 0; r < 4; ++r) {
          // Rows sit at 0.22, 0.40, 0.58 and 0.76. Every second point of a row dips by 0.06, which
          // makes the scallops.
          const float y = 0.22f + 0.18f * static_cast<float>(r);
          std::array<Vec2, 7> row;
          for (int i = 0; i < 7; ++i)
            row[static_cast<std::size_t>(i)] =
                Vec2{-0.3f + 0.1f * static_cast<float>(i), y - (i % 2 ? 0.06f : 0.0f)};
          p.polyline(row, 0.03f, s.metal.line);
        }
      } else {  // a breastplate over the mail
        std::array<Vec2, 6> plate{Vec2{-0.16f, 0.4f}, Vec2{0.38f, 0.36f}, Vec2{0.38f, 0.62f}, Vec2{0.3f, 0.86f},
                                  Vec2{0.0f, 0.92f},  Vec2{-0.2f, 0.82f}};
        drawShape(p, plate, s.metal, ol * 0.8f);
        if (s.step == 2) rivets(p, {-0.12f, 0.46f}, {0.32f, 0.42f}, 4, 0.026f, s.trim.light);
      }
      // The cloth follows both branches, so it hangs over the mail and the breastplate alike.
      panel(0.11f, s.cloth.light);
      break;
    case 2:
    case 3:
      if (s.step == 2) {
        // The gold band's own cloth is nearly white, so its surcoat uses the red of the gold
        // shield's field instead. It passes through s.tone to take the hit flash.
        panel(0.2f, s.band == 2 ? s.cloth.light : s.tone({176, 30, 52, 255}).light);
        // The comma in the else joins both bars of the cross into one statement. Split into two
        // without braces, the second bar would be drawn on the steel surcoat as well.
        if (s.band == 2) drawStarShape(p, {0.14f, 0.5f}, 0.14f, 0.06f, 0, s.metal.light);
        else p.line({0.14f, 0.3f}, {0.16f, 0.7f}, 0.07f, s.metal.light), p.line({0.02f, 0.54f}, {0.28f, 0.54f}, 0.07f, s.metal.light);
      } else {
        panel(0.11f, s.cloth.light);
      }
      p.line({0.36f, 0.36f}, {0.3f, 0.84f}, 0.04f, Color{255, 255, 255, 170});  // the polish
      p.line({-0.3f, 0.9f}, {0.28f, 0.9f}, 0.05f, s.trim.light);
      if (s.band == 3 && s.step >= 1) {
        p.arc({0.26f, 0.56f}, 0.12f, 120, 330, 0.03f, s.trim.light);
        gemAt(p, {-0.16f, 0.6f}, 0.08f, s);
      }
      break;
    default:
      p.line({-0.3f, 0.22f}, {0.34f, 0.5f}, 0.04f, withAlpha(s.glow, 220));
      p.line({-0.34f, 0.6f}, {0.32f, 0.78f}, 0.04f, withAlpha(s.glow, 220));
      p.line({-0.3f, 0.9f}, {0.28f, 0.9f}, 0.05f, s.trim.light);
      if (s.step >= 1) {
        halo(p, {0.12f, 0.56f}, 0.32f, s);
        gemAt(p, {0.12f, 0.56f}, 0.09f, s);
      }
      if (s.step == 2)
        for (int i = 0; i < 3; ++i) {
          // Less the 110, the flames point at 90, 145 and 200 degrees: straight up, up and back,
          // and back. They share one root at the top of the back.
          const float a = 200 + 55.0f * static_cast<float>(i);
          flame(p, Vec2{-0.08f, 0.92f}, dirDeg(a - 110), 0.2f, 0.05f, s, static_cast<float>(i));
        }
      break;
  }
  // The belt stays the hero's own.
  p.roundedRectOutlined({-0.36f, 0.02f}, {0.34f, 0.18f}, 0.05f, s.leather.dark, s.leather.line, ol * 0.8f);
  // The buckle is forward of the middle because the body is seen from the side, with its front
  // towards +x.
  p.rect({0.02f, 0.05f}, {0.14f, 0.15f}, s.trim.light);
}

// ---------------------------------------------------------------- pauldron

void drawPauldron(Painter& p, const Style& s, float armDeg) {
  const float ol = kLine * 0.9f;
  // The piece grows by up to 30 percent, and it does so through the painter's scale, so its
  // outlines thicken with it. The arm's direction is unaffected, as both axes scale alike.
  const float k = 1 + 0.3f * s.grade;
  // Bronze is worn over leather: the cap is hardened leather under a bronze rim.
  const Tone& shell = s.band == 0 ? s.leather : s.metal;
  // The matching pop is at the end of the function. An early return added between them would leave
  // the scale on for whatever the caller draws next.
  p.push();
  p.scale({k, k});
  if (s.band == 3 && s.step >= 1 && !s.far) {  // a raised flange guarding the neck
    std::array<Vec2, 4> flange{Vec2{-0.14f, 0.16f}, Vec2{-0.08f, 0.46f}, Vec2{0.12f, 0.42f}, Vec2{0.08f, 0.16f}};
    drawShape(p, flange, s.trim, ol);
  }
  if (s.enchanted() && !s.far) {
    halo(p, {0, 0.05f}, 0.36f, s, 0.6f);
    // There is one crystal more than the step: at 115 degrees, then 83, then 51, with the tips at
    // 0.44, 0.50 and 0.56 from the joint. Their feet are 0.18 out, under the cap that is painted
    // later.
    for (int i = 0; i <= s.step; ++i) {
      const float a = 115 - 32.0f * static_cast<float>(i);
      const Vec2 b = dirDeg(a) * 0.18f;
      std::array<Vec2, 3> sp{b + dirDeg(a - 90) * 0.06f, b + dirDeg(a) * (0.26f + 0.06f * static_cast<float>(i)),
                             b + dirDeg(a + 90) * 0.06f};
      p.polygonOutlined(sp, s.gem.light, s.gem.line, ol * 0.6f);
    }
  }
  // Lames down the upper arm, across it, one more each step, the lowest first so each overlaps the next.
  const int lames = s.far ? 0 : 1 + s.step;  // the far one peeks out behind the body by its cap alone
  // a runs down the arm and m across it. At the default of -90 degrees they are (0, -1) and (1,
  // 0), so the lames hang straight down and turn with the arm.
  const Vec2 a = dirDeg(armDeg), m{-a.y, a.x};
  for (int i = lames; i >= 1; --i) {
    // Centres lie at 0.185, 0.27 and 0.355 down the arm. A lame is 0.09 thick and they are 0.085
    // apart, so neighbours overlap slightly and no arm shows between them. A wider spacing needs
    // thicker lames.
    const Vec2 c = a * (0.1f + 0.085f * static_cast<float>(i));
    const float hw = 0.21f - 0.015f * static_cast<float>(i), bow = 0.035f, thick = 0.09f;
    std::array<Vec2, 6> lame{c + m * hw,             c + a * bow,           c - m * hw,
                             c - m * hw + a * thick, c + a * (bow + thick), c + m * hw + a * thick};
    p.polygonOutlined(lame, shell.dark, shell.line, ol * 0.7f);
    p.line(c + m * (hw * 0.8f) + a * 0.03f, c - m * (hw * 0.8f) + a * 0.03f, 0.03f,
           s.band == 0 || s.band >= 2 ? s.trim.light : shell.light);
  }
  std::array<Vec2, 8> cap{Vec2{0.27f, 0.0f},  Vec2{0.21f, 0.19f}, Vec2{0.02f, 0.28f},  Vec2{-0.21f, 0.22f},
                          Vec2{-0.3f, 0.02f}, Vec2{-0.26f, -0.12f}, Vec2{0.0f, -0.08f}, Vec2{0.23f, -0.11f}};
  // The cap follows the lames, the flange and the crystals because it hides the end of each of
  // them.
  drawShape(p, cap, shell, ol, 0.7f);
  p.line({-0.27f, -0.06f}, {0.24f, -0.06f}, 0.05f, s.band == 1 ? s.metal.light : s.trim.light);  // the rolled rim
  if (!s.far && s.band <= 1) rivets(p, {-0.18f, 0.06f}, {0.16f, 0.06f}, 3, 0.03f, s.trim.light);
  if (s.band >= 2) p.line({-0.23f, 0.07f}, {0.21f, 0.09f}, 0.04f, s.trim.light);
  if (s.band == 1 && s.step == 2 && !s.far) {
    std::array<Vec2, 3> spike{Vec2{-0.1f, 0.22f}, Vec2{-0.04f, 0.52f}, Vec2{0.08f, 0.24f}};
    p.polygonOutlined(spike, s.metal.light, s.metal.line, ol * 0.6f);
  }
  // The extra test on the band leaves out tiers 3 and 6, so the stone shows from tier 9 on, and
  // not on the far shoulder.
  if (s.gemmed() && s.band >= 2) gemAt(p, {0.02f, 0.15f}, 0.055f, s);
  p.pop();
}

// ---------------------------------------------------------------- greave

void drawGreave(Painter& p, const Style& s, const LimbPose& leg, Vec2 toe, bool knee) {
  const Tone &metal = s.metal, &trim = s.trim;
  Vec2 d = leg.end - leg.joint;
  const float len = d.length();
  // When knee and ankle coincide there is no direction to normalise, so the shin is taken to point
  // straight down and no division by zero occurs.
  d = len > 1e-5f ? d * (1 / len) : Vec2{0, -1};
  const Vec2 n{-d.y, d.x};  // the shin's front
  Vec2 f = toe - leg.end;
  // A toe on top of the ankle falls back to the shin's front, so the foot still has a direction
  // for the straps below.
  f = f.length() > 1e-5f ? f * (1 / f.length()) : Vec2{n};
  // Bronze is a plate strapped over a leather boot; from iron on, the whole boot is metal.
  const Tone& boot = s.band == 0 ? s.leather : metal;
  drawBone(p, leg.joint, leg.end, 0.16f, boot, kLine);
  drawFoot(p, leg, toe, 0.115f, boot, kLine);
  if (s.band == 0) {
    // The corners are built from the leg's own directions, so the plate turns with the shin. It
    // reaches 0.17 to the front but just 0.04 behind the middle, which leaves the leather visible
    // at the back.
    std::array<Vec2, 4> plate{leg.joint + d * 0.12f + n * 0.17f, leg.end - d * 0.1f + n * 0.16f,
                              leg.end - d * 0.14f - n * 0.04f, leg.joint + d * 0.16f - n * 0.04f};
    drawShape(p, plate, metal, kLine * 0.7f);
  }
  // The cuff at the top; then plates over the foot; then each band's own ornament.
  p.capsule(leg.joint + d * 0.14f - n * 0.16f, leg.joint + d * 0.14f + n * 0.16f, 0.045f, trim.light);
  if (s.step >= 1) {
    for (float t : {0.35f, 0.7f}) {
      const Vec2 q = lerp(leg.end, toe, t);
      // The strap lies across the foot: turning f by a quarter gives its upright, so a foot along
      // +x gets straps along y, at 35 and 70 percent of the way to the toe.
      p.line(q + Vec2{-f.y, f.x} * 0.12f, q - Vec2{-f.y, f.x} * 0.1f, 0.04f, s.band == 0 ? trim.light : metal.line);
    }
    p.capsule(leg.end - d * 0.08f - n * 0.15f, leg.end - d * 0.08f + n * 0.15f, 0.04f, trim.light);
  }
  // The shin's ridge catches the light.
  if (s.band > 0)
    p.line(leg.joint + d * 0.22f + n * 0.09f, leg.end - d * 0.16f + n * 0.09f, 0.04f,
           s.enchanted() ? withAlpha(s.glow, 230) : withAlpha(metal.light, 200));
  if (knee) drawBall(p, leg.joint, 0.13f, metal, kLine * 0.8f);
  if (knee && s.band >= 1 && !s.far) {
    std::array<Vec2, 3> point{leg.joint + n * 0.08f + d * 0.06f, leg.joint + n * 0.26f - d * 0.02f,
                              leg.joint + n * 0.06f - d * 0.1f};
    p.polygonOutlined(point, metal.light, metal.line, kLine * 0.5f);
  }
  if (s.step == 2 && !s.far) {
    const Vec2 heel = leg.end - n * 0.12f;
    switch (s.band) {
      case 0:  // a turned-down cuff and crossed straps over the plate
        p.capsuleOutlined(leg.joint + d * 0.2f - n * 0.19f, leg.joint + d * 0.2f + n * 0.19f, 0.08f, s.leather.light,
                          s.leather.line, kLine * 0.5f);
        p.line(leg.joint + d * 0.26f - n * 0.12f, leg.end - d * 0.24f + n * 0.14f, 0.04f, s.leather.dark);
        p.line(leg.joint + d * 0.26f + n * 0.14f, leg.end - d * 0.24f - n * 0.12f, 0.04f, s.leather.dark);
        break;
      case 1: {  // a spur
        p.line(heel, heel - n * 0.12f, 0.035f, trim.light);
        std::array<Vec2, 4> rowel{heel - n * 0.24f + d * 0.06f, heel - n * 0.18f, heel - n * 0.24f - d * 0.06f,
                                  heel - n * 0.3f};
        p.polygon(rowel, trim.light);
        break;
      }
      case 2: {  // an enamelled plate down the shin
        std::array<Vec2, 4> plate{leg.joint + d * 0.22f + n * 0.15f, leg.end - d * 0.18f + n * 0.15f,
                                  leg.end - d * 0.2f - n * 0.02f, leg.joint + d * 0.26f - n * 0.02f};
        p.polygonOutlined(plate, trim.light, trim.line, kLine * 0.5f);
        gemAt(p, leg.end - d * 0.08f, 0.05f, s);
        break;
      }
      // Gold's ornament is the wing below, which begins a step earlier and so can't live in this
      // switch. This empty case keeps gold out of the default, which would give it the crystal
      // spike.
      case 3:
        break;
      default: {
        std::array<Vec2, 3> spike{leg.joint + d * 0.3f + n * 0.14f, leg.joint + d * 0.36f + n * 0.36f,
                                  leg.joint + d * 0.46f + n * 0.14f};
        p.polygonOutlined(spike, s.gem.light, s.gem.line, kLine * 0.5f);
        break;
      }
    }
  }
  if (s.band == 3 && s.step >= 1 && !s.far) {  // a wing at the heel
    // The two outer points swing away from the ankle by 1.3 on the last step, and the third moves
    // backward only. The root stays put, so the wing remains attached to the heel.
    const float w = s.step == 2 ? 1.3f : 1.0f;
    std::array<Vec2, 4> wing{leg.end - d * 0.1f - n * 0.1f, leg.end - d * (0.42f * w) - n * (0.36f * w),
                             leg.end - d * 0.26f - n * (0.32f * w), leg.end - d * 0.08f - n * 0.22f};
    p.polygonOutlined(wing, trim.light, trim.line, kLine * 0.5f);
  }
  // The stone sits on the knee cop when there is one. With knee false, as in the shop's picture,
  // it moves a little way down the shin so that it doesn't float above the boot.
  if (s.gemmed() && s.band >= 3) gemAt(p, knee ? leg.joint : leg.joint + d * 0.3f + n * 0.04f, 0.05f, s);
}

// ---------------------------------------------------------------- vambrace

void drawVambrace(Painter& p, const Style& s, const LimbPose& arm, bool hand) {
  // Bronze is a leather bracer with bronze bands; from iron on, a plate vambrace.
  const Tone &metal = s.band == 0 ? s.leather : s.metal, &trim = s.trim;
  Vec2 d = arm.end - arm.joint;
  const float len = d.length();
  // A limb of no length is taken to point along +x, which avoids dividing by zero.
  d = len > 1e-5f ? d * (1 / len) : Vec2{1, 0};
  const Vec2 n{-d.y, d.x};
  // These are half widths at the elbow and the wrist. The wrist grows faster, from 0.16 to 0.21
  // against 0.15 to 0.17, so the cuff flares more on higher tiers.
  const float w0 = 0.15f + 0.02f * s.grade, w1 = 0.16f + 0.05f * s.grade;
  // The plate stops short of both joints by fixed amounts, 0.18 in total. The forearm has to be
  // longer than that, or a and b would change places.
  const Vec2 a = arm.joint + d * 0.1f, b = arm.end - d * 0.08f;
  if (s.step == 2 && !s.far) {
    // A fin along the outer side: a row of spikes for iron, a swept flange after.
    const Vec2 c = lerp(a, b, 0.6f) + n * w1;
    // Bronze matches neither branch; its last step gets a plate further down instead. The spikes
    // start at 0.9 of the elbow's half width, so the brace painted next covers their feet.
    if (s.band == 1) {
      for (float t : {0.25f, 0.55f, 0.85f}) {
        const Vec2 q = lerp(a, b, t) + n * (w0 * 0.9f);
        std::array<Vec2, 3> spike{q - d * 0.08f, q + n * 0.22f, q + d * 0.08f};
        p.polygonOutlined(spike, s.metal.light, s.metal.line, kLine * 0.5f);
      }
    } else if (s.band >= 2) {
      std::array<Vec2, 4> fin{c - d * 0.26f, c + n * 0.1f - d * 0.16f, c + n * 0.2f + d * 0.18f, c + d * 0.12f};
      p.polygonOutlined(fin, s.enchanted() ? s.gem.light : trim.light, trim.line, kLine * 0.5f);
    }
  }
  // The corners go round the plate in order. Swapping two of them would make the outline cross
  // itself.
  std::array<Vec2, 4> brace{a + n * w0, b + n * w1, b - n * w1, a - n * w0};
  drawShape(p, brace, metal, kLine * 0.8f, 0.7f);
  p.capsule(b + n * w1, b - n * w1, 0.04f, trim.light);  // the flared cuff
  if (s.step >= 1) {
    for (float t : {0.3f, 0.58f}) p.capsule(lerp(a, b, t) + n * w0, lerp(a, b, t) - n * w0, 0.03f, s.band == 0 ? trim.light : trim.dark);
  }
  if (s.band <= 1 && !s.far) rivets(p, lerp(a, b, 0.15f) + n * 0.05f, lerp(a, b, 0.85f) + n * 0.06f, 3, 0.026f, trim.light);
  if (s.enchanted()) p.line(lerp(a, b, 0.1f) - n * 0.05f, lerp(a, b, 0.9f) - n * 0.06f, 0.035f, withAlpha(s.glow, 230));
  if (s.band == 0 && s.step == 2) {  // a bronze plate over the leather
    std::array<Vec2, 4> plate{lerp(a, b, 0.5f) + n * (w0 * 1.05f), b + n * (w1 * 1.05f), b - n * (w1 * 0.3f),
                              lerp(a, b, 0.5f) - n * (w0 * 0.3f)};
    // This needs s.metal in full, because the local metal stands for leather in the bronze band
    // and the plate would vanish into the bracer.
    drawShape(p, plate, s.metal, kLine * 0.6f);
  }
  // The gauntlet: leather for bronze, the band's metal after.
  if (hand) drawBall(p, arm.end, 0.13f, metal, kLine);
  if (s.gemmed() && s.band >= 2) gemAt(p, lerp(a, b, 0.45f), 0.05f, s);
}

}  // namespace tt::look::gear
