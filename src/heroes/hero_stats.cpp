/*
 * Loads and credits gold, derives the resistances and fills the stat labels that both heroes
 * share.
 */
#include "heroes/hero_stats.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/ui/labels.hpp"
#include "progress/combat.hpp"

namespace tt {

void HeroStats::start() {
  auto& store = engine().store();
  // Without a saved key, Gold keeps the value it already has.
  if (store.hasKey(goldKey())) Gold = store.getInt(goldKey());
  store.commit();
}

void HeroStats::creditGold(int amount) {
  Gold = addSaturated(Gold, amount);
  engine().store().setInt(goldKey(), Gold);
}

void HeroStats::prepareForMode(int mode) {
  if (mode == 3) {
    Health = 1;
    return;
  }
  refill();
}

void HeroStats::deriveResists() {
  // MagicResist 80 gives MagicResistEnd 20, the panel's number. A damageResist of 0.25 gives
  // damageResistEnd 75, the percentage of a physical hit that gets through.
  MagicResistEnd = 100 - MagicResist;
  damageResist = armorResist(Armor);
  damageResistEnd = 100 - damageResist * 100;
}

void HeroStats::writeSharedTexts() {
  setLabel(GoldText, std::to_string(Gold));
  setLabel(ArmorText, Armor);
  setLabel(HealthText, MaxHealth);
  setLabel(HealthBar, ratioText(Health, MaxHealth));
  setBar(HealthSlider, Health, MaxHealth);
  setLabel(MagicResistText, MagicResistEnd);
}

void HeroStats::clampHealth() {
  if (Health > MaxHealth) Health = MaxHealth;
  if (Health <= 0) Health = 0;
}

}  // namespace tt
