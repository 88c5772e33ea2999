#pragma once
#include "heroes/hero_stats.hpp"
#include "progress/save_keys.hpp"

namespace tt {

class Slider;
class Text;

// The wizard's numbers: like the warrior's, but mana regenerates instead of will draining, and the mana
// shield pays for hits (manaShieldHit in hero_hit.hpp).
class WizardStats : public ComponentOf<WizardStats, HeroStats> {
  TT_COMPONENT(WizardStats)
  float SpellDamage = 10;
  Ref<Text> SpellDamageText;
  float Mana = 50;
  float MaxMana = 100;
  float NeedManaForAttack = 5;
  Ref<Text> NeedManaText;
  Ref<Text> ManaText;
  Ref<Text> ManaBar;
  Ref<Slider> ManaSlider;
  float ManaRegeneration = 0;
  Ref<Text> ManaRegenerationText;

  void update() override;

  const char* goldKey() const override { return keys::kWizardGold; }
  void refill() override {
    Health = MaxHealth;
    Mana = MaxMana;
  }

 protected:
  // Spell damage, armour, health, mana, magic resistance and mana regeneration.
  GearNumbers currentNumbers() const override;
  void writeNumbers(const GearNumbers& n) override;

 private:
  float ManaRegenTime = 0;
};

}  // namespace tt
