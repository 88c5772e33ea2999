/*
 * Regenerates the wizard's mana, prices his attack from his spell damage, and keeps his numbers
 * rounded, bounded and displayed every frame. Regeneration runs before the rounding and the final
 * clamp, so a step may overshoot the maximum and is cut back in the same update. The gear numbers
 * carry maxima and the regeneration rate, leaving current health and mana alone.
 */
#include "heroes/wizard_stats.hpp"

#include <string>

#include "heroes/hero_controller_base.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "progress/combat.hpp"

namespace tt {

void WizardStats::reflect(TypeBuilder<WizardStats>& b) {
  using W = WizardStats;
  reflectGold(b);
  b.field("SpellDamage", &W::SpellDamage).field("SpellDamageText", &W::SpellDamageText);
  reflectDefence(b);
  b.field("Mana", &W::Mana)
      .field("MaxMana", &W::MaxMana)
      .field("NeedManaForAttack", &W::NeedManaForAttack)
      .field("NeedManaText", &W::NeedManaText)
      .field("ManaText", &W::ManaText)
      .field("ManaBar", &W::ManaBar)
      .field("ManaSlider", &W::ManaSlider)
      .field("ManaRegeneration", &W::ManaRegeneration)
      .field("ManaRegenerationText", &W::ManaRegenerationText)
      .privateField("ManaRegenTime", &W::ManaRegenTime);
}
TT_REGISTER(WizardStats)

void WizardStats::update() {
  // Taken before the rounding below and not rounded itself: a SpellDamage of 25 costs 12.5 mana.
  NeedManaForAttack = SpellDamage * 0.5f;
  setLabel(NeedManaText, NeedManaForAttack);

  auto* ctrl = heroControllerOn(&gameObject());
  bool paused = ctrl && (ctrl->manaShieldActive() || ctrl->Skill_1_Use);
  // While paused, ManaRegenTime keeps its value, so regeneration resumes where it stopped.
  if (Mana < MaxMana && !paused) {
    ManaRegenTime += engine().time().deltaTime();
    const float R = ManaRegeneration;
    // Fast rates pay in bigger steps, so one step per frame still keeps up.
    float step = 0;
    if (R <= 150) step = 1;
    else if (R <= 300) step = 4;
    else if (R <= 1000) step = 10;
    // The wait is step / R seconds: at R = 200 the step is 4, paid after 0.02 s. With R at 0 the
    // wait is infinite and no mana comes.
    if (step > 0 && ManaRegenTime >= step / R) {
      Mana += step;
      ManaRegenTime = 0;
    }
  }

  for (float* v : {&SpellDamage, &Armor, &Health, &MaxHealth, &Mana, &MaxMana, &MagicResist}) *v = roundHalfEven(*v);
  deriveResists();

  writeSharedTexts();
  setLabel(SpellDamageText, SpellDamage);
  setLabel(ManaText, MaxMana);
  setLabel(ManaBar, ratioText(Mana, MaxMana));
  setBar(ManaSlider, Mana, MaxMana);
  setLabel(ManaRegenerationText, ManaRegeneration);

  clampHealth();
  if (Mana > MaxMana) Mana = MaxMana;
  if (Mana <= 0) Mana = 0;
}

GearNumbers WizardStats::currentNumbers() const {
  return {.damage = SpellDamage, .armor = Armor, .health = MaxHealth, .resource = MaxMana,
          .magicResist = MagicResist, .regeneration = ManaRegeneration};
}

void WizardStats::writeNumbers(const GearNumbers& n) {
  SpellDamage = n.damage;
  Armor = n.armor;
  MaxHealth = n.health;
  MaxMana = n.resource;
  MagicResist = n.magicResist;
  ManaRegeneration = n.regeneration;
}

}  // namespace tt
