/*
 * Draws the interface icons and level emblems as simple flat shapes, with no images. Both public
 * functions work the same way: beginIcon opens a frame that maps a unit box onto the wanted place
 * and size, the shapes are drawn in that box, and a pop closes the frame. An icon uses the
 * caller's colour plus a darker shade derived from it, while an emblem is drawn by the boss's own
 * function. No state is kept between calls, but the painter's pushes and pops must stay balanced.
 */
#include "content/look/icons.hpp"

#include <array>
#include <cmath>

#include "content/look/boss_look.hpp"
#include "content/look/effects.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

constexpr float kW = 0.12f;  // stroke width in icon units (the icon box is 1 x 1)

// Icons are designed y-up in a unit box; this flips them into the y-down interface.
void beginIcon(Painter& p, Vec2 centre, float size) {
  // Left open for the caller, who must pop once the shape is drawn.
  p.push();
  p.translate(centre);
  // The negative y scale makes up positive, so 90 degrees points up on the screen as it does in
  // the game world. At size 40, the point (0, 0.5) lands 20 units above the centre.
  p.scale({size, -size});
}

void arrowHead(Painter& p, Vec2 tip, float deg, float len, Color c) {
  // The two rear corners lie 150 degrees either side of the pointing direction, giving a triangle
  // with equal sides of length len. It reaches back 0.87 of len from the tip: with the tip at 0.46
  // and len 0.4, as in Jump, the base is at about 0.11 and overlaps the shaft that ends at 0.18.
  std::array<Vec2, 3> tri{tip, tip + dirDeg(deg + 150) * len, tip + dirDeg(deg - 150) * len};
  p.polygon(tri, c);
}

void gear(Painter& p, float r, Color c, Color hole) {
  constexpr int kTeeth = 8;
  std::array<Vec2, kTeeth * 4> pts;
  for (int i = 0; i < kTeeth; ++i) {
    // Four points make a tooth: up at 9 degrees, along the top to 27, down at 36, then a 9 degree
    // gap to the next. The offsets are fixed and suit the 45 degree spacing of 8 teeth. With more
    // than 10 teeth, neighbours would overlap.
    float base = 360.0f * static_cast<float>(i) / kTeeth;
    auto k = static_cast<std::size_t>(i * 4);
    pts[k] = dirDeg(base) * (r * 0.74f);
    pts[k + 1] = dirDeg(base + 9) * r;
    pts[k + 2] = dirDeg(base + 27) * r;
    pts[k + 3] = dirDeg(base + 36) * (r * 0.74f);
  }
  p.polygon(pts, c);
  // The hole is a painted disc, not an opening, so its colour covers whatever lies behind the
  // icon.
  p.circle({0, 0}, r * 0.32f, hole);
}

void drawIconShape(Painter& p, Icon icon, Color c, Color dark) {
  // There is no default case, so an Icon value without a case here draws nothing. Shapes should
  // stay within about 0.5 of the centre, or they spill out of the size the caller asked for.
  switch (icon) {
    case Icon::Lock:
      // The shackle comes first so that the body, whose top edge is at 0.1, hides its ends at
      // 0.06.
      p.arc({0, 0.06f}, 0.2f, 0, 180, kW * 1.1f, c);
      p.roundedRectOutlined({-0.33f, -0.46f}, {0.33f, 0.1f}, 0.07f, c, dark, 0.05f);
      p.circle({0, -0.13f}, 0.075f, dark);
      p.rect({-0.03f, -0.32f}, {0.03f, -0.13f}, dark);
      break;
    case Icon::Star:
      // The outline is a bigger dark star under the coloured one, which leaves a rim at the points
      // 0.07 wide. The order matters, as the dark star would cover the other.
      drawStarShape(p, {0, 0.02f}, 0.5f, 0.21f, 0, dark);
      drawStarShape(p, {0, 0.02f}, 0.43f, 0.17f, 0, c);
      break;
    case Icon::Check: {
      std::array<Vec2, 3> tick{Vec2{-0.36f, 0.02f}, Vec2{-0.1f, -0.26f}, Vec2{0.38f, 0.32f}};
      p.polyline(tick, kW * 1.6f, dark);
      p.polyline(tick, kW * 1.1f, c);
      break;
    }
    case Icon::Play: {
      std::array<Vec2, 3> tri{Vec2{-0.26f, 0.4f}, Vec2{0.42f, 0}, Vec2{-0.26f, -0.4f}};
      p.polygonOutlined(tri, c, dark, 0.05f);
      break;
    }
    case Icon::Pause:
      p.roundedRectOutlined({-0.32f, -0.38f}, {-0.08f, 0.38f}, 0.05f, c, dark, 0.05f);
      p.roundedRectOutlined({0.08f, -0.38f}, {0.32f, 0.38f}, 0.05f, c, dark, 0.05f);
      break;
    case Icon::Retry:
      // The arc covers 290 degrees and leaves a gap from 350 round to 60. The arrow head sits at
      // the 60 degree end and points to 150, at right angles to the radius there, so it follows
      // the circle.
      p.arc({0, 0}, 0.3f, 60, 350, kW * 1.1f, c);
      arrowHead(p, dirDeg(60) * 0.3f + Vec2{-0.06f, 0.04f}, 150, 0.24f, c);
      break;
    case Icon::Home: {
      std::array<Vec2, 3> roof{Vec2{-0.46f, 0.02f}, Vec2{0, 0.44f}, Vec2{0.46f, 0.02f}};
      p.polygonOutlined(roof, c, dark, 0.05f);
      p.rect({-0.3f, -0.44f}, {0.3f, 0.04f}, c);
      p.rect({-0.08f, -0.44f}, {0.08f, -0.16f}, dark);
      break;
    }
    case Icon::Gear:
      gear(p, 0.46f, c, dark);
      break;
    case Icon::SoundOn: {
      std::array<Vec2, 6> spk{Vec2{-0.42f, -0.12f}, Vec2{-0.24f, -0.12f}, Vec2{0.02f, -0.36f},
                              Vec2{0.02f, 0.36f},   Vec2{-0.24f, 0.12f},  Vec2{-0.42f, 0.12f}};
      p.polygonOutlined(spk, c, dark, 0.05f);
      p.arc({0.04f, 0}, 0.2f, -50, 50, kW * 0.8f, c);
      p.arc({0.04f, 0}, 0.38f, -50, 50, kW * 0.8f, c);
      break;
    }
    case Icon::Music:
      p.ellipse({-0.22f, -0.3f}, {0.14f, 0.1f}, c);
      p.ellipse({0.24f, -0.2f}, {0.14f, 0.1f}, c);
      p.line({-0.1f, -0.3f}, {-0.1f, 0.36f}, kW * 0.7f, c);
      p.line({0.36f, -0.2f}, {0.36f, 0.44f}, kW * 0.7f, c);
      p.line({-0.1f, 0.33f}, {0.36f, 0.42f}, kW * 1.4f, c);
      break;
    case Icon::Sword: {
      p.push();
      // The sword is laid out upright and then tilted to point up and left. The extra push has its
      // own pop in this case, so the one in drawIcon still closes the icon's frame.
      p.rotate(45);
      std::array<Vec2, 5> blade{Vec2{-0.08f, -0.2f}, Vec2{0.08f, -0.2f}, Vec2{0.08f, 0.42f}, Vec2{0, 0.56f},
                                Vec2{-0.08f, 0.42f}};
      p.polygonOutlined(blade, c, dark, 0.04f);
      p.capsuleOutlined({-0.22f, -0.22f}, {0.22f, -0.22f}, 0.05f, c, dark, 0.04f);
      p.capsuleOutlined({0, -0.28f}, {0, -0.46f}, 0.05f, c, dark, 0.04f);
      p.circle({0, -0.52f}, 0.06f, c);
      p.pop();
      break;
    }
    case Icon::Shield: {
      std::array<Vec2, 6> sh{Vec2{-0.38f, 0.4f}, Vec2{0, 0.46f},     Vec2{0.38f, 0.4f},
                             Vec2{0.34f, -0.06f}, Vec2{0, -0.48f}, Vec2{-0.34f, -0.06f}};
      p.polygonOutlined(sh, c, dark, 0.05f);
      p.line({0, 0.36f}, {0, -0.36f}, kW * 0.6f, dark);
      p.line({-0.26f, 0.14f}, {0.26f, 0.14f}, kW * 0.6f, dark);
      break;
    }
    case Icon::Jump:
      p.rect({-0.4f, -0.46f}, {0.4f, -0.36f}, c);
      p.line({0, -0.26f}, {0, 0.18f}, kW * 1.3f, c);
      arrowHead(p, {0, 0.46f}, 90, 0.4f, c);
      break;
    case Icon::Sneak:
      p.rect({-0.4f, -0.46f}, {0.4f, -0.36f}, c);
      p.line({0, 0.44f}, {0, 0.0f}, kW * 1.3f, c);
      arrowHead(p, {0, -0.26f}, -90, 0.4f, c);
      break;
    case Icon::ArrowLeft:
    case Icon::ArrowRight: {
      // One layout serves both arrows: s mirrors every x. The shaft runs 0.05 into the head, which
      // hides the seam between them.
      float s = icon == Icon::ArrowRight ? 1.0f : -1.0f;
      p.line({-0.4f * s, 0}, {0.05f * s, 0}, kW * 1.4f, c);
      std::array<Vec2, 3> head{Vec2{0.44f * s, 0}, Vec2{0.0f, 0.34f}, Vec2{0.0f, -0.34f}};
      p.polygon(head, c);
      break;
    }
    case Icon::Coin:
      p.circleOutlined({0, 0}, 0.44f, c, dark, 0.06f);
      p.arc({0, 0}, 0.31f, 0, 360, 0.04f, shade(c, 0.75f));
      p.roundedRect({-0.07f, -0.2f}, {0.07f, 0.2f}, 0.05f, shade(c, 0.7f));
      break;
    case Icon::Skull:
      p.circle({0, 0.08f}, 0.36f, c);
      p.roundedRect({-0.2f, -0.42f}, {0.2f, -0.1f}, 0.06f, c);
      p.circle({-0.14f, 0.04f}, 0.1f, dark);
      p.circle({0.14f, 0.04f}, 0.1f, dark);
      {
        std::array<Vec2, 3> nose{Vec2{0, -0.06f}, Vec2{-0.05f, -0.16f}, Vec2{0.05f, -0.16f}};
        p.polygon(nose, dark);
      }
      p.line({-0.07f, -0.42f}, {-0.07f, -0.28f}, 0.04f, dark);
      p.line({0.07f, -0.42f}, {0.07f, -0.28f}, 0.04f, dark);
      break;
    case Icon::Trophy: {
      p.arc({-0.28f, 0.24f}, 0.12f, 90, 270, kW * 0.7f, c);
      p.arc({0.28f, 0.24f}, 0.12f, -90, 90, kW * 0.7f, c);
      std::array<Vec2, 5> cup{Vec2{-0.3f, 0.42f}, Vec2{0.3f, 0.42f}, Vec2{0.24f, 0.1f}, Vec2{0, -0.08f},
                              Vec2{-0.24f, 0.1f}};
      p.polygonOutlined(cup, c, dark, 0.04f);
      p.rect({-0.05f, -0.3f}, {0.05f, -0.06f}, c);
      p.roundedRectOutlined({-0.24f, -0.46f}, {0.24f, -0.3f}, 0.04f, c, dark, 0.04f);
      break;
    }
    case Icon::Crown: {
      std::array<Vec2, 7> cr{Vec2{-0.42f, -0.3f}, Vec2{0.42f, -0.3f}, Vec2{0.44f, 0.24f}, Vec2{0.2f, 0.02f},
                             Vec2{0, 0.34f},      Vec2{-0.2f, 0.02f}, Vec2{-0.44f, 0.24f}};
      p.polygonOutlined(cr, c, dark, 0.05f);
      // Comparing with 0 is exact here because the values come from the literal list. Each ball
      // sits 0.04 above its point of the crown: 0.38 over the middle one at 0.34, and 0.28 over
      // the outer ones at 0.24.
      for (float x : {-0.44f, 0.0f, 0.44f}) p.circle({x, x == 0 ? 0.38f : 0.28f}, 0.07f, c);
      p.rect({-0.42f, -0.3f}, {0.42f, -0.2f}, shade(c, 0.75f));
      break;
    }
    case Icon::Close:
      p.line({-0.34f, -0.34f}, {0.34f, 0.34f}, kW * 1.4f, c);
      p.line({-0.34f, 0.34f}, {0.34f, -0.34f}, kW * 1.4f, c);
      break;
    case Icon::Trash: {
      std::array<Vec2, 4> bin{Vec2{-0.3f, 0.24f}, Vec2{0.3f, 0.24f}, Vec2{0.24f, -0.46f}, Vec2{-0.24f, -0.46f}};
      p.polygonOutlined(bin, c, dark, 0.05f);
      p.rect({-0.4f, 0.28f}, {0.4f, 0.36f}, c);
      p.rect({-0.12f, 0.36f}, {0.12f, 0.44f}, c);
      // The ribs lean in by the factor 0.8, the same as the bin's sides, which narrow from 0.3 to
      // 0.24.
      for (float x : {-0.12f, 0.0f, 0.12f}) p.line({x, 0.12f}, {x * 0.8f, -0.34f}, 0.05f, dark);
      break;
    }
    case Icon::Advert:
      p.line({-0.05f, 0.24f}, {-0.22f, 0.46f}, 0.05f, c);
      p.line({0.05f, 0.24f}, {0.22f, 0.46f}, 0.05f, c);
      p.roundedRectOutlined({-0.46f, -0.36f}, {0.46f, 0.26f}, 0.08f, c, dark, 0.05f);
      {
        std::array<Vec2, 3> play{Vec2{-0.1f, 0.1f}, Vec2{0.16f, -0.05f}, Vec2{-0.1f, -0.2f}};
        p.polygon(play, dark);
      }
      p.rect({-0.3f, -0.46f}, {-0.2f, -0.36f}, c);
      p.rect({0.2f, -0.46f}, {0.3f, -0.36f}, c);
      break;
    case Icon::Warrior: {
      // A helmet with a plume and a face slit.
      std::array<Vec2, 8> helm{Vec2{-0.32f, -0.42f}, Vec2{0.32f, -0.42f}, Vec2{0.34f, 0.02f}, Vec2{0.22f, 0.24f},
                               Vec2{0, 0.3f},        Vec2{-0.22f, 0.24f}, Vec2{-0.34f, 0.02f}, Vec2{-0.33f, -0.2f}};
      p.polygonOutlined(helm, c, dark, 0.05f);
      p.rect({-0.24f, -0.08f}, {0.24f, 0.0f}, dark);
      p.rect({-0.03f, -0.36f}, {0.03f, -0.08f}, dark);
      std::array<Vec2, 4> plume{Vec2{-0.06f, 0.28f}, Vec2{0.1f, 0.48f}, Vec2{0.4f, 0.46f}, Vec2{0.14f, 0.28f}};
      p.polygon(plume, c);
      break;
    }
    case Icon::Wizard: {
      std::array<Vec2, 5> hat{Vec2{-0.24f, -0.2f}, Vec2{0.26f, -0.2f}, Vec2{0.06f, 0.3f}, Vec2{-0.16f, 0.48f},
                              Vec2{-0.06f, 0.22f}};
      p.polygonOutlined(hat, c, dark, 0.05f);
      p.capsuleOutlined({-0.44f, -0.28f}, {0.44f, -0.28f}, 0.07f, c, dark, 0.04f);
      drawStarShape(p, {0.0f, 0.0f}, 0.1f, 0.045f, 0, dark);
      break;
    }
    case Icon::Door:
      p.rect({-0.4f, -0.46f}, {0.4f, -0.4f}, c);
      p.roundedRectOutlined({-0.28f, -0.42f}, {0.28f, 0.44f}, 0.2f, c, dark, 0.05f);
      p.circle({0.14f, -0.04f}, 0.05f, dark);
      p.line({0, -0.36f}, {0, 0.32f}, 0.03f, shade(c, 0.7f));
      break;
    case Icon::Heart: {
      // The classic heart curve, scaled into the box.
      std::array<Vec2, 40> pts;
      for (std::size_t i = 0; i < pts.size(); ++i) {
        // Dividing by the point count stops one step short of a full turn, so the first point is
        // not repeated. At t 0 the curve is at the notch, y 0.175 after scaling; at pi it reaches
        // the lower tip, y about -0.42. The widest points are 0.43 from the middle.
        float t = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(pts.size());
        float s = std::sin(t);
        pts[i] = Vec2{16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)} *
                     0.027f + Vec2{0, 0.04f};
      }
      p.polygonOutlined(pts, c, dark, 0.05f);
      p.ellipse({-0.17f, 0.17f}, {0.08f, 0.05f}, shade(c, 1.35f));
      break;
    }
    case Icon::Flame: {
      std::array<Vec2, 9> outer{Vec2{0.02f, 0.45f}, Vec2{0.2f, 0.2f},   Vec2{0.34f, -0.06f},
                                Vec2{0.3f, -0.32f}, Vec2{0.0f, -0.46f}, Vec2{-0.3f, -0.32f},
                                Vec2{-0.34f, -0.04f}, Vec2{-0.18f, 0.16f}, Vec2{-0.1f, 0.04f}};
      p.polygonOutlined(outer, c, dark, 0.05f);
      std::array<Vec2, 6> inner{Vec2{0.02f, 0.12f}, Vec2{0.16f, -0.12f}, Vec2{0.12f, -0.32f},
                                Vec2{-0.02f, -0.38f}, Vec2{-0.16f, -0.28f}, Vec2{-0.12f, -0.1f}};
      p.polygon(inner, shade(c, 1.4f));
      break;
    }
    case Icon::Drop: {
      // A round bottom narrowing to a point at the top.
      std::array<Vec2, 26> pts;
      pts[0] = {0, 0.48f};
      for (std::size_t i = 1; i < pts.size(); ++i) {
        // Point 0 is the tip, and the other 25 follow a circle anticlockwise through 290 degrees,
        // from 125 round the bottom to 415, which is 55. The size minus 2 counts the steps between
        // them, so the last point lands exactly at the end. The open 70 degrees at the top are
        // closed by straight sides running up to the tip.
        float deg = 35 + 290 * static_cast<float>(i - 1) / static_cast<float>(pts.size() - 2);
        pts[i] = Vec2{0, -0.12f} + dirDeg(deg + 90) * 0.32f;
      }
      p.polygonOutlined(pts, c, dark, 0.05f);
      p.ellipse({-0.12f, -0.06f}, {0.05f, 0.1f}, shade(c, 1.4f));
      break;
    }
    case Icon::Fireball: {
      // A ball of flame flying up and right, three pointed flames trailing behind it.
      const Vec2 ball{0.16f, 0.16f}, d{0.7071f, 0.7071f}, n{-0.7071f, 0.7071f};
      for (int k = -1; k <= 1; ++k) {
        const float side = static_cast<float>(k);
        const Vec2 root = ball + n * (0.16f * side) - d * 0.05f;
        // The middle flame trails 0.66 behind the ball's centre and the outer two 0.52, spread
        // 0.24 to the sides. They are drawn before the ball, which covers their roots.
        std::array<Vec2, 3> flame{root + n * 0.13f, ball - d * (0.66f - 0.14f * std::fabs(side)) + n * (0.24f * side),
                                  root - n * 0.13f};
        p.polygon(flame, k == 0 ? c : shade(c, 0.78f));
      }
      p.circleOutlined(ball, 0.26f, c, dark, 0.05f);
      p.circle(ball + d * 0.05f, 0.11f, shade(c, 0.75f));
      break;
    }
    case Icon::ManaShield: {
      // A bubble round a small standing figure, with a shine high on the front.
      p.arc({0, 0}, 0.42f, 0, 360, kW, c);
      p.arc({0, 0}, 0.3f, 100, 160, kW * 0.7f, c);
      p.circle({0, 0.1f}, 0.09f, c);
      std::array<Vec2, 3> body{Vec2{0, 0.0f}, Vec2{0.14f, -0.26f}, Vec2{-0.14f, -0.26f}};
      p.polygon(body, c);
      break;
    }
  }
}


}  // namespace

void drawIcon(Painter& p, Icon icon, Vec2 centre, float size, Color c) {
  beginIcon(p, centre, size);
  // The second colour is derived from the first, so recolouring an icon also recolours its outline
  // and details.
  drawIconShape(p, icon, c, shade(c, 0.42f));
  p.pop();
}

void drawLevelEmblem(Painter& p, const BossLook* boss, Vec2 centre, float size) {
  beginIcon(p, centre, size);
  // A null boss, or one with no emblem function, gets a plain grey ring. An emblem is drawn in the
  // same y-up unit box as the icons and has to undo its own pushes, because the pop below closes
  // only this frame.
  if (boss && boss->emblem) boss->emblem(p);
  else p.circleOutlined({0, 0}, 0.4f, Color{120, 120, 130, 255}, Color{50, 50, 60, 255}, 0.06f);
  p.pop();
}

}  // namespace tt::look
