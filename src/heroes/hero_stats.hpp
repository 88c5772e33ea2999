#pragma once
#include <array>

#include "platform/core/game_object.hpp"
#include "progress/combat.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

class Slider;
class Text;

// The numbers of a hero that what he wears changes, or what one piece changes them by. A piece's magic
// resistance is taken off the hero's, whose MagicResist is the share of magic that gets through.
struct GearNumbers {
  float damage = 0;        // weapon damage (the warrior's Damage), spell damage (the wizard's SpellDamage)
  float armor = 0;
  float health = 0;        // maximum health
  float resource = 0;      // maximum will or mana
  float speed = 0;         // running force (the warrior's controller Speed)
  float magicResist = 0;
  float regeneration = 0;  // mana regeneration
  bool operator==(const GearNumbers&) const = default;
};

// What both heroes' stats have alike: gold with its save key, armour and resistances, health and the
// panel and bar texts of those. Each hero adds his resource (will or mana) and orders his own frame.
//
// The numbers gear changes are derived, never accumulated: they are the hero's own (his base, the numbers
// with nothing worn) plus what each slot's worn piece adds, summed again in slot order whenever a piece
// goes on or comes off. Taking a piece off therefore gives back exactly the numbers he had without it.
// The fields stay the current values: something that writes one directly holds until the next change of
// gear.
class HeroStats : public HeroPurse {
 public:
  static constexpr int kGearSlots = 7;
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
  int gold() const override { return Gold; }
  // Full health and the hero's resource as a fight starts: the level flow's retry and return.
  virtual void refill() = 0;
  // Modes 1 and 2 refill the hero; mode 3 leaves him one health point and his resource as it is.
  void prepareForMode(int mode);

  // Gear, by slot (0..6) and the piece's number in it (1..15; 0 for nothing worn). Wearing replaces what
  // the slot held; taking off clears the slot only if that piece is the one worn there.
  void wear(int slot, int number, const GearNumbers& bonus);
  void takeOff(int slot, int number);
  int wornNumber(int slot) const;
  // A piece the hero's numbers already count as they stand (the scene's starter weapons): worn, and his
  // base becomes what the numbers are without every piece worn.
  void countAsWorn(int slot, int number, const GearNumbers& bonus);
  // The numbers with nothing worn. Until set (or until the first piece goes on or off) they are the
  // current numbers.
  GearNumbers base() const;
  void setBase(const GearNumbers& numbers);
  // Writes base plus the worn pieces into the hero's numbers.
  void deriveNumbers();

 protected:
  HeroStats() = default;
  HeroStats(const HeroStats&) = default;

  // The hero's gear numbers as the fields hold them now, and written back.
  virtual GearNumbers currentNumbers() const = 0;
  virtual void writeNumbers(const GearNumbers& n) = 0;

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
  struct Worn {
    int number = 0;
    GearNumbers bonus;
  };
  void knowBase();
  bool baseKnown_ = false;
  GearNumbers base_;
  std::array<Worn, kGearSlots> worn_{};

  template <class T, class M>
  static void sharedField(TypeBuilder<T>& b, const char* name, M HeroStats::*m) {
    b.template fieldAt<M>(name, [m](T& t) -> M& { return t.*m; });
  }
};

}  // namespace tt
