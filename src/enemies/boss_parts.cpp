/*
 * Opens a boss's melee trigger for one hit per strike and plays its footsteps, both by asking the
 * owning boss for its current move instead of keeping a state of their own.
 */
#include "enemies/boss_parts.hpp"

#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "platform/physics/collider_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"

namespace tt {

void BossMeleeArea::update() {
  BossFight* boss = owner();
  if (!boss) return;
  const BossMove m = boss->move();
  const bool a = m == BossMove::Strike, u = m == BossMove::Cast;
  // After a hit `damage` is set and keeps the window shut for the rest of the strike. The first
  // frame that is neither Strike nor Cast clears it, which lets the next strike open again.
  if (a && !damage && !u) damageDeal = true;
  if (!a && damageDeal && !u) damageDeal = false;
  if (!a && damage && !u) damage = false;
  if (!a && u && !damage) damageDeal = false;
  if (!a && !u && (damage || damageDeal)) damageDeal = false;
}

void BossMeleeArea::onTriggerStay(Collider2D& other) {
  if (!damageDeal) return;
  BossFight* boss = owner();
  EnemyStats* s = boss ? boss->stats() : nullptr;
  if (!s) return;
  HeroHitResult r = heroHit(boss->cam, other, s->Damage, DamageKind::Physical);
  if (!r.applied) return;
  if (r.hitCase != HeroHitCase::WarriorShield) playSound(boss->cam, boss->meleeLandClip());
  damageDeal = false;
  damage = true;
}

void BossSteps::onTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag != "Ground") return;
  BossFight* boss = owner();
  if (!boss) return;
  const BossMove m = boss->move();
  if (m == BossMove::Chase || m == BossMove::BackOff) playSound(cam, step);
}

}  // namespace tt
