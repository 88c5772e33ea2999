#pragma once
// The boss as the rest of the game meets it: what hero attacks and hazard areas do to its numbers
// (BossTarget, on its stats) and what the level flow asks of its fight (FightBoss, on its controller).
// The bosses implement them; the heroes, the world objects and the flow need nothing more of a boss.
#include "platform/core/game_object.hpp"
#include "progress/combat.hpp"

namespace tt {

// The boss's numbers as hero attacks change them.
class BossTarget : public Component {
 public:
  // The boss hit: Health -= amount / 100 * factor (armour for physical, MagicResist for magic), shown as
  // a damage number. Returns the loss.
  virtual float takeHit(float amount, DamageKind kind) = 0;
  // Stun: overwrites any stun in progress.
  virtual void stun(float duration) = 0;
  // Armour reduction: keeps minusArmor percent of the current armour, for `duration` seconds.
  virtual void reduceArmor(float minusArmor, float duration) = 0;
  // Magic-resistance reduction: StartMagicResist + reduce for `duration` seconds.
  virtual void reduceMagicResist(float reduce, float duration) = 0;
  // Takes MaxMana / 100 * percent from the boss's mana and returns it.
  virtual float manaBurn(float percent) = 0;
  // The slow of a lasting area the boss stands in (the snowstorm): on while inside, off on leaving.
  virtual void setSlow(bool on) = 0;
  virtual float health() const = 0;
  // What touching the boss's body costs a hero.
  virtual float contactDamage() const = 0;
  // Full health and mana, reductions ended: the level flow's reset.
  virtual void refill() = 0;

 protected:
  BossTarget() = default;
  BossTarget(const BossTarget&) = default;
};

// Kinds of hero attacks a boss may turn aside: the sword, a cast spell, a lasting area's burn and slow
// (the snowstorm, the lava pool).
enum class HeroAttack { Sword, Spell, Zone };

// The boss's fight as the level flow drives it.
class FightBoss : public Component {
 public:
  // The boss's own start operation (startGolemFight, GhostStartFight, ...).
  virtual void startFight() = 0;
  // Modes other than 1, 2 and 3 do nothing.
  virtual void ChoseMode(int mode) = 0;
  // Puts the boss back for another try (toMenu false) or for the menu: held idle at its start place.
  virtual void resetFight(bool toMenu) = 0;
  // Whether the boss turns this kind of attack aside right now (the enemy wizard's shield and the sword).
  virtual bool blocksHit(HeroAttack /*attack*/) const { return false; }
  // While on, the boss and its level switch themselves off shortly (after the fight was left).
  virtual void leaveLater(bool on) = 0;

 protected:
  FightBoss() = default;
  FightBoss(const FightBoss&) = default;
};

// The current boss: the object in the current hero's `enemy`, or null when any link is missing.
GameObject* currentBossObject(const ObjRef& cam);
BossTarget* currentBossTarget(const ObjRef& cam);
FightBoss* currentFightBoss(const ObjRef& cam);
// The boss hit on the current boss; returns the stats that were hit, or null (nothing happened) when
// there is no current boss.
BossTarget* hitCurrentBoss(const ObjRef& cam, float amount, DamageKind kind);

}  // namespace tt
