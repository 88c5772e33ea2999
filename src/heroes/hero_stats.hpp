#pragma once
#include "platform/core/game_object.hpp"
#include "progress/combat.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

class Slider;
class Text;

// What both heroes' stats have alike: gold with its save key, armour and resistances, health and the
// panel and bar texts of those. Each hero adds his resource (will or mana) and orders his own frame.
class HeroStats : public HeroPurse {
 public:
  int Gold = 0;
  Ref<Text> GoldText;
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

  // Loads the hero's gold from his key when the store has it.
  void start() override;

  // The hero's gold key ("WarriorGold", "WizardGold").
  virtual const char* goldKey() const = 0;
  // Adds (or with a negative amount takes) gold, saturating at the 32-bit range, and writes the key.
  // The caller commits.
  void creditGold(int amount) override;
  // Full health and the hero's resource as a fight starts: the level flow's retry and return.
  virtual void refill() = 0;
  // Modes 1 and 2 refill the hero; mode 3 leaves him one health point and his resource as it is.
  void prepareForMode(int mode);

 protected:
  HeroStats() = default;
  HeroStats(const HeroStats&) = default;

  // MagicResistEnd and the armour factor from the rounded numbers.
  void deriveResists();
  // Gold, armour, health and magic-resistance texts and the health bar.
  void writeSharedTexts();
  void clampHealth();

  // The shared fields in hero stats type T's record, in T's declared order: the gold comes first, the
  // defence (armour to the health bar) after the hero's own damage.
  template <class T>
  static void reflectGold(TypeBuilder<T>& b) {
    sharedField(b, "Gold", &HeroStats::Gold);
    sharedField(b, "GoldText", &HeroStats::GoldText);
  }
  template <class T>
  static void reflectDefence(TypeBuilder<T>& b) {
    sharedField(b, "Armor", &HeroStats::Armor);
    b.limit("Armor", kArmorRange);
    sharedField(b, "ArmorText", &HeroStats::ArmorText);
    sharedField(b, "damageResist", &HeroStats::damageResist);
    sharedField(b, "damageResistEnd", &HeroStats::damageResistEnd);
    sharedField(b, "MagicResist", &HeroStats::MagicResist);
    sharedField(b, "MagicResistText", &HeroStats::MagicResistText);
    sharedField(b, "MagicResistEnd", &HeroStats::MagicResistEnd);
    sharedField(b, "Health", &HeroStats::Health);
    sharedField(b, "MaxHealth", &HeroStats::MaxHealth);
    sharedField(b, "HealthText", &HeroStats::HealthText);
    sharedField(b, "HealthBar", &HeroStats::HealthBar);
    sharedField(b, "HealthSlider", &HeroStats::HealthSlider);
  }

 private:
  template <class T, class M>
  static void sharedField(TypeBuilder<T>& b, const char* name, M HeroStats::*m) {
    b.template fieldAt<M>(name, [m](T& t) -> M& { return t.*m; });
  }
};

}  // namespace tt
