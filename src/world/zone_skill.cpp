/*
 * Lets a lasting area reach the boss through the wizard: each call looks up the hero controller,
 * then its enemy, then the boss component it needs.
 */
#include "world/zone_skill.hpp"

#include "progress/fight_boss.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

namespace {
// Looked up afresh on each call, so no pointer to a boss is kept between frames.
GameObject* wizardsBoss(const ObjRef& wizard) {
  FightHero* hero = fightHeroOn(wizard.get());
  return hero ? hero->enemy.get() : nullptr;
}
}  // namespace

bool burnWizardsBoss(const ObjRef& wizard, float amount) {
  GameObject* boss = wizardsBoss(wizard);
  auto* target = boss ? boss->getComponent<BossTarget>() : nullptr;
  if (!target) return false;
  target->takeHit(amount, DamageKind::Magic);
  return true;
}

bool wizardsBossShielded(const ObjRef& wizard) {
  GameObject* boss = wizardsBoss(wizard);
  auto* fight = boss ? boss->getComponent<FightBoss>() : nullptr;
  // A boss without a FightBoss component counts as unshielded.
  return fight && fight->blocksHit(HeroAttack::Zone);
}

void slowWizardsBoss(const ObjRef& wizard, bool on) {
  GameObject* boss = wizardsBoss(wizard);
  if (auto* target = boss ? boss->getComponent<BossTarget>() : nullptr) target->setSlow(on);
}

}  // namespace tt
