/*
 * Turns each switch-on of the area into at most one applied hit: enabling rearms it, contacts try
 * the hit with the owner's current Damage, and the update clock switches the object off.
 */
#include "enemies/giant_damage_area.hpp"

#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"

namespace tt {

void GiantDamageArea::reflect(TypeBuilder<GiantDamageArea>& b) {
  using A = GiantDamageArea;
  b.field("Giant", &A::Giant)
      .field("window", &A::window, ValueRange{0, 10})
      .field("sound", &A::sound)
      .field("openTimer", &A::openTimer)
      .field("landed", &A::landed);
}
TT_REGISTER(GiantDamageArea)

BossFight* GiantDamageArea::owner() const { return Giant ? Giant->getComponent<BossFight>() : nullptr; }

void GiantDamageArea::onEnable() {
  openTimer = 0;
  landed = false;
  if (BossFight* giant = owner()) playSound(giant->cam, sound);
}

void GiantDamageArea::update() {
  openTimer += engine().time().deltaTime();
  // With a window of 0.12 and steps of 0.05 s, the third update closes it, at 0.15.
  if (openTimer >= window) gameObject().setActive(false);
}

void GiantDamageArea::onTriggerStay(Collider2D& other) {
  if (landed || !gameObject().activeSelf()) return;
  BossFight* giant = owner();
  EnemyStats* s = giant ? giant->stats() : nullptr;
  if (!s) return;
  // A contact whose hit is not applied leaves the opening armed, so a later one can still land.
  if (heroHit(giant->cam, other, s->Damage, DamageKind::Physical).applied) landed = true;
}

}  // namespace tt
