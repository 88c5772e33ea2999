#include "content/views.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrops.hpp"
#include "content/look/effects.hpp"
#include "content/look/look.hpp"
#include "content/level_scenery.hpp"
#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/text.hpp"

namespace tt {

float screenAspect(const Engine& e) {
  return static_cast<float>(e.screenWidth()) / static_cast<float>(std::max(1, e.screenHeight()));
}

void CharacterView::reflect(TypeBuilder<CharacterView>& b) {
  b.field("kind", &CharacterView::kind).field("level", &CharacterView::level).field("hitFlash", &CharacterView::hitFlash);
}
TT_REGISTER(CharacterView)

namespace {

// The health of whichever stats block the character carries, or < 0 without one.
float healthOf(const GameObject& o) {
  if (auto* e = o.getComponent<EnemyStats>()) return e->Health;
  if (auto* w = o.getComponent<WarriorStats>()) return w->Health;
  if (auto* z = o.getComponent<WizardStats>()) return z->Health;
  return -1;
}

}  // namespace

int CharacterView::wornIn(int slot) const {
  if (slot < 0 || slot >= kGearSlots) return 0;
  const auto& pieces = gear[static_cast<std::size_t>(slot)];
  auto& last = lastWorn_[static_cast<std::size_t>(slot)];
  auto on = [&](int n) {
    const ObjRef& o = pieces[static_cast<std::size_t>(n - 1)];
    return o && o->activeSelf();
  };
  if (last != 0 && on(last)) return last;
  last = 0;
  for (int n = 1; n <= kGearPieces; ++n)
    if (on(n)) {
      last = static_cast<std::uint8_t>(n);
      break;
    }
  return last;
}

look::WornGear CharacterView::wornGear() const {
  look::WornGear g;
  for (int slot = 0; slot < kGearSlots; ++slot) g.tier[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(wornIn(slot));
  return g;
}

void CharacterView::update() {
  if (hitFlash > 0) hitFlash = std::max(0.0f, hitFlash - engine().time().deltaTime() * 4.0f);
  // A landed hit flashes the figure, whoever dealt it; a refill (retry, heal) does not.
  float h = healthOf(gameObject());
  if (h >= 0 && lastHealth_ >= 0 && h < lastHealth_ - 0.01f) hitFlash = 1;
  lastHealth_ = h;
}

void CharacterView::draw(Painter& p) {
  static const AnimState kNone;
  Animator* a = gameObject().getComponentInParent<Animator>();
  const AnimState* st = a ? &a->state() : &kNone;
  const double now = engine().time().time();
  look::PoseInput in;
  in.time = static_cast<float>(now);
  in.hitFlash = hitFlash;
  if (kind != Kind::Boss) {
    // The sword is out of the hand while a dagger or a flask is in it.
    const auto* warrior = kind == Kind::Warrior ? gameObject().getComponent<WarriorController>() : nullptr;
    in.gear = wornGear();
    in.hasWeapon = in.gear.at(look::kSlotWeapon) != 0 && !(warrior && warrior->swordAway());
    in.hasShield = in.gear.at(look::kSlotOffhand) != 0;
  }
  in.held = dagger && dagger->activeSelf() ? 1 : flask && flask->activeSelf() ? 2 : 0;
  AnimState held;
  if (a) {
    // A switched-off animator holds the pose where it stopped.
    if (a->enabled() || frozenAt_ < 0) frozenAt_ = now;
    in.time = static_cast<float>(frozenAt_);
  }
  if (kind == Kind::Boss && a) {
    // Timed actions play out from the moment their flag went up, so a swing lands with its sound.
    auto since = [&](const char* flag) {
      double t0 = a->boolSince(flag);
      return t0 < 0 ? -1.0f : static_cast<float>(now - t0);
    };
    if (st->getBool("Attack")) {
      in.stateTime = since("Attack");
    } else if (st->getBool("Spell")) {
      in.stateTime = since("Spell");
    } else if (const look::BossLook* bl = bossLook(level);
               bl && bl->spellFollowThrough > 0 && !st->getBool("Dead") && !st->getBool("Disabled")) {
      // A throw whose flag falls as the missile leaves the hand plays its follow-through on.
      float t = since("Spell");
      if (t >= 0 && t < bl->spellFollowThrough) {
        held = *st;
        held.setBool("Spell", true);
        st = &held;
        in.stateTime = t;
      }
    } else {
      // Any other action a boss's own flags name: timed from the newest of them that is on.
      for (const auto& [name, isOn] : st->bools()) {
        if (!isOn || name == "Idle") continue;
        const float t = since(name.c_str());
        if (t >= 0 && (in.stateTime < 0 || t < in.stateTime)) in.stateTime = t;
      }
    }
    // Otherwise the pose's own time: since the newest of the flags that are up.
    if (in.stateTime < 0)
      for (const auto& [flag, on] : st->bools())
        if (on) {
          float t = since(flag.c_str());
          if (t >= 0 && (in.stateTime < 0 || t < in.stateTime)) in.stateTime = t;
        }
  }
  if (kind == Kind::Boss)
    if (auto* frame = gameObject().getComponent<BossFight>()) {
      // A boss still swinging at a fallen hero, under the result panel, threatens nobody.
      in.warn = !frame->heroLost();
      if (frame->lookState(shown_)) {
        // Kept from frame to frame and written in place: drawing it costs no new entries.
        for (const auto& [name, on] : st->bools()) shown_.setBool(name, on);
        for (const auto& [name, value] : st->floats()) shown_.setFloat(name, value);
        st = &shown_;
      }
    }
  switch (kind) {
    case Kind::Warrior: look::drawWarrior(p, *st, in); break;
    case Kind::Wizard: look::drawWizard(p, *st, in); break;
    case Kind::Boss:
      if (const look::BossLook* bl = bossLook(level); bl && bl->draw) bl->draw(p, *st, in);
      break;
  }
}

void ManaShieldView::reflect(TypeBuilder<ManaShieldView>& b) {
  b.field("radius", &ManaShieldView::radius).field("flash", &ManaShieldView::flash);
}
TT_REGISTER(ManaShieldView)

void ManaShieldView::update() {
  if (flash > 0) flash = std::max(0.0f, flash - engine().time().deltaTime() * 5.0f);
  auto* stats = gameObject().getComponentInParent<WizardStats>();
  if (!stats) return;
  const float paid = stats->Mana + stats->Health;
  if (lastPaid_ >= 0 && paid < lastPaid_ - 0.01f) flash = 1;
  lastPaid_ = paid;
}

void ManaShieldView::draw(Painter& p) {
  look::drawManaShield(p, radius, static_cast<float>(engine().time().time()), flash);
}

void DamageNumberView::reflect(TypeBuilder<DamageNumberView>& b) {
  b.field("life", &DamageNumberView::life)
      .field("rise", &DamageNumberView::rise)
      .field("height", &DamageNumberView::height)
      .privateField("age", &DamageNumberView::age_);
}
TT_REGISTER(DamageNumberView)

void DamageNumberView::update() { age_ += engine().time().deltaTime(); }

void DamageNumberView::draw(Painter& p) {
  auto* t = gameObject().getComponent<Text>();
  if (!t || t->text.empty() || life <= 0) return;
  float k = std::clamp(age_ / life, 0.0f, 1.0f);
  // Quick to rise, slowing near the top; fully seen for the first half, then fading out.
  float y = rise * (1 - (1 - k) * (1 - k));
  float alpha = k < 0.5f ? 1.0f : std::max(0.0f, 1 - (k - 0.5f) * 2);
  auto fade = [alpha](Color c) {
    c.a = static_cast<unsigned char>(static_cast<float>(c.a) * alpha);
    return c;
  };
  if (alpha <= 0) return;
  p.text(t->text, {0.06f, y - 0.06f}, height, fade(Color{0, 0, 0, 170}), TextAlign::Center, true);
  p.text(t->text, {0, y}, height, fade(t->color), TextAlign::Center, true);
}

void StrideFoot::reflect(TypeBuilder<StrideFoot>& b) {
  b.field("cycles", &StrideFoot::cycles).field("backCycles", &StrideFoot::backCycles).field("lift", &StrideFoot::lift);
}
TT_REGISTER(StrideFoot)

void StrideFoot::start() { rest_ = gameObject().localPosition(); }

void StrideFoot::update() {
  GameObject* up = gameObject().parent();
  Animator* a = up ? up->getComponentInParent<Animator>() : nullptr;
  Vec3 at = rest_;
  if (a && a->getBool("Run")) {
    const bool back = std::fabs(a->getFloat("RunType")) > 0.5f;
    const double ph = engine().time().time() * 2.0 * std::numbers::pi * (back ? backCycles : cycles);
    // A foot is planted around each widest point of the stride, where |sin| peaks.
    if (std::fabs(std::sin(ph)) < 0.7) at.y += lift;
  }
  if (at != gameObject().localPosition()) gameObject().setLocalPosition(at);
}

void BackdropView::reflect(TypeBuilder<BackdropView>& b) { b.field("level", &BackdropView::level); }
TT_REGISTER(BackdropView)

void BackdropView::draw(Painter& p) {
  GameObject* camObj = scene().mainCamera();
  Camera* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
  if (!cam) return;
  const Vec2 c = cam->viewCentre();
  Vec3 me = gameObject().position();
  // The sky follows the camera anywhere, but it belongs to its level's stretch of the world: back in
  // the menu the level lingers until it switches itself off, and its sky must not cover the menu's.
  if (std::fabs(c.x - me.x) > kLevelSpacing * 0.5f) return;
  float aspect = screenAspect(engine());
  // The painter is placed at this object; the backdrop is drawn in world coordinates.
  p.push();
  p.translate({-me.x, -me.y});
  look::drawLevelBackdrop(p, bossLook(level), {c.x, c.y}, cam->halfExtents(aspect).y, aspect, static_cast<float>(engine().time().time()));
  p.pop();
}

void CameraShake::reflect(TypeBuilder<CameraShake>& b) {
  b.field("amplitude", &CameraShake::amplitude, ValueRange{0, 2})
      .field("settle", &CameraShake::settle, ValueRange{0.01f, 10})
      .field("tremor", &CameraShake::tremor, ValueRange{0, 1});
}
TT_REGISTER(CameraShake)

void CameraShake::update() {
  auto* camera = gameObject().getComponent<Camera>();
  if (!camera) return;
  const Animator* a = gameObject().getComponent<Animator>();
  const Time& time = engine().time();
  if (!a || !a->getBool("Bash") || time.timeScale() == 0) {
    camera->shake = {};
    return;
  }
  const double now = time.time();
  const float since = static_cast<float>(std::max(0.0, now - std::max(0.0, a->boolSince("Bash"))));
  const float k = amplitude * std::max(tremor, std::exp(-since / settle));
  // Two unrelated quick wobbles, so the view never slides along one line.
  const float t = static_cast<float>(now);
  camera->shake = {k * std::sin(t * 97.0f), 0.7f * k * std::sin(t * 131.0f + 1.3f)};
}

void GroundView::reflect(TypeBuilder<GroundView>& b) {
  b.field("level", &GroundView::level).field("width", &GroundView::width).field("top", &GroundView::top);
}
TT_REGISTER(GroundView)

void GroundView::draw(Painter& p) {
  float t = static_cast<float>(engine().time().time());
  switch (kind) {
    case Kind::Ground: look::drawGround(p, -width * 0.5f, width * 0.5f, top, bossLook(level)); break;
    case Kind::Wall: look::drawWall(p, 0, top - height, top, bossLook(level)); break;
    case Kind::Water: look::drawLiquid(p, -width * 0.5f, width * 0.5f, top, height, false, t); break;
    case Kind::Lava: look::drawLiquid(p, -width * 0.5f, width * 0.5f, top, height, true, t); break;
  }
}

}  // namespace tt
