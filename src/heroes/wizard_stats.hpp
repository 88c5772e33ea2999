#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

class Slider;
class Text;

// The wizard's numbers: like the warrior's, but mana regenerates instead of will draining, and the mana
// shield pays for hits (see manaShieldHit in hero_hit.hpp).
class WizardStats : public ComponentOf<WizardStats> {
  TT_COMPONENT(WizardStats)
  int Gold = 0;
  Ref<Text> GoldText;
  float SpellDamage = 10;
  Ref<Text> SpellDamageText;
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
  float Mana = 50;
  float MaxMana = 100;
  float NeedManaForAttack = 5;
  Ref<Text> NeedManaText;
  Ref<Text> ManaText;
  Ref<Text> ManaBar;
  Ref<Slider> ManaSlider;
  float ManaRegeneration = 0;
  Ref<Text> ManaRegenerationText;

  void start() override;
  void update() override;

 private:
  float ManaRegenTime = 0;
};

}  // namespace tt
