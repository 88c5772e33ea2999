/*
 * Keeps a hero's gold in the store and works out his numbers from a base plus the bonuses of the
 * pieces he wears. A change of gear fixes the base first, then edits the slot, then sums
 * everything again and hands the result to the hero's own writeNumbers. Nothing is summed until a
 * base is known, so a hero whose gear was never touched keeps the numbers in his fields.
 */
#include "heroes/hero_stats.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/ui/labels.hpp"
#include "progress/combat.hpp"

namespace tt {

void HeroStats::start() {
  auto& store = engine().store();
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

// Reads the fields once, before any sum is written into them. Reading them again later would put
// the worn bonuses into the base and count them twice.
void HeroStats::knowBase() {
  if (baseKnown_) return;
  base_ = currentNumbers();
  baseKnown_ = true;
}

GearNumbers HeroStats::base() const { return baseKnown_ ? base_ : currentNumbers(); }

void HeroStats::setBase(const GearNumbers& numbers) {
  base_ = numbers;
  baseKnown_ = true;
  deriveNumbers();
}

void HeroStats::wear(int slot, int number, const GearNumbers& bonus) {
  if (slot < 0 || slot >= kGearSlots) return;
  knowBase();
  worn_[static_cast<std::size_t>(slot)] = {number, bonus};
  deriveNumbers();
}

void HeroStats::takeOff(int slot, int number) {
  if (slot < 0 || slot >= kGearSlots || worn_[static_cast<std::size_t>(slot)].number != number) return;
  knowBase();
  worn_[static_cast<std::size_t>(slot)] = {};
  deriveNumbers();
}

int HeroStats::wornNumber(int slot) const {
  return slot >= 0 && slot < kGearSlots ? worn_[static_cast<std::size_t>(slot)].number : 0;
}

void HeroStats::countAsWorn(int slot, int number, const GearNumbers& bonus) {
  if (slot < 0 || slot >= kGearSlots) return;
  worn_[static_cast<std::size_t>(slot)] = {number, bonus};
  // The numbers as they stand count every piece worn: the base is what is left without them.
  GearNumbers n = currentNumbers();
  for (const Worn& w : worn_) {
    n.damage -= w.bonus.damage;
    n.armor -= w.bonus.armor;
    n.health -= w.bonus.health;
    n.resource -= w.bonus.resource;
    n.speed -= w.bonus.speed;
    // The sign is reversed because gear lowers MagicResist: a base of 100 with a bonus of 10
    // stands at 90, and adding 10 back gives 100.
    n.magicResist += w.bonus.magicResist;
    n.regeneration -= w.bonus.regeneration;
  }
  base_ = n;
  baseKnown_ = true;
  deriveNumbers();
}

void HeroStats::deriveNumbers() {
  if (!baseKnown_) return;  // nothing was ever worn or taken off: the numbers are the hero's own
  GearNumbers n = base_;
  for (const Worn& w : worn_) {
    n.damage += w.bonus.damage;
    n.armor += w.bonus.armor;
    n.health += w.bonus.health;
    n.resource += w.bonus.resource;
    n.speed += w.bonus.speed;
    n.magicResist -= w.bonus.magicResist;
    n.regeneration += w.bonus.regeneration;
  }
  writeNumbers(n);
}

// damageResist is a fraction and the other two are percentages: a damageResist of 0.25 gives a
// damageResistEnd of 75.
void HeroStats::deriveResists() {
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
