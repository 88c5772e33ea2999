#pragma once
#include "heroes/hero_stats.hpp"
#include "platform/audio/audio_device.hpp"
#include "progress/save_keys.hpp"

namespace tt {

class BoxCollider2D;
class Slider;
class Text;

// The warrior's numbers and the receiver of every hit on him. Rounds, derives the armour factor, refreshes
// the panel and the bars, clamps and lets will drain, every frame. Death is the controller's business.
class WarriorStats : public ComponentOf<WarriorStats, HeroStats> {
  TT_COMPONENT(WarriorStats)
  float Damage = 10;
  Ref<Text> DamageText;
  float Will = 50;
  float MaxWill = 100;
  Ref<Text> WillText;
  Ref<Text> WillBar;
  Ref<Slider> WillSlider;
  float AttackSpeed = 3;
  Ref<Text> AttackSpeedText;

  void update() override;

  const char* goldKey() const override { return keys::kWarriorGold; }
  // Full health and no will: every fight starts with its will to be earned.
  void refill() override {
    Health = MaxHealth;
    Will = 0;
  }
  // Will gained from landing (10 %) or taking (5 %) a hit; the per-frame clamp caps it.
  void gainWill(float percentOfMax) { Will += MaxWill * percentOfMax / 100.0f; }

 protected:
  // Damage, armour, health, will, magic resistance, and the controller's running force.
  GearNumbers currentNumbers() const override;
  void writeNumbers(const GearNumbers& n) override;

 private:
  float WillTimer = 0;
};

// A shield piece's own health and armour; hits land here while the shield is fully raised.
class WarriorShieldStats : public ComponentOf<WarriorShieldStats> {
  TT_COMPONENT(WarriorShieldStats)
  ObjRef cam;
  ObjRef shieldDestroyed;
  Ref<BoxCollider2D> col;
  float Health = 100;
  float MaxHealth = 100;
  float Armor = 0;
  float damageResist = 0;
  float damageResistEnd = 100;
  float MagicResist = 100;
  Ref<Slider> healthBar;
  Ref<Text> healthText;
  AudioClip ShieldBlock;

  void update() override;
  // Whole again and worn: the level flow's reset.
  void repair();
};

}  // namespace tt
