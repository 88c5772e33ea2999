/*
 * Routes an enemy touch to the hero it belongs to: the collider's tag picks the case, the caller's
 * mask filters it, and the hero's own takeHit does the damage.
 */
#include "progress/fight_hero.hpp"

#include "platform/physics/collider_2d.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

HeroHitCase heroHitCaseOf(std::string_view tag) {
  if (tag == "WarriorShield") return HeroHitCase::WarriorShield;
  if (tag == "Warrior") return HeroHitCase::Warrior;
  if (tag == "WizardShield") return HeroHitCase::WizardShield;
  if (tag == "Wizard") return HeroHitCase::Wizard;
  return HeroHitCase::None;
}

FightHero* fightHeroOn(GameObject* hero) { return hero ? hero->getComponent<FightHero>() : nullptr; }

FightHero* currentFightHero(const ObjRef& cam) {
  auto* choice = hubGet<ChoesnHero>(cam);
  return choice ? fightHeroOn(choice->Hero.get()) : nullptr;
}

HeroHitResult heroHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind, unsigned cases) {
  HeroHitCase which = heroHitCaseOf(touched.gameObject().tag);
  // With only the Warrior bit asked for (1 << 2 = 4), a touch on WarriorShield (1 << 1 = 2) gives
  // 4 & 2 = 0 and ends here with an empty result.
  if (which == HeroHitCase::None || (cases & heroHitBit(which)) == 0) return {};
  FightHero* hero = touched.gameObject().getComponentInParent<FightHero>();
  // A shield carried apart from its hero still belongs to the one in the fight.
  if (!hero && which == HeroHitCase::WarriorShield) hero = currentFightHero(cam);
  if (!hero) return {};
  return hero->takeHit(cam, touched, D, kind, cases);
}

}  // namespace tt
