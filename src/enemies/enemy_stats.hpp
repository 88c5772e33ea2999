#pragma once
#include "platform/core/game_object.hpp"
#include "progress/fight_boss.hpp"

namespace tt {

class Slider;
class Text;

// Every boss's numbers, bars and status effects, and the one place through which the hero hurts a boss.
// Rounds its numbers and refreshes (and clamps) its bars each frame while it is the current hero's enemy;
// counts the armour and magic-resistance reductions down whatever the hero. The stun is counted by the
// boss controller.
class EnemyStats : public ComponentOf<EnemyStats, BossTarget> {
  TT_COMPONENT(EnemyStats)
  ObjRef cam;
  float Damage = 10;
  float Armor = 0;
  float StartArmor = 0;
  float damageResist = 0;
  float damageResistEnd = 100;
  float StartMagicResist = 30;
  float MagicResist = 30;
  float Health = 100;
  float MaxHealth = 100;
  Ref<Text> HealthBar;
  Ref<Slider> HealthSlider;
  float Mana = 100;
  float MaxMana = 100;
  Ref<Text> ManaBar;
  Ref<Slider> ManaSlider;
  ObjRef canv;
  Ref<Text> damageText;
  ObjRef damageTextSpawn;
  bool disabled = false;
  float disabledDuration = 0;
  float Speed = 0;
  float SlowSpeed = 0;
  bool Slow = false;
  bool ArmorReduced = false;
  float ArmorReducedDuration = 0;
  ObjRef ArmorReducedEffect;
  bool MagicResistReduced = false;
  float MagicResistReducedDuration = 0;
  ObjRef MagicResistReducedEffect;

  void start() override;
  void update() override;

  // The boss hit: Health -= A / 100 * factor (damageResistEnd for physical, MagicResist for magic), and
  // the rounded loss shown as a damage number. No life test: Health may dip below 0 until the next clamp.
  // Returns the loss.
  float takeHit(float amount, DamageKind kind) override;

  // Status setters used by the hero's attacks.
  // Stun: overwrites any stun in progress.
  void stun(float duration) override;
  // Armour reduction: keeps minusArmor percent of the current armour (compounds), restarts the duration,
  // recomputes the factor at once so the strike that follows uses it, shows the effect.
  void reduceArmor(float minusArmor, float duration) override;
  // Magic-resistance reduction: always StartMagicResist + reduce (never compounds), restarts the duration.
  void reduceMagicResist(float reduce, float duration) override;
  // Mana burn: takes MaxMana / 100 * percent from the boss's Mana (no clamp here) and returns it, for the
  // wizard's Mana.
  float manaBurn(float percent) override;
  void setSlow(bool on) override { Slow = on; }
  float health() const override { return Health; }
  float contactDamage() const override { return Damage; }
  // Full health and mana, both reductions' clocks stopped.
  void refill() override;

  // Recomputes damageResist and damageResistEnd from Armor.
  void refreshResist();
};

// The current boss's stats: the hub's current hero, its controller's `enemy`, that object's EnemyStats.
// Null when any link is missing.
EnemyStats* currentBossStats(const ObjRef& cam);

// The boss hit on the current boss; returns the stats that were hit, or null (nothing happened) when
// there is no current boss.
EnemyStats* bossHit(const ObjRef& cam, float amount, DamageKind kind);

}  // namespace tt
