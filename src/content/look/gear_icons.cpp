// The shop's pictures of the pieces: the worn drawings framed for a square, and front views of the chest
// pieces (a cuirass or a robe seen from the side reads as a lump).
#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/effects.hpp"
#include "content/look/gear_parts.hpp"

namespace tt::look {

namespace {

using gear::Style;

constexpr float kOl = 0.035f;  // an outline that stays about two pixels wide at 56 px

// A symmetric outline from its right half (top centre first, bottom centre last).
template <std::size_t N>
std::array<Vec2, 2 * N - 2> mirrored(const std::array<Vec2, N>& half) {
  std::array<Vec2, 2 * N - 2> out{};
  std::size_t k = 0;
  for (Vec2 q : half) out[k++] = q;
  for (std::size_t i = N - 2; i >= 1; --i) out[k++] = Vec2{-half[i].x, half[i].y};
  return out;
}

// The cuirass from the front, with the features the worn one shows from the side.
void cuirassIcon(Painter& p, const Style& s) {
  if (s.band == 0 && s.step >= 1) {  // leather strips
    for (int i = 0; i < 5; ++i) {
      const float x = -0.3f + 0.12f * static_cast<float>(i);
      p.roundedRectOutlined({x, -0.48f}, {x + 0.1f, -0.22f}, 0.03f, s.leather.light, s.leather.line, kOl * 0.7f);
    }
  }
  const bool faulds = (s.band == 1 && s.step == 2) || (s.band >= 2 && s.step >= 1);
  if (faulds) {
    for (int i = 1; i >= 0; --i) {
      const float y = -0.3f - 0.08f * static_cast<float>(i), flare = 0.03f * static_cast<float>(i);
      std::array<Vec2, 4> lame{Vec2{-0.32f, y + 0.04f}, Vec2{0.32f, y + 0.04f}, Vec2{0.35f + flare, y - 0.09f},
                               Vec2{-0.35f - flare, y - 0.09f}};
      drawShape(p, lame, s.metal, kOl * 0.7f);
      if (s.band >= 2) p.line({-0.33f, y - 0.07f}, {0.33f, y - 0.07f}, 0.02f, s.band == 2 ? s.trim.light : s.trim.dark);
    }
  }
  const auto plate = mirrored(std::array<Vec2, 8>{Vec2{0, 0.28f}, Vec2{0.13f, 0.42f}, Vec2{0.36f, 0.4f},
                                                  Vec2{0.45f, 0.24f}, Vec2{0.35f, 0.08f}, Vec2{0.3f, -0.2f},
                                                  Vec2{0.33f, -0.32f}, Vec2{0, -0.36f}});
  drawShape(p, plate, s.metal, kOl, 0.8f);
  auto panel = [&](float half, Color c) {
    p.polygon(std::array<Vec2, 4>{Vec2{-half, 0.27f}, Vec2{half, 0.27f}, Vec2{half * 1.1f, -0.34f},
                                  Vec2{-half * 1.1f, -0.34f}},
              c);
  };
  auto neckline = [&](Color c) {
    p.line({-0.13f, 0.4f}, {0, 0.28f}, 0.035f, c);
    p.line({0.13f, 0.4f}, {0, 0.28f}, 0.035f, c);
  };
  switch (s.band) {
    case 0:
      p.arc({-0.13f, 0.14f}, 0.12f, 200, 340, 0.025f, s.metal.line);
      p.arc({0.13f, 0.14f}, 0.12f, 200, 340, 0.025f, s.metal.line);
      p.line({0, 0.0f}, {0, -0.3f}, 0.02f, s.metal.line);
      p.line({-0.12f, -0.12f}, {0.12f, -0.12f}, 0.02f, s.metal.line);
      p.line({-0.24f, 0.38f}, {-0.2f, 0.2f}, 0.04f, s.leather.dark);
      p.line({0.24f, 0.38f}, {0.2f, 0.2f}, 0.04f, s.leather.dark);
      if (s.step == 2) {  // a sash across the chest
        p.line({-0.3f, 0.36f}, {0.3f, -0.22f}, 0.12f, s.cloth.line);
        p.line({-0.3f, 0.36f}, {0.3f, -0.22f}, 0.09f, s.cloth.light);
        neckline(s.trim.light);
      }
      break;
    case 1:
      if (s.step == 0) {
        for (int r = 0; r < 5; ++r) {
          const float y = 0.24f - 0.11f * static_cast<float>(r);
          std::array<Vec2, 7> row;
          for (int i = 0; i < 7; ++i)
            row[static_cast<std::size_t>(i)] = Vec2{-0.3f + 0.1f * static_cast<float>(i), y - (i % 2 ? 0.05f : 0.0f)};
          p.polyline(row, 0.025f, s.metal.line);
        }
      } else {
        const auto bp = mirrored(std::array<Vec2, 5>{Vec2{0, 0.26f}, Vec2{0.16f, 0.36f}, Vec2{0.34f, 0.3f},
                                                     Vec2{0.3f, -0.02f}, Vec2{0, -0.1f}});
        drawShape(p, bp, s.metal, kOl * 0.8f);
        p.line({0, 0.22f}, {0, -0.06f}, 0.03f, s.metal.light);
        if (s.step == 2) {
          gear::rivets(p, {-0.28f, 0.28f}, {-0.26f, 0.0f}, 3, 0.022f, s.trim.light);
          gear::rivets(p, {0.28f, 0.28f}, {0.26f, 0.0f}, 3, 0.022f, s.trim.light);
        }
      }
      p.polygon(std::array<Vec2, 4>{Vec2{-0.07f, -0.08f}, Vec2{0.07f, -0.08f}, Vec2{0.07f, -0.34f},
                                    Vec2{-0.07f, -0.34f}},
                s.cloth.light);
      break;
    case 2:
    case 3:
      if (s.step == 2) {
        panel(0.17f, s.band == 2 ? s.cloth.light : s.tone({176, 30, 52, 255}).light);
        if (s.band == 2) {
          drawStarShape(p, {0, 0.02f}, 0.13f, 0.055f, 0, s.metal.light);
        } else {
          p.line({0, 0.18f}, {0, -0.2f}, 0.06f, s.metal.light);
          p.line({-0.12f, 0.04f}, {0.12f, 0.04f}, 0.06f, s.metal.light);
        }
      } else {
        panel(0.08f, s.cloth.light);
        p.line({-0.08f, 0.26f}, {-0.09f, -0.34f}, 0.02f, s.trim.light);
        p.line({0.08f, 0.26f}, {0.09f, -0.34f}, 0.02f, s.trim.light);
      }
      neckline(s.trim.light);
      p.line({-0.3f, 0.24f}, {-0.24f, 0.0f}, 0.025f, Color{255, 255, 255, 150});
      if (s.band == 3 && s.step >= 1) {
        p.arc({-0.26f, 0.14f}, 0.08f, 0, 300, 0.02f, s.trim.light);
        p.arc({0.26f, 0.14f}, 0.08f, -120, 180, 0.02f, s.trim.light);
        gear::gemAt(p, {0, 0.3f}, 0.06f, s);
      }
      break;
    default:
      p.line({-0.28f, 0.2f}, {0.0f, -0.04f}, 0.03f, s.glow);
      p.line({0.28f, 0.2f}, {0.0f, -0.04f}, 0.03f, s.glow);
      p.line({0, -0.04f}, {0, -0.3f}, 0.03f, s.glow);
      neckline(s.trim.light);
      if (s.step >= 1) {
        gear::halo(p, {0, 0.1f}, 0.2f, s);
        gear::gemAt(p, {0, 0.1f}, 0.07f, s);
      }
      if (s.step == 2)
        for (float side : {-1.0f, 1.0f}) {
          std::array<Vec2, 3> f{Vec2{0.3f * side, 0.36f}, Vec2{0.42f * side, 0.56f}, Vec2{0.44f * side, 0.3f}};
          p.polygon(f, withAlpha(s.glow, 220));
        }
      break;
  }
  p.roundedRectOutlined({-0.32f, -0.3f}, {0.32f, -0.2f}, 0.03f, s.leather.dark, s.leather.line, kOl * 0.7f);
  p.rect({-0.05f, -0.28f}, {0.05f, -0.22f}, s.trim.light);
}

// The robe from the front, with the features the worn one shows from the side.
void robeIcon(Painter& p, const Style& s) {
  if (s.enchanted()) gear::halo(p, {0, 0}, 0.55f, s, 0.4f + 0.3f * static_cast<float>(s.step));
  const Color accent = s.enchanted() ? s.glow : s.trim.light;
  // Sleeves spread, the robe flaring to its hem.
  const auto robe = mirrored(std::array<Vec2, 9>{Vec2{0, 0.22f}, Vec2{0.12f, 0.42f}, Vec2{0.3f, 0.38f},
                                                 Vec2{0.48f, 0.06f}, Vec2{0.36f, -0.02f}, Vec2{0.24f, 0.16f},
                                                 Vec2{0.26f, -0.2f}, Vec2{0.36f, -0.46f}, Vec2{0, -0.48f}});
  drawShape(p, robe, s.cloth, kOl, 0.8f);
  p.line({0.48f, 0.06f}, {0.36f, -0.02f}, 0.05f, accent);
  p.line({-0.48f, 0.06f}, {-0.36f, -0.02f}, 0.05f, accent);
  if (s.step >= 1) {
    p.polygon(std::array<Vec2, 4>{Vec2{-0.05f, 0.2f}, Vec2{0.05f, 0.2f}, Vec2{0.1f, -0.47f}, Vec2{-0.1f, -0.47f}},
              s.cloth.light);
    p.line({0, 0.2f}, {0, -0.47f}, 0.03f, accent);
  }
  if (s.step == 2)
    for (float side : {-1.0f, 1.0f}) {
      p.line({0.1f * side, 0.38f}, {0.16f * side, -0.4f}, 0.09f, s.band == 0 ? s.leather.light : s.trim.dark);
      p.line({0.1f * side, 0.38f}, {0.16f * side, -0.4f}, 0.03f, accent);
    }
  p.line({-0.35f, -0.44f}, {0.35f, -0.44f}, 0.05f + 0.025f * static_cast<float>(s.step), accent);
  if ((s.band == 1 || s.enchanted()) && s.step >= 1)
    for (float x : {-0.22f, 0.22f}) drawStarShape(p, {x, -0.3f}, 0.06f, 0.025f, 0, accent);
  p.line({-0.25f, -0.04f}, {0.25f, -0.04f}, 0.07f, s.band == 0 ? s.leather.light : s.trim.dark);
  if (s.band == 0) p.line({0.08f, -0.04f}, {0.12f, -0.26f}, 0.03f, s.leather.light);
  p.line({-0.12f, 0.42f}, {0, 0.22f}, 0.04f, accent);
  p.line({0.12f, 0.42f}, {0, 0.22f}, 0.04f, accent);
  if (s.gemmed() || s.step == 2) {
    if (s.band == 0) p.circleOutlined({0, 0.2f}, 0.05f, s.trim.light, s.trim.line, kOl * 0.6f);
    else gear::gemAt(p, {0, 0.2f}, 0.05f + 0.006f * static_cast<float>(s.band), s);
  }
}

// The wizard's shoulder piece from the front: a capelet over both shoulders, clasped at the throat.
void capeletIcon(Painter& p, const Style& s) {
  if (s.step == 2) {  // a high collar standing behind the neck
    const auto collar = mirrored(std::array<Vec2, 5>{Vec2{0, 0.48f}, Vec2{0.2f, 0.5f}, Vec2{0.3f, 0.3f},
                                                     Vec2{0.14f, 0.2f}, Vec2{0, 0.24f}});
    drawShape(p, collar, s.band == 0 ? s.leather : s.band >= 3 ? s.trim : s.cloth, kOl);
    if (s.enchanted()) p.arc({0, 0.26f}, 0.2f, 20, 160, 0.03f, s.glow);
  }
  const Tone& cloth = s.band == 0 ? s.leather : s.cloth;
  const std::array<Vec2, 7> half{Vec2{0, 0.16f},  Vec2{0.13f, 0.3f},  Vec2{0.3f, 0.26f},  Vec2{0.46f, 0.08f},
                                 Vec2{0.48f, -0.14f}, Vec2{0.28f, -0.24f}, Vec2{0, -0.3f}};
  drawShape(p, mirrored(half), cloth, kOl, 0.8f);
  const Color accent = s.enchanted() ? s.glow : s.trim.light;
  std::array<Vec2, 7> hem{Vec2{-0.48f, -0.12f}, Vec2{-0.28f, -0.22f}, Vec2{0, -0.28f}, Vec2{0.28f, -0.22f},
                          Vec2{0.48f, -0.12f}, Vec2{0.48f, -0.12f}, Vec2{0.48f, -0.12f}};
  p.polyline(std::span<const Vec2>(hem.data(), 5), 0.05f + 0.02f * static_cast<float>(s.step), accent);
  p.arc({0, 0.3f}, 0.14f, 200, 340, 0.04f, accent);  // the neckline
  if (s.step >= 1)  // shoulder plates over it
    for (float side : {-1.0f, 1.0f}) {
      p.push();
      p.translate({0.3f * side, 0.06f});
      p.scale({side * 0.62f, 0.62f});
      std::array<Vec2, 6> plate{Vec2{0.3f, -0.04f}, Vec2{0.22f, 0.16f}, Vec2{0.0f, 0.24f},
                                Vec2{-0.24f, 0.16f}, Vec2{-0.3f, -0.04f}, Vec2{0.0f, -0.1f}};
      drawShape(p, plate, s.band <= 1 ? s.metal : s.trim, kOl / 0.62f, 0.7f);
      if (s.enchanted()) p.line({-0.24f, 0.0f}, {0.24f, 0.0f}, 0.05f, s.glow);
      p.pop();
    }
  if (s.band == 1 || (s.enchanted() && s.step >= 1))
    for (float x : {-0.22f, 0.22f}) drawStarShape(p, {x, -0.12f}, 0.05f, 0.02f, 0, accent);
  if (s.band == 0) p.circleOutlined({0, 0.14f}, 0.05f, s.trim.light, s.trim.line, kOl * 0.6f);
  else gear::gemAt(p, {0, 0.14f}, 0.045f + 0.008f * static_cast<float>(s.step), s);
}

// Two of a pair side by side, the far one in shade: draw(style, x offset).
template <class Draw>
void pair(Painter& p, const Style& s, float gap, Draw draw) {
  p.push();
  p.translate({gap * 0.5f, 0});
  draw(gear::inShade(s));
  p.pop();
  p.push();
  p.translate({-gap * 0.5f, 0});
  draw(s);
  p.pop();
}

// The piece laid out for its picture, at its own size: drawGearIcon fits it to the box.
void warriorPiece(Painter& p, int slot, const Style& s) {
  switch (slot) {
    case kSlotHead:
      gear::drawHelm(p, s);
      break;
    case kSlotWeapon:
      p.rotate(45);
      gear::drawSword(p, s, 0);
      break;
    case kSlotOffhand:
      gear::drawShield(p, s);
      break;
    case kSlotArmor:
      cuirassIcon(p, s);
      break;
    case kSlotShoulder: {
      // The pair as worn, sloping off either side of a gorget round the neck.
      const Tone& collar = s.band == 0 ? s.leather : s.metal;
      p.arc({0, 0.3f}, 0.2f, 200, 340, 0.1f, collar.line);
      p.arc({0, 0.3f}, 0.2f, 200, 340, 0.06f, collar.light);
      for (float side : {-1.0f, 1.0f}) {
        p.push();
        p.translate({0.3f * side, 0.04f});
        p.scale({side, 1});
        p.rotate(-14);
        gear::drawPauldron(p, s, -62);
        p.pop();
      }
      break;
    }
    case kSlotBoots:
      pair(p, s, 0.3f, [&](const Style& st) {
        LimbPose leg = solveLimb({-0.1f, 0.46f}, 0.0f, 0.62f, -90, 0);
        gear::drawGreave(p, st, leg, leg.end + Vec2{0.28f, 0.0f}, false);
      });
      break;
    default:
      // A pair side by side, slanting the same way, the cuffs flaring towards the hands.
      pair(p, s, 0.42f, [&](const Style& st) {
        LimbPose arm = solveLimb({-0.2f, 0.46f}, 0.0f, 0.95f, -66, 0);
        gear::drawVambrace(p, st, arm, false);
      });
      break;
  }
}

void wizardPiece(Painter& p, int slot, const Style& s) {
  switch (slot) {
    case kSlotHead:
      gear::drawHat(p, s, 0);
      break;
    case kSlotWeapon:
      gear::drawRod(p, s, {0, 0}, 45, Color{110, 214, 255, 255}, 0, 0);
      break;
    case kSlotOffhand:
      // A short stave, so that its head reads large.
      gear::drawStaff(p, s, {0, 0}, 60, 0.3f, 0, false, 0.42f);
      break;
    case kSlotArmor:
      robeIcon(p, s);
      break;
    case kSlotShoulder:
      capeletIcon(p, s);
      break;
    case kSlotBoots:
      pair(p, s, 0.4f, [&](const Style& st) {
        LimbPose leg = solveLimb({-0.12f, 0.44f}, 0.0f, 0.6f, -90, 0);
        gear::drawWizardBoot(p, st, leg, leg.end + Vec2{0.26f, 0.0f});
      });
      break;
    default:
      // On a pair of forearms, so a band at the wrist reads as a bracer.
      pair(p, s, 0.46f, [&](const Style& st) {
        LimbPose arm = solveLimb({-0.22f, 0.5f}, 0.0f, 1.0f, -66, 0);
        drawBone(p, lerp(arm.joint, arm.end, 0.2f), arm.end, 0.15f, st.cloth, gear::kLine);
        gear::drawCuff(p, st, arm);
        drawBall(p, arm.end + dirDeg(-66) * 0.04f, 0.11f, st.tone({236, 192, 156, 255}), gear::kLine);
      });
      break;
  }
}

void drawPiece(Painter& p, GearHero hero, int slot, const Style& s) {
  if (hero == GearHero::Warrior) warriorPiece(p, slot, s);
  else wizardPiece(p, slot, s);
}

// Keeps only the extent of what is drawn.
class ExtentCanvas final : public Canvas {
 public:
  int width() const override { return 1024; }
  int height() const override { return 1024; }
  void clear(Color) override {}
  void triangles(const Vec2* pts, const Color* colors, std::size_t n) override {
    for (std::size_t i = 0; i < n; ++i) {
      if (colors[i].a == 0) continue;  // the outer rim of a soft edge
      lo.x = std::min(lo.x, pts[i].x), lo.y = std::min(lo.y, pts[i].y);
      hi.x = std::max(hi.x, pts[i].x), hi.y = std::max(hi.y, pts[i].y);
    }
  }
  void text(std::string_view, Vec2, float, Color, TextAlign, bool) override {}
  Vec2 measureText(std::string_view, float px, bool) override { return {0, px}; }
  void clip(float, float, float, float) override {}
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
};

// How a piece sits in its box: its own extent, measured once, scaled to fill the box with a margin.
struct Fit {
  float scale = 0;
  Vec2 centre{};
};

Fit fitOf(GearHero hero, int slot, int tier) {
  static std::array<std::array<Fit, kGearTiers>, 2 * kGearSlots> fits{};
  Fit& f = fits[static_cast<std::size_t>(static_cast<int>(hero) * kGearSlots + slot)][static_cast<std::size_t>(tier - 1)];
  if (f.scale > 0) return f;
  constexpr float kMeasurePx = 100;  // about the size it is shown at, so round shapes are cut as they will be
  ExtentCanvas c;
  Painter p(c, Affine2{kMeasurePx, 0, 0, kMeasurePx, 0, 0});
  drawPiece(p, hero, slot, gear::styleOf(hero, tier, 0, 0));
  const Vec2 size = (c.hi - c.lo) * (1 / kMeasurePx);
  f.centre = (c.lo + c.hi) * (0.5f / kMeasurePx);
  f.scale = 0.9f / std::max({size.x, size.y, 0.1f});
  return f;
}

}  // namespace

void drawGearIcon(Painter& p, GearHero hero, int slot, int tier) {
  if (slot < 0 || slot >= kGearSlots || tier < 1 || tier > kGearTiers) return;
  const Style s = gear::styleOf(hero, tier, 0, 0);
  const Fit f = fitOf(hero, slot, tier);
  // The enchanted pieces shine on the panel: a true disc, as a picture can be shown large.
  if (s.enchanted()) p.circle({0, 0}, 0.47f, withAlpha(s.glow, 40));
  p.push();
  p.scale({f.scale, f.scale});
  p.translate(-f.centre);
  drawPiece(p, hero, slot, s);
  p.pop();
}

}  // namespace tt::look
