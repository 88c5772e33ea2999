/*
 * Draws the hero skills with painter calls: their effects in a fight, the state rings on the
 * fight's skill buttons, the level pips of a shop entry and the skill pictures. The effect and
 * button views gather state in update() and only read it when drawing, so what is drawn is as old
 * as the last update. The button rings and the pips reach the screen through a drawer that start()
 * hangs on an Image; each drawer holds a Ref to its view and tests it before use. The pictures
 * keep no state and are built in a unit box that is scaled to the size asked for.
 */
#include "content/skill_views.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/look/effects.hpp"
#include "content/look/icons.hpp"
#include "content/look/skeleton.hpp"
#include "content/look/skill_effects.hpp"
#include "platform/anim/animator.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/app/app_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "progress/fight_hero.hpp"
#include "skills/skill_button.hpp"
#include "skills/skill_levels.hpp"
#include "skills/skill_shop.hpp"
#include "world/lava_enter.hpp"

namespace tt {

void SkillEffectView::reflect(TypeBuilder<SkillEffectView>& b) {
  // The time since hiding began, hiddenFor_, is not reflected; onEnable sets it afresh.
  b.field("kind", &SkillEffectView::kind)
      .field("size", &SkillEffectView::size)
      .field("life", &SkillEffectView::life)
      .privateField("age", &SkillEffectView::age_);
}
TT_REGISTER(SkillEffectView)

void SkillEffectView::onEnable() {
  // Reset here rather than once at the start, so an effect that is switched off and on again plays
  // from its beginning. In hiddenFor_, -1 stands for "not hiding yet" and 0 or more is seconds
  // since hiding began.
  age_ = 0;
  hiddenFor_ = -1;
}

// Advances the effect's clock. Ground fire also watches the animator's "Hide" flag: the first
// frame it is seen starts hiddenFor_ at 0, and from then on the count runs by itself, even if the
// flag drops, until the next onEnable.
void SkillEffectView::update() {
  const float dt = engine().time().deltaTime();
  age_ += dt;
  if (kind == Kind::GroundFire) {
    auto* a = gameObject().getComponent<Animator>();
    if (hiddenFor_ >= 0) hiddenFor_ += dt;
    else if (a && a->getBool("Hide")) hiddenFor_ = 0;
  }
}

// Picks the drawing by kind. Size is read per kind: the round shapes take size.x as their radius
// argument, the wide ones take both width and height, and a few take no size at all.
void SkillEffectView::draw(Painter& p) {
  using namespace look;
  const float t = age_;
  const float r = size.x;
  switch (kind) {
    case Kind::Dagger: drawThrownDagger(p, t); break;
    case Kind::Flask: drawThrownFlask(p, t); break;
    // The hiding share reaches 1 after 0.6 s: 0.3 s after "Hide" it is 0.5. The -1 of a fire not
    // yet hiding has to become 0 here, or the share would be negative.
    case Kind::GroundFire: drawGroundFire(p, size.x, size.y, t, hiddenFor_ < 0 ? 0 : hiddenFor_ / 0.6f); break;
    case Kind::Axe: drawAxe(p, r); break;
    case Kind::Snowstorm: drawSnowstorm(p, size.x, size.y, t); break;
    case Kind::Charge: drawChargeGlow(p, t); break;
    case Kind::EnergyMissile: drawEnergyMissile(p, r, t); break;
    case Kind::LavaFlask: drawLavaFlask(p, r, t); break;
    case Kind::LavaPool: {
      // The pool fades over the last half second of its life. With LifeTime 3 and LifeTimer 2.75
      // the fade is (2.75 - 2.5) / 0.5 = 0.5; before 2.5 the clamp holds it at 0. With no
      // LavaEnter, or a LifeTime of 0, it stays at 0.
      float fade = 0;
      if (auto* lava = gameObject().getComponent<LavaEnter>(); lava && lava->LifeTime > 0)
        fade = std::clamp((lava->LifeTimer - (lava->LifeTime - 0.5f)) / 0.5f, 0.0f, 1.0f);
      drawLavaPool(p, size.x, t, fade);
      break;
    }
    case Kind::Blast: drawStunBlast(p, r, t); break;
    case Kind::ManaMissile: drawManaBurnMissile(p, r, t); break;
    case Kind::ResistMissile: drawResistMissile(p, r, t); break;
    case Kind::Thorn: drawThornSpike(p, size.x, size.y, t); break;
    // The bursts share one drawing and differ only in their two colours; life goes in beside the
    // age, so it should match how long the burst object is meant to show.
    case Kind::DaggerBurst: drawSkillBurst(p, t, life, r, {235, 240, 255, 255}, {255, 250, 220, 255}); break;
    case Kind::FlaskBurst: drawSkillBurst(p, t, life, r, {255, 150, 40, 255}, {255, 220, 100, 255}); break;
    case Kind::AxeBurst: drawSkillBurst(p, t, life, r, {230, 235, 250, 255}, {255, 240, 170, 255}); break;
    case Kind::EnergyBurst: drawSkillBurst(p, t, life, r, {210, 160, 255, 255}, {255, 240, 255, 255}); break;
    case Kind::LavaSplash: drawSkillBurst(p, t, life, r, {240, 90, 20, 255}, {255, 190, 70, 255}); break;
    case Kind::BlastBurst: drawSkillBurst(p, t, life, r, {255, 240, 120, 255}, {255, 255, 220, 255}); break;
    case Kind::ManaBurst: drawSkillBurst(p, t, life, r, {80, 150, 255, 255}, {190, 225, 255, 255}); break;
    case Kind::ResistBurst: drawSkillBurst(p, t, life, r, {130, 230, 130, 255}, {200, 160, 255, 255}); break;
    case Kind::ArmourBroken: drawArmourBroken(p, size.x, size.y, t); break;
    case Kind::ResistOpened: drawResistOpened(p, size.x, size.y, t); break;
  }
}

// ---- a fight's skill button ------------------------------------------------------------------------

void SkillButtonView::reflect(TypeBuilder<SkillButtonView>& b) {
  b.field("button", &SkillButtonView::button)
      .field("skill", &SkillButtonView::skill)
      .field("wizard", &SkillButtonView::wizard)
      .field("said", &SkillButtonView::said)
      .field("saidFor", &SkillButtonView::saidFor);
}
TT_REGISTER(SkillButtonView)

void SkillButtonView::start() {
  // Everything hangs on the skill button's hero. Only the stats component the hero really has is
  // found, so will_ or mana_ may stay null, and update() tests each before reading it.
  skill_ = skillButtonOn(button.get());
  if (GameObject* h = skill_ ? skill_->hero.get() : nullptr) {
    hero_ = fightHeroOn(h);
    will_ = h->getComponent<WarriorStats>();
    mana_ = h->getComponent<WizardStats>();
    wizard_ = h->getComponent<WizardController>();
  }
  if (auto* img = gameObject().getComponent<Image>())
    img->icon = [self = Ref<SkillButtonView>(this)](Painter& p, Vec2 c, float size) {
      if (self) self->draw(p, c, size);
    };
}

// Works out what draw() shows, in order: the share of the cost gathered, whether the skill is
// going, whether it was broken off, then the cost colour and the cover. Without a button or a hero
// it leaves everything as it was.
void SkillButtonView::update() {
  SkillButton* sb = skill_.get();
  FightHero* hero = hero_.get();
  if (!sb || !hero) return;
  float have = 0;
  if (will_) have = will_->Will;
  if (mana_) have = mana_->Mana;
  // A cost of 0 or less counts as fully gathered, which also keeps the division away from zero.
  // With 15 mana and a cost of 20 the share is 0.75.
  gathered_ = sb->cost <= 0 || have >= sb->cost ? 1.0f : std::clamp(have / sb->cost, 0.0f, 1.0f);
  const bool uses[6] = {hero->Skill_1_Use, hero->Skill_2_Use, hero->Skill_3_Use,
                        hero->Skill_4_Use, hero->Skill_5_Use, hero->Skill_6_Use};
  // The clamp keeps the index inside the six flags: a skill number of 0 reads the first flag and 9
  // reads the sixth.
  const bool going = uses[std::clamp(skill, 1, 6) - 1];
  // Both are cleared every frame and set again below only while they hold. -1 means no charge
  // ring, since 0 is a real charge that has just begun.
  charge_ = -1;
  held_ = false;
  if (WizardController* wc = wizard_.get(); wc && wizard) {
    // The ring shows only while the charge is building: once Skill_2_Forward is set, charge_ stays
    // at -1 though the skill may still be in use.
    if (skill == 2 && going && !wc->Skill_2_Forward) charge_ = std::clamp(wc->charge() / WizardController::kChargeTime, 0.0f, 1.0f);
    if (skill == 1 && going) held_ = true;
  }
  // Broken off by a hit or a stun before it went: what was paid (the snowstorm's mana) or meant is lost.
  const bool brokenOff = wasGoing_ && !going && (hero->DamageTaken || hero->Disabled);
  // Must come after the comparison above. brokenOff needs the last frame's value, and updating it
  // here makes the break last a single frame, so the message starts once.
  wasGoing_ = going;
  const float dt = engine().time().deltaTime();
  if (brokenOff) {
    // The countdown begins on the next frame, because the branch below is skipped in this one.
    // Another break while the word is up starts the time again.
    interruptedFor_ = saidFor;
    if (said) said->text = isRussian(engine().app()) ? "Сорвано!" : "Interrupted!";
  } else if (interruptedFor_ > 0) {
    interruptedFor_ -= dt;
    if (interruptedFor_ <= 0 && said) said->text.clear();
  }
  // The colour is written only when affordability changes, gold for enough and red for too little.
  // While the button has no cost text costShown_ is left alone, so a text that appears later is
  // still coloured.
  const int cost = gathered_ >= 1 ? 1 : 0;
  if (cost != costShown_ && sb->costText) {
    costShown_ = cost;
    sb->costText->color = cost ? Color{255, 214, 120, 255} : Color{255, 110, 100, 255};
  }
  // The busy cover, still up while the skill cools, would darken the seconds and the cost under it: the
  // sweep says as much. It keeps taking the presses.
  if (Image* cover = sb->SkillCollider.get()) {
    // The cover's own alpha is read once, before the line below can set it to 0; read later, it
    // could pick up that 0 and the cover would never come back. A cover of alpha 180 goes to 0
    // while cooling and returns to 180.
    if (coverAlpha_ < 0) coverAlpha_ = cover->color.a;
    cover->color.a = sb->On_cooldown ? 0 : static_cast<unsigned char>(coverAlpha_);
  }
}

// Layers the rings from the state update() left: cost, charge, hold, then interruption on top. The
// radii are fractions of half the icon size, so the rings scale with the button.
void SkillButtonView::draw(Painter& p, Vec2 c, float size) const {
  const float r = size * 0.5f;
  const float t = static_cast<float>(engine().time().realTime());
  if (gathered_ < 1) {
    // Not enough yet: the picture greyed, and the ring fills as will or mana comes.
    p.circle(c, r * 0.93f, Color{30, 32, 44, 150});
    p.arc(c, r * 0.96f, 0, 360, r * 0.1f, Color{20, 22, 30, 200});
    const Color fill = wizard ? Color{90, 150, 255, 255} : Color{240, 170, 50, 255};
    // Starts at -90 degrees and grows with the share: 0.25 gathered ends at 0 degrees. Below half
    // a percent the sliver is left out.
    if (gathered_ > 0.005f) p.arc(c, r * 0.96f, -90, -90 + 360 * gathered_, r * 0.1f, fill);
  } else {
    p.arc(c, r * 0.98f, 0, 360, r * 0.05f, Color{240, 196, 70, 200});
  }
  if (charge_ >= 0) {
    // Drawn at 1.08 of the radius, outside the cost ring at 0.96, so the two can be read together.
    p.arc(c, r * 1.08f, -90, -90 + 360 * charge_, r * 0.12f, Color{220, 170, 255, 255});
  }
  if (held_) {
    // Swings between 0 and 1 about every 0.8 s (2 pi / 8). The ring's width goes from 0.08 to 0.13
    // of the radius and its alpha from 150 to 250, which still fits a byte.
    const float pulse = 0.5f + 0.5f * std::sin(t * 8);
    p.arc(c, r * 1.06f, 0, 360, r * (0.08f + 0.05f * pulse), Color{170, 220, 255, static_cast<unsigned char>(150 + 100 * pulse)});
  }
  if (interruptedFor_ > 0) {
    // Fades the red ring out with the time left: 0.5 s of 2 s gives 0.25 and an alpha of 57. The
    // floor of 0.01 guards the division when saidFor is 0.
    const float a = std::clamp(interruptedFor_ / std::max(0.01f, saidFor), 0.0f, 1.0f);
    p.arc(c, r * 1.04f, 0, 360, r * 0.14f, Color{230, 60, 50, static_cast<unsigned char>(230 * a)});
  }
}

// ---- an entry's levels ----------------------------------------------------------------------------

void SkillLevelPips::reflect(TypeBuilder<SkillLevelPips>& b) {
  b.field("entry", &SkillLevelPips::entry).field("pips", &SkillLevelPips::pips);
}
TT_REGISTER(SkillLevelPips)

int SkillLevelPips::level() const {
  // An entry with no shop counts as level 0, and the clamp keeps the lit pips and the "N/10" text
  // within range whatever the shop holds.
  const SkillShop* shop = skillShopOn(entry.get());
  return shop ? std::clamp(shop->level, 0, kMaxSkillLevel) : 0;
}

void SkillLevelPips::start() {
  if (!pips) return;
  // The drawer asks for the level on every draw, so the pips do not wait for update(). The size
  // argument is ignored: a single number cannot describe a wide, low strip.
  pips->icon = [self = Ref<SkillLevelPips>(this)](Painter& p, Vec2 c, float) {
    if (!self || !self->pips) return;
    // The pips span the element's width, in its own rectangle's pixels (y down here).
    auto* rt = self->pips->gameObject().getComponent<RectTransform>();
    const float w = rt ? rt->sizeDelta.x : 120, h = rt ? rt->sizeDelta.y : 10;
    // On a strip 150 by 12 with ten levels the step is 15 and the radius min(4.8, 5.4) = 4.8. The
    // first pip sits half a step in, 67.5 left of the centre.
    const float step = w / static_cast<float>(kMaxSkillLevel), r = std::min(step * 0.32f, h * 0.45f);
    const int lit = self->level();
    for (int i = 0; i < kMaxSkillLevel; ++i) {
      const Vec2 at{c.x - w * 0.5f + step * (static_cast<float>(i) + 0.5f), c.y};
      if (i < lit) p.circle(at, r, Color{240, 196, 70, 255});
      else p.circleOutlined(at, r, Color{40, 44, 60, 255}, Color{120, 126, 146, 255}, r * 0.3f);
    }
  };
}

void SkillLevelPips::update() {
  const int lv = level();
  // The text is rebuilt only when the level has changed since the last one shown.
  if (lv == shown_) return;
  shown_ = lv;
  if (auto* t = gameObject().getComponent<Text>()) t->text = std::to_string(lv) + "/" + std::to_string(kMaxSkillLevel);
}

// ---- pictures -----------------------------------------------------------------------------------

namespace {

using look::dirDeg;
using look::Icon;

// The badge colour of each skill (warrior 1..6, wizard 1..6).
Color badgeOf(bool wizard, int n) {
  // Index 0 is a transparent filler, so skill numbers 1 to 6 index the table directly.
  static const std::array<Color, 7> warrior{Color{0, 0, 0, 0}, Color{150, 120, 40, 255}, Color{90, 100, 120, 255},
                                            Color{170, 80, 30, 255}, Color{110, 80, 60, 255}, Color{120, 50, 50, 255},
                                            Color{60, 120, 70, 255}};
  static const std::array<Color, 7> wizard_{Color{0, 0, 0, 0}, Color{70, 120, 170, 255}, Color{110, 70, 170, 255},
                                            Color{170, 60, 30, 255}, Color{150, 130, 40, 255}, Color{40, 70, 160, 255},
                                            Color{60, 130, 90, 255}};
  return (wizard ? wizard_ : warrior)[static_cast<std::size_t>(std::clamp(n, 1, 6))];
}

// An interface icon (drawn y-down) inside a y-up picture.
void iconUp(Painter& p, Icon icon, Vec2 c, float size, Color col) {
  // The flip turns the icon upright but would also mirror its place, so the y of the centre is
  // negated to cancel that: -0.04 goes in as 0.04 and lands at -0.04 again.
  p.push();
  p.scale({1, -1});
  look::drawIcon(p, icon, {c.x, -c.y}, size, col);
  p.pop();
}

// Six arms, 60 degrees apart from 30, each with two twigs leaving at 60% of its length, 40 degrees
// to either side. Lengths and strokes all follow r.
void snowflake(Painter& p, float r, Color c) {
  for (int i = 0; i < 6; ++i) {
    const Vec2 d = dirDeg(30.0f + 60.0f * static_cast<float>(i));
    p.line({0, 0}, d * r, r * 0.14f, c);
    const Vec2 m = d * (r * 0.6f);
    p.line(m, m + dirDeg(30.0f + 60.0f * static_cast<float>(i) + 40) * (r * 0.3f), r * 0.1f, c);
    p.line(m, m + dirDeg(30.0f + 60.0f * static_cast<float>(i) - 40) * (r * 0.3f), r * 0.1f, c);
  }
}

void bolt(Painter& p, float s, Color c) {
  std::array<Vec2, 6> z{Vec2{0.1f * s, 0.45f * s}, Vec2{-0.18f * s, 0.02f * s}, Vec2{0.02f * s, 0.02f * s},
                        Vec2{-0.12f * s, -0.45f * s}, Vec2{0.2f * s, 0.06f * s}, Vec2{0.0f, 0.06f * s}};
  p.polygon(z, c);
}

// Draws the picture in a y-up box of side 1 centred on (0, 0).
void pictureShape(Painter& p, bool wizard, int n) {
  const Color white{245, 245, 250, 255};
  if (!wizard) {
    // Skill 6 falls under default in both switches, and so would a number out of range, while
    // badgeOf clamps; callers should keep n within 1 to 6.
    switch (n) {
      case 1:  // a sword coming down with stars: the stunning strike
        p.push();
        p.rotate(-35);
        // Moved after the turn, so the shift runs along the slanted blade and brings it back over
        // the middle of the badge.
        p.translate({-0.32f, 0});
        p.scale({0.62f, 0.62f});
        look::drawHeldDagger(p);
        p.pop();
        look::drawStarShape(p, {-0.22f, 0.22f}, 0.13f, 0.06f, 10, Color{255, 220, 60, 255});
        look::drawStarShape(p, {0.2f, -0.2f}, 0.1f, 0.045f, 30, Color{255, 220, 60, 255});
        break;
      case 2:
        p.push();
        p.rotate(30);
        p.translate({-0.22f, 0});
        p.scale({0.7f, 0.7f});
        look::drawHeldDagger(p);
        p.pop();
        p.line({-0.38f, -0.1f}, {-0.1f, 0.06f}, 0.04f, Color{230, 236, 255, 160});
        p.line({-0.38f, -0.25f}, {-0.15f, -0.1f}, 0.04f, Color{230, 236, 255, 120});
        break;
      case 3:
        p.push();
        p.translate({-0.12f, -0.22f});
        p.scale({1.4f, 1.4f});
        look::drawHeldFlask(p);
        p.pop();
        break;
      case 4:
        for (float a : {-35.0f, 35.0f}) {
          p.push();
          p.rotate(a + 90);
          p.scale({0.85f, 0.85f});
          look::drawAxe(p, 0.45f);
          p.pop();
        }
        break;
      case 5:  // a shield cracked open
        iconUp(p, Icon::Shield, {0, 0}, 0.8f, Color{150, 160, 180, 255});
        p.line({0.02f, 0.3f}, {-0.06f, 0.05f}, 0.05f, Color{40, 20, 20, 255});
        p.line({-0.06f, 0.05f}, {0.07f, -0.1f}, 0.05f, Color{40, 20, 20, 255});
        p.line({0.07f, -0.1f}, {-0.02f, -0.32f}, 0.05f, Color{40, 20, 20, 255});
        break;
      default:  // a strike that heals
        iconUp(p, Icon::Heart, {0, -0.04f}, 0.72f, Color{230, 70, 80, 255});
        p.line({-0.1f, 0.3f}, {0.1f, 0.3f}, 0.08f, white);
        p.line({0, 0.2f}, {0, 0.4f}, 0.08f, white);
        break;
    }
    return;
  }
  switch (n) {
    case 1: snowflake(p, 0.36f, white); break;
    case 2:
      p.circle({0, 0}, 0.34f, Color{200, 150, 255, 120});
      p.circle({0, 0}, 0.24f, Color{220, 180, 255, 255});
      p.circle({0.04f, 0.04f}, 0.12f, white);
      break;
    case 3:
      // The pool goes down first so that the flask stands over it.
      p.ellipse({0, -0.28f}, {0.38f, 0.09f}, Color{240, 90, 20, 255});
      p.push();
      p.translate({0, 0.05f});
      // The time is fixed at 0, so the picture stays still, unlike the flask thrown in a fight,
      // which gets its age.
      look::drawLavaFlask(p, 0.42f, 0, false);
      p.pop();
      break;
    case 4: bolt(p, 0.95f, Color{255, 240, 120, 255}); break;
    case 5:
      p.circle({0, -0.08f}, 0.24f, Color{80, 150, 255, 255});
      for (int i = 0; i < 3; ++i) {
        // Three flames at x -0.14, 0 and 0.14, each 0.18 wide so they overlap; the middle one
        // peaks at 0.28, the outer two at 0.36.
        const float x = -0.14f + 0.14f * static_cast<float>(i);
        std::array<Vec2, 3> f{Vec2{x - 0.09f, 0.02f}, Vec2{x, 0.36f - 0.08f * static_cast<float>(i % 2)}, Vec2{x + 0.09f, 0.02f}};
        p.polygon(f, Color{150, 210, 255, 230});
      }
      break;
    default:
      iconUp(p, Icon::ManaShield, {0, 0}, 0.8f, Color{150, 110, 230, 255});
      p.line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.08f, Color{120, 230, 120, 255});
      break;
  }
}

}  // namespace

// Sets up the unit box that pictureShape draws in; push and pop keep the shift, scale and flip
// from leaking into what is painted next.
void drawSkillPicture(Painter& p, bool wizard, int n, Vec2 centre, float size, bool dim) {
  Color badge = badgeOf(wizard, n);
  if (dim) badge = mix(badge, Color{60, 62, 70, 255}, 0.7f);
  p.push();
  p.translate(centre);
  p.scale({size, -size});  // y up inside the picture
  p.circleOutlined({0, 0}, 0.48f, badge, shade(badge, 0.5f), 0.04f);
  p.circle({-0.1f, 0.12f}, 0.3f, withAlpha(shade(badge, 1.25f), 90));
  pictureShape(p, wizard, n);
  // The veil comes last so that it greys the shape as well as the badge; at 0.47 it stops just
  // short of the badge's 0.48 edge.
  if (dim) p.circle({0, 0}, 0.47f, Color{30, 32, 40, 120});
  p.pop();
}

// Draws at 92% of the size given, which leaves a margin around the badge: 51.5 for an icon of 56.
Image::IconDrawer skillPictureDrawer(bool wizard, int n) {
  return [wizard, n](Painter& p, Vec2 c, float size) { drawSkillPicture(p, wizard, n, c, size * 0.92f); };
}

// Gives names such as "wizard_skill_3"; the shop's entry cards set this as their image's picture
// beside the drawn icon.
std::string skillPictureName(bool wizard, int n) {
  return std::string(wizard ? "wizard_skill_" : "warrior_skill_") + std::to_string(n);
}

// Twelve dashes of 16 degrees, one every 30, leave gaps of 14 and make a broken circle, with a
// plus in the middle.
Image::IconDrawer emptySlotDrawer() {
  return [](Painter& p, Vec2 c, float size) {
    const float r = size * 0.42f;
    for (int i = 0; i < 12; ++i) {
      const float a0 = 30.0f * static_cast<float>(i);
      p.arc(c, r, a0, a0 + 16, size * 0.05f, Color{150, 160, 180, 200});
    }
    p.line({c.x - size * 0.12f, c.y}, {c.x + size * 0.12f, c.y}, size * 0.05f, Color{150, 160, 180, 200});
    p.line({c.x, c.y - size * 0.12f}, {c.x, c.y + size * 0.12f}, size * 0.05f, Color{150, 160, 180, 200});
  };
}

}  // namespace tt
