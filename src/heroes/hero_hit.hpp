#pragma once
// The hero's side of the hit rules: what each of the four cases does to his numbers. Enemy attacks reach
// it through heroHit (progress/fight_hero.hpp), which finds the hero a touched collider belongs to.
#include "progress/combat.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

class HeroControllerBase;
class WarriorStats;
class WarriorShieldStats;
class WizardStats;

// Warrior body: Health -= D*R/100, DamageTaken, pain, damageText; the will gain only when asked.
float hitWarriorBody(const ObjRef& cam, HeroControllerBase& ctrl, WarriorStats& stats, float D, DamageKind kind,
                     bool willGain);
// Warrior shield: shield Health -= D*R/100 (R from the shield), ShieldBlock, damageShieldText; will gain when asked.
float hitWarriorShield(const ObjRef& cam, WarriorShieldStats& shield, FightHero* ctrl, WarriorStats* stats,
                       float D, DamageKind kind, bool willGain);
// Wizard body: Health -= D*R/100, DamageTaken, pain, damageText.
float hitWizardBody(const ObjRef& cam, HeroControllerBase& ctrl, WizardStats& stats, float D, DamageKind kind);
// The mana-shield rule with the physical R: mana pays D; what mana cannot pay reaches health, never less
// than nothing. Plays no block sound (callers differ on when it plays). Returns {health loss, mana paid}.
struct ManaShieldOutcome {
  float healthLoss = 0;
  float manaPaid = 0;
  bool overflowed = false;  // mana could not pay: DamageTaken was set
  bool paidInFull = false;  // the second test held and mana paid D
};
ManaShieldOutcome manaShieldHit(const ObjRef& cam, HeroControllerBase& ctrl, WizardStats& stats, float D);

}  // namespace tt
