#include "content/bosses/god_titles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/god_rig.hpp"
#include "content/look/look.hpp"
#include "content/ui_kit.hpp"
#include "content/views.hpp"
#include "enemies/god_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/canvas.hpp"
#include "platform/ui/image.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

void GodTitles::reflect(TypeBuilder<GodTitles>& b) {
  b.field("cam", &GodTitles::cam).privateField("time", &GodTitles::time_);
}
TT_REGISTER(GodTitles)

void GodTitles::update() {
  const auto* a = gameObject().getComponent<Animator>();
  if (a && a->getBool("go")) time_ += engine().time().deltaTime();
  else time_ = 0;
}

namespace {

constexpr Color kNight{8, 10, 30, 255};
constexpr Color kGold{240, 196, 70, 255};
constexpr Color kPale{236, 232, 250, 255};

// 0 before `from`, rising to 1 over `in`, held, and falling back to 0 over `out` before `to`.
float window(float t, float from, float to, float in = 0.5f, float out = 0.5f) {
  if (t <= from || t >= to) return 0;
  return std::clamp(std::min((t - from) / in, (to - t) / out), 0.0f, 1.0f);
}

Color faded(Color c, float k) { return withAlpha(c, static_cast<unsigned char>(static_cast<float>(c.a) * k)); }

// Keeps only the extent of what is drawn.
class ExtentCanvas final : public Canvas {
 public:
  int width() const override { return 1024; }
  int height() const override { return 1024; }
  void clear(Color) override {}
  void triangles(const Vec2* pts, const Color* colors, std::size_t n) override {
    for (std::size_t i = 0; i < n; ++i) {
      if (colors[i].a == 0) continue;
      lo.x = std::min(lo.x, pts[i].x), lo.y = std::min(lo.y, pts[i].y);
      hi.x = std::max(hi.x, pts[i].x), hi.y = std::max(hi.y, pts[i].y);
    }
  }
  void text(std::string_view, Vec2, float, Color, TextAlign, bool) override {}
  Vec2 measureText(std::string_view, float px, bool) override { return {0, px}; }
  void clip(float, float, float, float) override {}
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
};

const AnimState& idlePose() {
  static const AnimState idle = [] {
    AnimState a;
    a.setBool("Idle", true);
    return a;
  }();
  return idle;
}

// A boss's figure in its fighting stance, measured once: how it fits a box (its extent in world units).
struct Fit {
  Vec2 lo, hi;
  bool measured = false;
};

const Fit& fitOf(int level, const look::BossLook& l) {
  static std::array<Fit, 11> fits{};
  Fit& f = fits[static_cast<std::size_t>(std::clamp(level, 0, 10))];
  if (!f.measured) {
    ExtentCanvas c;
    Painter p(c);
    l.draw(p, idlePose(), {});
    f.lo = c.lo;
    f.hi = c.hi;
    if (f.hi.x < f.lo.x) f.lo = {-1, 0}, f.hi = {1, 2};
    f.measured = true;
  }
  return f;
}

// Draws a figure drawer into a box of the screen (y down): its feet on the box's bottom, as large as fits.
template <class Draw>
void inBox(Painter& p, Vec2 bottomCentre, Vec2 box, Vec2 lo, Vec2 hi, Draw draw) {
  const Vec2 size = hi - lo;
  const float k = std::min(box.x / std::max(0.1f, size.x), box.y / std::max(0.1f, size.y));
  p.push();
  p.translate(bottomCentre);
  p.scale({k, -k});  // world units (y up) into the screen (y down)
  p.translate({-(lo.x + hi.x) * 0.5f, -lo.y});
  draw();
  p.pop();
}

// A soft glow of light: rings fading outward.
void glowDisc(Painter& p, Vec2 c, float r, float alpha) {
  constexpr int kRings = 12;
  for (int i = kRings; i >= 1; --i) {
    const float k = static_cast<float>(i) / kRings;
    p.circle(c, r * k, faded(Color{255, 176, 56, 9}, alpha));
  }
}

// A name under its figure, in the font size that keeps it within its cell.
void caption(Painter& p, std::string_view text, Vec2 at, float px, float width, Color c, bool bold = false) {
  const float w = p.measureText(text, px, bold).x;
  if (w > width) px *= width / w;
  p.text(text, at, px, c, TextAlign::Center, bold);
}

// What comes in under a flash of light: the flash fading as the figure takes its place.
void flashIn(Painter& p, Vec2 at, float r, float in) {
  if (in >= 1) return;
  const float k = 1 - in;
  p.circle(at, r * (0.5f + 0.7f * in), faded(Color{255, 244, 210, 230}, k));
  p.circle(at, r * (0.8f + 0.6f * in), faded(Color{255, 220, 140, 120}, k));
}

void starField(Painter& p, Vec2 c, float w, float h, float t, float alpha) {
  for (int i = 0; i < 70; ++i) {
    const float fx = std::fmod(static_cast<float>(i) * 0.6180339f, 1.0f);
    const float fy = std::fmod(static_cast<float>(i) * 0.3819660f + 0.13f * static_cast<float>(i % 3), 1.0f);
    const float twinkle = 0.55f + 0.45f * std::sin(t * 2.3f + static_cast<float>(i) * 1.7f);
    const float r = 1.0f + static_cast<float>(i % 4) * 0.6f;
    p.circle({c.x - w * 0.5f + fx * w, c.y - h * 0.5f + fy * h}, r, faded(kPale, alpha * twinkle * 0.8f));
  }
}

}  // namespace

void GodTitles::draw(Painter& p, Vec2 c, float h) const {
  const float t = time_;
  const float w = 2 * c.x;  // the panel fills the screen from its left edge
  const bool ru = isRussian(engine().app());
  const float clock = static_cast<float>(engine().time().time());
  // The night comes over the fight, and goes to black at the end.
  const float night = std::clamp(t / 0.8f, 0.0f, 1.0f);
  p.rect({0, c.y - h * 0.5f}, {w, c.y + h * 0.5f}, faded(kNight, night));
  p.gradientRect({0, c.y + h * 0.05f}, {w, c.y + h * 0.5f}, faded(Color{8, 10, 30, 0}, night),
                 faded(Color{70, 50, 40, 255}, night * 0.6f));
  starField(p, c, w, h, t, night);
  const float top = c.y - h * 0.5f;

  // The name of the game, then small over the rest.
  const float name = window(t, 0.5f, 3.4f, 0.6f, 0.5f);
  if (name > 0) {
    glowDisc(p, {c.x, top + h * 0.4f}, h * 0.36f, name);
    caption(p, ru ? "Десять испытаний" : "Ten Trials", {c.x, top + h * 0.30f}, h * 0.12f, w * 0.92f,
            faded(kGold, name), true);
    p.text(ru ? "Все испытания пройдены" : "Every trial is won", {c.x, top + h * 0.50f}, h * 0.05f,
           faded(kPale, name), TextAlign::Center);
  }

  // The ten bosses beaten, in two rows of five, each coming in its turn with its name.
  const float rows = window(t, 3.0f, 7.2f, 0.4f, 0.5f);
  if (rows > 0) {
    p.text(ru ? "Побеждены" : "Defeated", {c.x, top + h * 0.05f}, h * 0.055f, faded(kGold, rows),
           TextAlign::Center, true);
    const float cellW = std::min(w * 0.9f / 5.0f, h * 0.36f), cellH = h * 0.27f;
    for (int level = 1; level <= 10; ++level) {
      const look::BossLook* l = bossLook(level);
      if (!l || !l->draw) continue;
      const int col = (level - 1) % 5, row = (level - 1) / 5;
      const float in = std::clamp((t - 3.0f - 0.22f * static_cast<float>(level - 1)) / 0.4f, 0.0f, 1.0f) * rows;
      if (in <= 0) continue;
      const float x = c.x + (static_cast<float>(col) - 2.0f) * cellW;
      const float feet = top + h * (0.44f + 0.43f * static_cast<float>(row)) - (1 - in) * h * 0.03f;
      const Fit& f = fitOf(level, *l);
      p.ellipse({x, feet}, {cellW * 0.36f, h * 0.012f}, faded(Color{0, 0, 0, 120}, in));
      look::PoseInput pose;
      pose.time = clock + static_cast<float>(level) * 0.7f;
      const float grow = 0.75f + 0.25f * in;
      inBox(p, {x, feet}, Vec2{cellW * 0.82f, cellH} * grow, f.lo, f.hi, [&] { l->draw(p, idlePose(), pose); });
      flashIn(p, {x, feet - cellH * 0.45f}, cellH * 0.4f, in);
      if (const BossDefinition* def = bossDefinition(level))
        caption(p, ru ? def->nameRu : def->nameEn, {x, feet + h * 0.015f}, h * 0.04f, cellW * 0.94f, faded(kPale, in));
    }
  }

  // The two heroes, as they are dressed; the thank-you under them.
  const float end = window(t, 7.0f, kLength, 0.6f, 0.6f);
  if (end > 0) {
    const auto* heroes = hubGet<ChoesnHero>(cam);
    const float feet = top + h * 0.66f;
    glowDisc(p, {c.x, feet - h * 0.2f}, h * 0.42f, end);
    p.text(ru ? "Десять испытаний" : "Ten Trials", {c.x, top + h * 0.06f}, h * 0.07f, faded(kGold, end),
           TextAlign::Center, true);
    for (int k = 0; k < 2; ++k) {
      const bool warrior = k == 0;
      const GameObject* hero = heroes ? (warrior ? heroes->warrior : heroes->wizard).get() : nullptr;
      look::PoseInput pose;
      pose.time = clock;
      if (const auto* view = hero ? hero->getComponent<CharacterView>() : nullptr) pose.gear = view->wornGear();
      const float x = c.x + (warrior ? -1.0f : 1.0f) * h * 0.26f;
      p.ellipse({x, feet}, {h * 0.1f, h * 0.014f}, faded(Color{0, 0, 0, 120}, end));
      p.push();
      p.translate({x, feet});
      const float k2 = h * 0.4f / 3.6f;
      // Both turned to the middle, where the god fell.
      p.scale({warrior ? k2 : -k2, -k2});
      if (warrior) look::drawWarrior(p, idlePose(), pose);
      else look::drawWizard(p, idlePose(), pose);
      p.pop();
      flashIn(p, {x, feet - h * 0.2f}, h * 0.2f, end);
      p.text(warrior ? (ru ? "Воин" : "Warrior") : (ru ? "Маг" : "Wizard"), {x, feet + h * 0.02f}, h * 0.045f,
             faded(kPale, end), TextAlign::Center, true);
    }
    caption(p, ru ? "Спасибо за игру!" : "Thank you for playing!", {c.x, top + h * 0.80f}, h * 0.075f, w * 0.92f,
            faded(kGold, end), true);
  }
  // The last moment goes to black, as the way back to the menu begins.
  const float black = std::clamp((t - (kLength - 0.4f)) / 0.4f, 0.0f, 1.0f);
  if (black > 0) p.rect({0, top}, {w, top + h}, faded(Color{0, 0, 0, 255}, black));
}

GameObject& buildGodTitles(Scene& s, GameObject& canvas, GodController& god) {
  GameObject& o = kit::stretched(s, &canvas, "Titles");
  auto& img = o.addComponent<Image>();
  img.color = Color{0, 0, 0, 0};  // the titles draw their own night over the fight
  img.picture = "titles";
  auto& titles = o.addComponent<GodTitles>();
  titles.cam = god.cam;
  Ref<GodTitles> ref(&titles);
  img.icon = [ref](Painter& p, Vec2 c, float) {
    if (ref) ref->draw(p, c, 2 * c.y);
  };
  auto& anim = o.addComponent<Animator>();
  anim.addBool("go");
  o.setActive(false);
  god.Titles = &img;
  return o;
}

}  // namespace tt
