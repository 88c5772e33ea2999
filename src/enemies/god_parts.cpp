/*
 * Three parts turn the god's flags and timers into things that touch the hero: the strike's damage
 * window, the pillar of the third spell, and a lower body box for the slide. Each looks the
 * controller up again every update and only reads its state. The pillar also keeps a mark, a hit
 * latch and an age of its own, which start afresh whenever a cast begins or ends.
 */
#include "enemies/god_parts.hpp"

#include "enemies/enemy_stats.hpp"
#include "enemies/god_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

void GodStrikeArea::reflect(TypeBuilder<GodStrikeArea>& b) {
  using A = GodStrikeArea;
  b.field("God", &A::God)
      .field("lands", &A::lands)
      .field<bool>("damageDeal", &A::damageDeal)
      .field<bool>("damage", &A::damage);
}
TT_REGISTER(GodStrikeArea)

BossFight* GodStrikeArea::owner() const { return God ? God->getComponent<GodController>() : nullptr; }

void GodStrikeArea::update() {
  auto* god = God ? God->getComponent<GodController>() : nullptr;
  const bool striking = god && god->move() == BossMove::Strike;
  // The staff comes down `lands` into the strike: from there until the strike ends, or a hit lands.
  const bool open = striking && god->AttackTimer >= lands;
  // While damage is set the window is not raised again, and here it clears only once the god has
  // left the strike, which arms the next one.
  if (open && !damage) damageDeal = true;
  if (!open) damageDeal = false;
  if (!striking) damage = false;
}

// ---------------------------------------------------------------------------------------------------------

void GodSpell_3::reflect(TypeBuilder<GodSpell_3>& b) {
  b.field("God", &GodSpell_3::God).field("width", &GodSpell_3::width).field("lands", &GodSpell_3::lands);
}
TT_REGISTER(GodSpell_3)

GodController* GodSpell_3::god() const { return God ? God->getComponent<GodController>() : nullptr; }

// With the default lands of 0.8, a spell clock of 0.5 only marks the ground, while 0.9 hurts.
bool GodSpell_3::live() const {
  const GodController* g = god();
  return marked_ && g && g->Spell_3_Timer >= lands;
}

void GodSpell_3::mark(bool on) {
  marked_ = on;
  landed_ = false;
  age_ = 0;
}

void GodSpell_3::update() {
  GodController* g = god();
  const EnemyStats* s = g ? g->stats() : nullptr;
  const bool casting = g && g->Spell_3 && !g->deadPlay && s && !s->disabled && s->Health > 0;
  if (casting && !marked_) {
    // Where the hero stands as the spell begins; with no hero, where it came down last.
    mark(true);
    if (FightHero* hero = g->heroController()) {
      Vec3 at = gameObject().position();
      at.x = hero->gameObject().position().x;
      gameObject().setPosition(at);
    }
  } else if (!casting && marked_) {
    // A stun or death in mid-spell also ends up here, so the column goes off in this same update.
    mark(false);
  }
  if (marked_) age_ += engine().time().deltaTime();
  // The column hurts only once it has come down: switched on then, so it meets a hero already in it.
  if (auto* column = gameObject().getComponent<BoxCollider2D>(); column && column->enabled() != live())
    column->setEnabled(live());
}

void GodSpell_3::onTriggerStay(Collider2D& other) {
  if (!live() || landed_) return;
  GodController* g = god();
  const EnemyStats* s = g ? g->stats() : nullptr;
  if (!s) return;
  // A hit that was not applied leaves the latch open, so a later contact in the same spell can
  // still land.
  if (heroHit(g->cam, other, s->Damage, DamageKind::Magic).applied) landed_ = true;
}

// ---------------------------------------------------------------------------------------------------------

void GodSlideHull::reflect(TypeBuilder<GodSlideHull>& b) {
  using H = GodSlideHull;
  b.field("standSize", &H::standSize)
      .field("standOffset", &H::standOffset)
      .field("slideSize", &H::slideSize)
      .field("slideOffset", &H::slideOffset);
}
TT_REGISTER(GodSlideHull)

void GodSlideHull::update() {
  const auto* god = gameObject().getComponent<GodController>();
  auto* hull = gameObject().getComponent<BoxCollider2D>();
  if (!god || !hull) return;
  const bool low = god->Slide;
  // By default both boxes rest on one ground line, 3 - 6/2 = 0 and 1.2 - 2.4/2 = 0, so only the
  // top drops, from 6 to 2.4.
  const Vec2 size = low ? slideSize : standSize, offset = low ? slideOffset : standOffset;
  if (hull->size != size) hull->size = size;
  if (hull->offset != offset) hull->offset = offset;
}

}  // namespace tt
