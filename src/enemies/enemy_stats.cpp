/*
 * Turns the hero's attacks into lost health, lost mana and timed weaknesses, and shows the result
 * on the boss's bars. A hit enters through bossHit, which finds the current boss and calls
 * takeHit; that scales it by damageResistEnd or MagicResist. The status methods only change values
 * and start clocks, and update later clamps the numbers, draws the bars and undoes the reductions
 * once their clocks run out. What an ended reduction returns to is saved in start, so Armor and
 * MagicResist must hold their full values by then.
 */
#include "enemies/enemy_stats.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/reflection.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/labels.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/combat.hpp"
#include "progress/fight_hero.hpp"
#include "world/snowstorm_enter.hpp"

namespace tt {

void EnemyStats::reflect(TypeBuilder<EnemyStats>& b) {
  b.field("cam", &EnemyStats::cam)
      .field("Damage", &EnemyStats::Damage)
      .field("Armor", &EnemyStats::Armor, kArmorRange)
      .field("StartArmor", &EnemyStats::StartArmor, kArmorRange)
      .field("damageResist", &EnemyStats::damageResist)
      .field("damageResistEnd", &EnemyStats::damageResistEnd)
      .field("StartMagicResist", &EnemyStats::StartMagicResist)
      .field("MagicResist", &EnemyStats::MagicResist)
      .field("Health", &EnemyStats::Health)
      .field("MaxHealth", &EnemyStats::MaxHealth)
      .field("HealthBar", &EnemyStats::HealthBar)
      .field("HealthSlider", &EnemyStats::HealthSlider)
      .field("Mana", &EnemyStats::Mana)
      .field("MaxMana", &EnemyStats::MaxMana)
      .field("ManaBar", &EnemyStats::ManaBar)
      .field("ManaSlider", &EnemyStats::ManaSlider)
      .field("canv", &EnemyStats::canv)
      .field("damageText", &EnemyStats::damageText)
      .field("damageTextSpawn", &EnemyStats::damageTextSpawn)
      .field("disabled", &EnemyStats::disabled)
      .field("disabledDuration", &EnemyStats::disabledDuration)
      .field("Speed", &EnemyStats::Speed)
      .field("SlowSpeed", &EnemyStats::SlowSpeed)
      .field("Slow", &EnemyStats::Slow)
      .field("ArmorReduced", &EnemyStats::ArmorReduced)
      .field("ArmorReducedDuration", &EnemyStats::ArmorReducedDuration)
      .field("ArmorReducedEffect", &EnemyStats::ArmorReducedEffect)
      .field("MagicResistReduced", &EnemyStats::MagicResistReduced)
      .field("MagicResistReducedDuration", &EnemyStats::MagicResistReducedDuration)
      .field("MagicResistReducedEffect", &EnemyStats::MagicResistReducedEffect);
}
TT_REGISTER(EnemyStats)

void EnemyStats::start() {
  // The values held at this moment are what an ended reduction restores, so a later change to
  // Armor alone is lost when the next armour reduction runs out.
  StartArmor = Armor;
  StartMagicResist = MagicResist;
}

// damageResist is a fraction and damageResistEnd the percentage of a physical hit that gets
// through: a resist of 0.25 gives 75, so a hit of 40 costs 30 health.
void EnemyStats::refreshResist() {
  damageResist = armorResist(Armor);
  damageResistEnd = 100.0f - 100.0f * damageResist;
}

// The first part needs a chosen hero, and its bars and clamps also need this boss to be that
// hero's enemy. The reduction clocks below stand outside both tests.
void EnemyStats::update() {
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (heroes && heroes->Hero) {
    // Rounding comes before refreshResist so that the factor is built from the whole armour value.
    // Health of 0.4 becomes 0 here and so counts as dead in the clamp below.
    for (float* v : {&Damage, &Armor, &Health, &MaxHealth, &Mana, &MaxMana, &MagicResist}) *v = std::nearbyint(*v);
    refreshResist();
    FightHero* ctl = fightHeroOn(heroes->Hero.get());
    bool mine = ctl && ctl->enemy == &gameObject();
    if (mine && (heroes->isWarrior() || heroes->isWizard())) {
      setBar(HealthSlider, Health, MaxHealth);
      setLabel(HealthBar, ratioText(Health, MaxHealth));
      if (Health > MaxHealth) Health = MaxHealth;
      if (Health <= 0) {
        Health = 0;
        if (heroes->isWizard()) setObjectActive(MagicResistReducedEffect, false);
      }
      if (Mana > MaxMana) Mana = MaxMana;
      if (Mana <= 0) Mana = 0;
      // A boss with no mana pool has its mana slider hidden instead of showing an empty bar.
      if (MaxMana > 0) {
        if (ManaSlider) ManaSlider.object()->setActive(true);
        setBar(ManaSlider, Mana, MaxMana);
        setLabel(ManaBar, ratioText(Mana, MaxMana));
      } else if (ManaSlider) {
        ManaSlider.object()->setActive(false);
      }
    }
  }

  float dt = engine().time().deltaTime();
  if (ArmorReduced) {
    ArmorReducedDuration -= dt;
    if (ArmorReducedDuration <= 0) {
      ArmorReduced = false;
      setObjectActive(ArmorReducedEffect, false);
      ArmorReducedDuration = 0;
      // The full armour comes back in one step, however many reductions were stacked.
      // damageResistEnd follows at the next refreshResist.
      Armor = StartArmor;
    }
  }
  if (MagicResistReduced) {
    MagicResistReducedDuration -= dt;
    if (MagicResistReducedDuration <= 0) {
      MagicResistReduced = false;
      setObjectActive(MagicResistReducedEffect, false);
      MagicResistReducedDuration = 0;
      MagicResist = StartMagicResist;
    }
  }

  // A slow ends at the latest when the wizard's snowstorm is switched off.
  if (heroes && heroes->isWizard()) {
    // The slow is taken off the wizard's current enemy, which can be a different boss from the one
    // running this update.
    FightHero* wiz = fightHeroOn(heroes->Hero.get());
    if (wiz && wiz->enemy) {
      GameObject* storm = wiz->slowingArea();
      if (storm && !storm->activeSelf()) {
        if (auto* area = storm->getComponent<SnowstormEnter>()) area->Damage = false;
        if (auto* boss = wiz->enemy->getComponent<EnemyStats>()) boss->Slow = false;
      }
    }
  }
}

// MagicResist is the percentage let through, not the part held back: at 30 a magic hit of 40 costs
// 12 health, and at 50 it costs 20.
float EnemyStats::takeHit(float amount, DamageKind kind) {
  float factor = kind == DamageKind::Physical ? damageResistEnd : MagicResist;
  float loss = amount / 100.0f * factor;
  Health -= loss;
  showDamageNumber(damageText, damageTextSpawn, loss);
  return loss;
}

// The newest stun wins even when it is shorter: with 3 s left, a stun of 1 s leaves 1 s.
void EnemyStats::stun(float duration) {
  disabledDuration = duration;
  disabled = true;
}

// minusArmor is the percentage kept: with 70, armour of 50 falls to 35, and a second reduction
// takes 70 percent of that again.
void EnemyStats::reduceArmor(float minusArmor, float duration) {
  Armor = Armor / 100.0f * minusArmor;
  ArmorReduced = true;
  ArmorReducedDuration = duration;
  refreshResist();
  setObjectActive(ArmorReducedEffect, true);
}

void EnemyStats::reduceMagicResist(float reduce, float duration) {
  MagicResistReduced = true;
  MagicResistReducedDuration = duration;
  // The reduction is added because a higher MagicResist lets more through. Starting from the saved
  // value, 30 with a reduce of 20 gives 50 however often it is repeated.
  MagicResist = StartMagicResist + reduce;
  setObjectActive(MagicResistReducedEffect, true);
}

// The full share is returned even when less mana is left: with MaxMana 200 and 10 percent, the
// caller gets 20 although Mana may have held only 5.
float EnemyStats::manaBurn(float percent) {
  float burn = MaxMana / 100.0f * percent;
  Mana -= burn;
  return burn;
}

void EnemyStats::refill() {
  Health = MaxHealth;
  Mana = MaxMana;
  // Only the clocks are zeroed. The flags stay set so that the next update takes its expiry
  // branches, which restore the saved values and hide the effects.
  MagicResistReducedDuration = 0;
  ArmorReducedDuration = 0;
}

EnemyStats* currentBossStats(const ObjRef& cam) {
  GameObject* boss = currentBossObject(cam);
  return boss ? boss->getComponent<EnemyStats>() : nullptr;
}

// The stats are returned after the hit so that the caller can go on to add a status effect to the
// same boss.
EnemyStats* bossHit(const ObjRef& cam, float amount, DamageKind kind) {
  EnemyStats* s = currentBossStats(cam);
  if (s) s->takeHit(amount, kind);
  return s;
}

}  // namespace tt
