// The equipment's look: every piece draws its own picture inside its box, cheaply, unlike its neighbours;
// worn pieces change the hero with the tier and follow him through his poses and his facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "content/look/gear.hpp"
#include "content/look/look.hpp"
#include "look_shots.hpp"
#include "platform/sdl/render_to_png.hpp"

namespace tt {
namespace {

using look::GearHero;
using look::kGearSlots;
using look::kGearTiers;
using look::WornGear;
using namespace looktest;

constexpr std::array<GearHero, 2> kGearHeroes{GearHero::Warrior, GearHero::Wizard};
const char* nameOf(GearHero h) { return h == GearHero::Warrior ? "warrior" : "wizard"; }

// Every slot at the same tier.
WornGear allAt(int tier) {
  WornGear g;
  g.tier.fill(static_cast<std::uint8_t>(tier));
  return g;
}

// A coarse picture of a drawing: each cell of a grid over a box takes the colour of the triangles that
// cover its centre, painted in order over a black ground. Enough to tell whether two pictures read alike.
struct Raster {
  int w = 0, h = 0;
  std::vector<Color> px;
  int inked() const {
    int n = 0;
    for (const Color& c : px) n += c.r + c.g + c.b > 30;
    return n;
  }
};

Raster rasterize(const Shot& s, Vec2 lo, Vec2 hi, int w) {
  Raster r;
  r.w = w;
  const float cell = (hi.x - lo.x) / static_cast<float>(w);
  r.h = static_cast<int>((hi.y - lo.y) / cell);
  r.px.assign(static_cast<std::size_t>(r.w * r.h), Color{0, 0, 0, 255});
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (std::size_t i = 0; i + 2 < s.pts.size(); i += 3) {
    const Vec2 a = s.pts[i], b = s.pts[i + 1], c = s.pts[i + 2];
    const float alpha = (s.colors[i].a + s.colors[i + 1].a + s.colors[i + 2].a) / (3.0f * 255.0f);
    if (alpha < 0.02f) continue;
    const Color col = s.colors[i];
    const int x0 = std::max(0, static_cast<int>((std::min({a.x, b.x, c.x}) - lo.x) / cell));
    const int x1 = std::min(r.w - 1, static_cast<int>((std::max({a.x, b.x, c.x}) - lo.x) / cell));
    const int y0 = std::max(0, static_cast<int>((std::min({a.y, b.y, c.y}) - lo.y) / cell));
    const int y1 = std::min(r.h - 1, static_cast<int>((std::max({a.y, b.y, c.y}) - lo.y) / cell));
    const float area = cross(a, b, c);
    if (std::fabs(area) < 1e-9f) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vec2 q{lo.x + (static_cast<float>(x) + 0.5f) * cell, lo.y + (static_cast<float>(y) + 0.5f) * cell};
        const float u = cross(b, c, q) / area, v = cross(c, a, q) / area, t = cross(a, b, q) / area;
        if (u < 0 || v < 0 || t < 0) continue;
        Color& d = r.px[static_cast<std::size_t>(y * r.w + x)];
        d = mix(d, Color{col.r, col.g, col.b, 255}, alpha);
      }
  }
  return r;
}

// The share of the inked cells of either picture whose colour differs plainly.
double difference(const Raster& a, const Raster& b) {
  int differ = 0, inked = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i) {
    const Color &p = a.px[i], &q = b.px[i];
    const bool ink = p.r + p.g + p.b > 30 || q.r + q.g + q.b > 30;
    if (!ink) continue;
    ++inked;
    differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90;
  }
  return inked ? static_cast<double>(differ) / inked : 0;
}

// Icons as the shop draws them: a box of 96 pixels, y down.
constexpr float kIconPx = 96;
const Vec2 kIconCentre{300, 300};

Shot shootIcon(GearHero hero, int slot, int tier) {
  return shootUi([&](Painter& p) {
    p.translate(kIconCentre);
    p.scale({kIconPx, -kIconPx});
    look::drawGearIcon(p, hero, slot, tier);
  });
}

Raster iconRaster(GearHero hero, int slot, int tier) {
  const Vec2 half{kIconPx * 0.5f, kIconPx * 0.5f};
  return rasterize(shootIcon(hero, slot, tier), kIconCentre - half, kIconCentre + half, 48);
}

TEST(GearIcons, EveryPieceFillsItsBoxAndNoMoreWithinItsBudget) {
  for (GearHero hero : kGearHeroes)
    for (int slot = 0; slot < kGearSlots; ++slot)
      for (int tier = 1; tier <= kGearTiers; ++tier) {
        SCOPED_TRACE(std::string(nameOf(hero)) + " slot " + std::to_string(slot) + " tier " + std::to_string(tier));
        const Shot s = shootIcon(hero, slot, tier);
        ASSERT_GT(s.tris, 20);
        EXPECT_LT(s.tris, 1400) << "a shop list draws fifteen of these at once";
        const float edge = kIconPx * 0.5f + 1.5f;  // the soft edge may spill a pixel
        EXPECT_GT(s.minX, kIconCentre.x - edge);
        EXPECT_LT(s.maxX, kIconCentre.x + edge);
        EXPECT_GT(s.minY, kIconCentre.y - edge);
        EXPECT_LT(s.maxY, kIconCentre.y + edge);
        EXPECT_GT(std::max(s.width(), s.height()), kIconPx * 0.7f) << "the piece fills its frame";
        EXPECT_GT(iconRaster(hero, slot, tier).inked(), 48 * 48 / 6) << "not a thin sliver on the panel";
      }
}

TEST(GearIcons, EachTierReadsUnlikeTheTiersBesideIt) {
  for (GearHero hero : kGearHeroes)
    for (int slot = 0; slot < kGearSlots; ++slot) {
      std::vector<Raster> tiers;
      for (int tier = 1; tier <= kGearTiers; ++tier) tiers.push_back(iconRaster(hero, slot, tier));
      for (int t = 1; t < kGearTiers; ++t) {
        SCOPED_TRACE(std::string(nameOf(hero)) + " slot " + std::to_string(slot) + " tiers " + std::to_string(t) +
                     " and " + std::to_string(t + 1));
        const double d = difference(tiers[static_cast<std::size_t>(t - 1)], tiers[static_cast<std::size_t>(t)]);
        // Inside a band the detail changes, across a band the material and the shape: either way a
        // good part of the picture.
        EXPECT_GT(d, 0.05);
      }
    }
}

TEST(GearIcons, ASlotOrTierOutOfRangeDrawsNothing) {
  for (GearHero hero : kGearHeroes)
    for (auto [slot, tier] : {std::pair{-1, 1}, {kGearSlots, 1}, {0, 0}, {1, kGearTiers + 1}, {3, -2}, {2, 255}})
      EXPECT_EQ(shootIcon(hero, slot, tier).tris, 0) << nameOf(hero) << " " << slot << " " << tier;
}

// ---------------------------------------------------------------- worn

Shot shootHero(const Hero& h, const PoseCase& pc, const WornGear& gear, float flash = 0) {
  AnimState a;
  look::PoseInput in;
  in.gear = gear;
  pc.set(a, in);
  if (flash > 0) in.hitFlash = flash;
  return shootWorld([&](Painter& p) { h.fn(p, a, in); });
}

Raster heroRaster(const Shot& s) { return rasterize(s, {-2.5f, -0.5f}, {3.5f, 5.0f}, 120); }

// Where two pictures differ: the centre of the cells that changed, and how many.
struct Change {
  int cells = 0;
  Vec2 centre{};
};
Change changed(const Raster& a, const Raster& b, Vec2 lo, float cell) {
  Change c;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const Color &p = a.px[static_cast<std::size_t>(y * a.w + x)], &q = b.px[static_cast<std::size_t>(y * a.w + x)];
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 90) continue;
      ++c.cells;
      c.centre += lo + Vec2{(static_cast<float>(x) + 0.5f) * cell, (static_cast<float>(y) + 0.5f) * cell};
    }
  if (c.cells) c.centre = c.centre * (1.0f / static_cast<float>(c.cells));
  return c;
}

TEST(GearWorn, EachPieceShowsOnTheHeroWhereItIsWorn) {
  struct Where {
    int slot;
    float low, high;  // the height band the change centres in
  };
  // Head, weapon, off hand, chest, shoulders, feet, forearms; the heroes stand about 3.2 units tall.
  const Where kWhere[] = {{0, 2.5f, 4.2f}, {1, 1.8f, 4.0f}, {2, 0.6f, 3.6f}, {3, 0.5f, 2.6f},
                          {4, 1.7f, 2.9f}, {5, 0.0f, 0.9f}, {6, 1.0f, 2.5f}};
  const PoseCase idle = heroPoses().front();
  for (const Hero& h : kHeroes)
    for (const Where& w : kWhere)
      for (int tier : {1, 8, 15}) {
        SCOPED_TRACE(std::string(h.name) + " slot " + std::to_string(w.slot) + " tier " + std::to_string(tier));
        WornGear without = look::starterGear(), with = look::starterGear();
        without.tier[static_cast<std::size_t>(w.slot)] = 0;
        with.tier[static_cast<std::size_t>(w.slot)] = static_cast<std::uint8_t>(tier);
        const Change c = changed(heroRaster(shootHero(h, idle, without)), heroRaster(shootHero(h, idle, with)),
                                 {-2.5f, -0.5f}, 6.0f / 120);
        EXPECT_GT(c.cells, 12) << "the piece shows";
        EXPECT_GT(c.centre.y, w.low);
        EXPECT_LT(c.centre.y, w.high);
      }
}

TEST(GearWorn, ABetterWeaponShowsInTheHandThroughEveryPose) {
  for (const Hero& h : kHeroes)
    for (const PoseCase& pc : heroPoses()) {
      SCOPED_TRACE(std::string(h.name) + " " + pc.name);
      std::vector<Raster> tiers;
      for (int tier : {1, 8, 15}) {
        WornGear g = look::starterGear();
        g.tier[look::kSlotWeapon] = g.tier[look::kSlotOffhand] = static_cast<std::uint8_t>(tier);
        tiers.push_back(heroRaster(shootHero(h, pc, g)));
      }
      const bool bare = std::string(pc.name) == "bare";  // weapon and shield put away
      for (std::size_t i = 0; i + 1 < tiers.size(); ++i) {
        if (bare) EXPECT_EQ(difference(tiers[i], tiers[i + 1]), 0);
        else EXPECT_GT(difference(tiers[i], tiers[i + 1]), 0.03);
      }
    }
}

TEST(GearWorn, NoPieceInAWeaponSlotIsNoWeaponInTheHand) {
  const PoseCase idle = heroPoses().front();
  for (const Hero& h : kHeroes)
    for (int slot : {look::kSlotWeapon, look::kSlotOffhand}) {
      SCOPED_TRACE(std::string(h.name) + " slot " + std::to_string(slot));
      WornGear none = allAt(9);
      none.tier[static_cast<std::size_t>(slot)] = 0;
      const PoseCase putAway{"put away", [slot](AnimState& a, look::PoseInput& in) {
                               a.setBool("Idle", true);
                               (slot == look::kSlotWeapon ? in.hasWeapon : in.hasShield) = false;
                             }};
      EXPECT_EQ(shootHero(h, idle, none).hash, shootHero(h, putAway, allAt(9)).hash);
      WornGear outOfRange = none;
      outOfRange.tier[static_cast<std::size_t>(slot)] = kGearTiers + 1;
      EXPECT_EQ(shootHero(h, idle, outOfRange).hash, shootHero(h, idle, none).hash);
    }
}

TEST(GearWorn, TopGearFollowsTheFacingMirrorFlashesAndStaysCheap) {
  for (const Hero& h : kHeroes)
    for (const PoseCase& pc : heroPoses()) {
      SCOPED_TRACE(std::string(h.name) + " " + pc.name);
      const Shot top = shootHero(h, pc, allAt(kGearTiers));
      const Shot start = shootHero(h, pc, look::starterGear());
      EXPECT_LT(top.tris, 6000) << "the painter's work for a hero in top gear";
      EXPECT_LT(top.tris, start.tris * 2.4) << "top gear against the starter's " << start.tris;
      // Facing left is the same drawing under a mirror.
      AnimState a;
      look::PoseInput in;
      in.gear = allAt(kGearTiers);
      pc.set(a, in);
      Shot mirrored = shootWorld([&](Painter& p) {
        p.scale({-1, 1});
        h.fn(p, a, in);
      });
      EXPECT_EQ(mirrored.tris, top.tris);
      for (Vec2& q : mirrored.pts) q.x = -q.x;  // turned back to face right
      EXPECT_LT(difference(heroRaster(mirrored), heroRaster(top)), 0.01);
      // Every piece takes the hit flash: the same shapes, lighter.
      const Shot flash = shootHero(h, pc, allAt(kGearTiers), 1);
      EXPECT_EQ(flash.tris, top.tris);
      EXPECT_GT(flash.brightness, top.brightness + 60);
    }
}

// ---------------------------------------------------------------- contact sheets, for looking at by eye

// The poses a piece must follow, a dozen of them: enough for one readable sheet.
std::vector<PoseCase> mainPoses() {
  std::vector<PoseCase> out;
  for (const PoseCase& pc : heroPoses())
    for (const char* n : {"idle", "run", "jump", "sneak", "swing 1.0", "swing 1.4", "skill 1.4", "spin 0.9",
                          "shield -1", "stagger", "stun", "dead"})
      if (std::string(pc.name) == n) out.push_back(pc);
  return out;
}

std::string sheetDir() {
  const char* d = std::getenv("TT_SHEET_DIR");
  return d && *d ? d : "/tmp/look";
}

// Icons at their size in the shop, each in a frame on the dark panel: slot rows by tier columns.
void iconSheet(GearHero hero, const std::string& path, float iconPx, int firstTier, int lastTier) {
  const float cell = iconPx * 1.3f;
  const int cols = lastTier - firstTier + 1;
  std::string error;
  EXPECT_TRUE(sdl::renderToPng(
      static_cast<int>(cell * static_cast<float>(cols)), static_cast<int>(cell * kGearSlots),
      [&](Canvas& c) {
        Painter p(c);
        p.rect({0, 0}, {cell * static_cast<float>(cols), cell * kGearSlots}, Color{14, 18, 30, 255});
        for (int slot = 0; slot < kGearSlots; ++slot)
          for (int tier = firstTier; tier <= lastTier; ++tier) {
            const Vec2 at{(static_cast<float>(tier - firstTier) + 0.5f) * cell, (static_cast<float>(slot) + 0.5f) * cell};
            const Vec2 half{iconPx * 0.56f, iconPx * 0.56f};
            p.roundedRectOutlined(at - half, at + half, iconPx * 0.14f, Color{30, 40, 64, 255}, Color{90, 110, 150, 255}, 2);
            p.push();
            p.translate(at);
            p.scale({iconPx, -iconPx});
            look::drawGearIcon(p, hero, slot, tier);
            p.pop();
          }
      },
      path, error))
      << error;
}

// The hero idle in every tier, left to right, and the three gear levels through the main poses.
TEST(LookGearSheet, DISABLED_RenderSheets) {
  const std::string dir = sheetDir();
  for (GearHero hero : kGearHeroes) {
    const std::string name = nameOf(hero);
    iconSheet(hero, dir + "/gear_icons_" + name + ".png", 64, 1, kGearTiers);
    iconSheet(hero, dir + "/gear_icons_" + name + "_a.png", 128, 1, 8);
    iconSheet(hero, dir + "/gear_icons_" + name + "_b.png", 128, 8, 15);
    const DrawFn fn = hero == GearHero::Warrior ? look::drawWarrior : look::drawWizard;
    for (int level : {1, 8, 15})
      poseSheet(dir + "/gear_" + name + "_" + std::to_string(level) + ".png", fn, mainPoses(), 70, 330,
                [level](look::PoseInput& in) { in.gear = allAt(level); }, 4);
    std::vector<PoseCase> lineup;
    static std::vector<std::string> names;
    names.clear();
    for (int t = 0; t <= kGearTiers; ++t) names.push_back(t == 0 ? "start" : "tier " + std::to_string(t));
    for (int t = 0; t <= kGearTiers; ++t)
      lineup.push_back({names[static_cast<std::size_t>(t)].c_str(), [t](AnimState& a, look::PoseInput& in) {
                          a.setBool("Idle", true);
                          in.gear = t == 0 ? look::starterGear() : allAt(t);
                        }});
    poseSheet(dir + "/gear_" + name + "_lineup.png", fn, lineup, 55, 260);
    // Close up, as on a large phone in the shop.
    poseSheet(dir + "/gear_" + name + "_closeup.png", fn, lineup, 75, 330, {}, 4);
    if (const char* only = std::getenv("TT_SHEET_TIER")) {  // one tier through every pose
      const int t = std::atoi(only);
      poseSheet(dir + "/gear_" + name + "_tier.png", fn, heroPoses(), 55, 260, [t](look::PoseInput& in) { in.gear = allAt(t); });
    }
  }
}

}  // namespace
}  // namespace tt

