#include "heroes/wizard_stats.hpp"

#include <string>

#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_hit.hpp"
#include "heroes/hero_ui.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace tt {

void WizardStats::reflect(TypeBuilder<WizardStats>& b) {
  b.field("Gold", &WizardStats::Gold)
      .field("GoldText", &WizardStats::GoldText)
      .field("SpellDamage", &WizardStats::SpellDamage)
      .field("SpellDamageText", &WizardStats::SpellDamageText)
      .field("Armor", &WizardStats::Armor)
      .field("ArmorText", &WizardStats::ArmorText)
      .field("damageResist", &WizardStats::damageResist)
      .field("damageResistEnd", &WizardStats::damageResistEnd)
      .field("MagicResist", &WizardStats::MagicResist)
      .field("MagicResistText", &WizardStats::MagicResistText)
      .field("MagicResistEnd", &WizardStats::MagicResistEnd)
      .field("Health", &WizardStats::Health)
      .field("MaxHealth", &WizardStats::MaxHealth)
      .field("HealthText", &WizardStats::HealthText)
      .field("HealthBar", &WizardStats::HealthBar)
      .field("HealthSlider", &WizardStats::HealthSlider)
      .field("Mana", &WizardStats::Mana)
      .field("MaxMana", &WizardStats::MaxMana)
      .field("NeedManaForAttack", &WizardStats::NeedManaForAttack)
      .field("NeedManaText", &WizardStats::NeedManaText)
      .field("ManaText", &WizardStats::ManaText)
      .field("ManaBar", &WizardStats::ManaBar)
      .field("ManaSlider", &WizardStats::ManaSlider)
      .field("ManaRegeneration", &WizardStats::ManaRegeneration)
      .field("ManaRegenerationText", &WizardStats::ManaRegenerationText)
      .privateField("ManaRegenTime", &WizardStats::ManaRegenTime);
}
TT_REGISTER(WizardStats)

void WizardStats::start() {
  auto& store = engine().store();
  if (store.hasKey("WizardGold")) Gold = store.getInt("WizardGold");
  store.commit();
}

void WizardStats::update() {
  NeedManaForAttack = SpellDamage * 0.5f;
  setLabel(NeedManaText, NeedManaForAttack);

  auto* ctrl = heroControllerOn(&gameObject());
  bool paused = ctrl && (ctrl->manaShieldActive() || ctrl->Skill_1_Use);
  if (Mana < MaxMana && !paused) {
    ManaRegenTime += engine().time().deltaTime();
    const float R = ManaRegeneration;
    // Fast rates pay in bigger steps, so one step per frame still keeps up.
    float step = 0;
    if (R <= 150) step = 1;
    else if (R <= 300) step = 4;
    else if (R <= 1000) step = 10;
    if (step > 0 && ManaRegenTime >= step / R) {
      Mana += step;
      ManaRegenTime = 0;
    }
  }

  for (float* v : {&SpellDamage, &Armor, &Health, &MaxHealth, &Mana, &MaxMana, &MagicResist}) *v = roundHalfEven(*v);
  MagicResistEnd = 100 - MagicResist;
  damageResist = armorResist(Armor);
  damageResistEnd = 100 - 100 * damageResist;

  setLabel(GoldText, std::to_string(Gold));
  setLabel(SpellDamageText, SpellDamage);
  setLabel(ArmorText, Armor);
  setLabel(HealthText, MaxHealth);
  setLabel(HealthBar, ratioText(Health, MaxHealth));
  setBar(HealthSlider, Health, MaxHealth);
  setLabel(ManaText, MaxMana);
  setLabel(ManaBar, ratioText(Mana, MaxMana));
  setBar(ManaSlider, Mana, MaxMana);
  setLabel(ManaRegenerationText, ManaRegeneration);
  setLabel(MagicResistText, MagicResistEnd);

  if (Health > MaxHealth) Health = MaxHealth;
  if (Health <= 0) Health = 0;
  if (Mana > MaxMana) Mana = MaxMana;
  if (Mana <= 0) Mana = 0;
}

}  // namespace tt
