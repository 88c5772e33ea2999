#pragma once
// The campaign's shopping: what a plain player buys between fights. He weighs each step he could take
// (the next pieces of every slot, one level of a skill) by how much it adds to what the next fight needs,
// per gold, and takes the best one while he can pay for it; when he cannot, he saves for it.
//
// What a fight needs is read from the numbers alone, the same way for every boss: how fast the hero wears
// the boss down (his hits through its armour or its guard against magic, his skills as often as their
// cooldowns and his will or mana allow) and how long he lasts against its hits (his health through his
// armour and resistance, the shield or the mana that takes hits in his place). A fight is won when the
// second outlasts the first, so a step is worth the growth of their product: the sum of their logarithms.
#include <array>
#include <string>
#include <vector>

#include "heroes/hero_stats.hpp"

namespace tt {

// A skill's numbers at one level, as its button holds them.
struct SkillModel {
  int level = 0;  // 0: not learned
  float factor = 1, cost = 0, cooldown = 1, disabled = 0, damage = 0, minusArmor = 100, duration = 0, heal = 0,
        manaBurn = 0, resistReduce = 0, axes = 0;
};

// What the policy knows of a hero.
struct HeroModel {
  bool wizard = false;
  GearNumbers gear;          // his numbers as worn: damage, armour, health, will or mana, running force,
                             // magic let through (percent), mana regeneration
  float attackSpeed = 3;     // the warrior's swing rate
  float shieldHealth = 0, shieldArmor = 0, shieldMagicThrough = 100;  // the warrior's worn shield
  std::array<SkillModel, 7> skills{};  // 1..6
};

// The next fight, from its boss's numbers as the difficulty set them.
struct FightNeeds {
  float bossArmor = 0;
  float bossMagicThrough = 100;  // percent of magic that reaches its health
  float bossHealth = 100;
  float bossMana = 0;            // its most mana
  int kills = 1;                 // the three-kill mode: 3
  bool oneHealth = false;        // the one-health-point mode
};

// How the hero fares against the fight: the two halves and their sum of logarithms.
struct FightScore {
  float offense = 0;   // damage per second through the boss's defences
  float endurance = 0; // seconds of the boss's hitting he lasts, in units of one hit rate
  float seconds = 0;   // the fight's length at that pace
  float value = 0;
};
FightScore scoreFight(const HeroModel& hero, const FightNeeds& fight);
// The skills worth a quick slot (three at most, learned only), best first.
std::vector<int> bestSlots(const HeroModel& hero, const FightNeeds& fight);

// One step the hero could take in a shop.
struct ShopStep {
  enum class Kind { Piece, Skill } kind = Kind::Piece;
  int slot = 0;     // the piece's slot (0..6) or the skill (1..6)
  int number = 0;   // the piece's number (1..15) or the skill's new level
  int price = 0;    // gold it costs, less what the piece it replaces sells for
  int upFront = 0;  // gold needed to take it (a piece is paid before the old one is sold)
  HeroModel after;  // the hero once it is taken
  std::string name;
};
// Of the steps, the one that adds the most to the fight per gold (-1 when none adds anything), and
// what it adds.
struct StepChoice {
  int index = -1;
  float gain = 0;
  float perGold = 0;
};
StepChoice chooseStep(const HeroModel& now, const std::vector<ShopStep>& steps, const FightNeeds& fight);

}  // namespace tt
