#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class BoxCollider2D;
class Slider;
class Text;

// The warrior's numbers and the receiver of every hit on him. Rounds, derives the armour factor, refreshes
// the panel and the bars, clamps and lets will drain, every frame. Death is the controller's business.
class WarriorStats : public ComponentOf<WarriorStats> {
  TT_COMPONENT(WarriorStats)
  int Gold = 0;
  Ref<Text> GoldText;
  float Damage = 10;
  Ref<Text> DamageText;
  float Armor = 0;
  Ref<Text> ArmorText;
  float damageResist = 0;
  float damageResistEnd = 100;
  float MagicResist = 100;
  Ref<Text> MagicResistText;
  float MagicResistEnd = 0;
  float Health = 100;
  float MaxHealth = 100;
  Ref<Text> HealthText;
  Ref<Text> HealthBar;
  Ref<Slider> HealthSlider;
  float Will = 50;
  float MaxWill = 100;
  Ref<Text> WillText;
  Ref<Text> WillBar;
  Ref<Slider> WillSlider;
  float AttackSpeed = 3;
  Ref<Text> AttackSpeedText;

  void start() override;
  void update() override;

  // Will gained from landing (10 %) or taking (5 %) a hit; the per-frame clamp caps it.
  void gainWill(float percentOfMax) { Will += MaxWill * percentOfMax / 100.0f; }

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
};

}  // namespace tt
