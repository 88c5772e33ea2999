/*
 * Nothing is cached here: each lookup walks from the hub to the current hero and his enemy again,
 * so a changed or cleared enemy counts from the next call, and one null link ends the walk.
 */
#include "progress/fight_boss.hpp"

#include "progress/fight_hero.hpp"

namespace tt {

GameObject* currentBossObject(const ObjRef& cam) {
  FightHero* hero = currentFightHero(cam);
  return hero ? hero->enemy.get() : nullptr;
}

BossTarget* currentBossTarget(const ObjRef& cam) {
  GameObject* boss = currentBossObject(cam);
  return boss ? boss->getComponent<BossTarget>() : nullptr;
}

FightBoss* currentFightBoss(const ObjRef& cam) {
  GameObject* boss = currentBossObject(cam);
  return boss ? boss->getComponent<FightBoss>() : nullptr;
}

BossTarget* hitCurrentBoss(const ObjRef& cam, float amount, DamageKind kind) {
  BossTarget* s = currentBossTarget(cam);
  if (s) s->takeHit(amount, kind);
  return s;
}

}  // namespace tt
