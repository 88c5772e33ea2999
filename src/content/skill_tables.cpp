/*
 * Reads the skills' numbers and prices from the configuration, checks them, and copies them onto
 * the skill buttons and shop entries. readSkillTables goes through both heroes' six sections,
 * using a key list per skill to know which numbers must be there, and throws a DataError at the
 * first bad one, so a returned table is complete. applySkillContent then sets one skill's button
 * and shop from its part of that result. The two share no state beyond the SkillContent passed
 * between them.
 */
#include "content/skill_tables.hpp"

#include <string>
#include <vector>

#include "platform/core/config.hpp"
#include "skills/skill_button.hpp"
#include "skills/skill_shop.hpp"

namespace tt {

namespace {

using N = SkillNumber;

// Ties a key, written without its section, to the number it fills; needWill and needMana both fill
// Cost.
struct NumberKey {
  const char* key;
  N number;
};

// The numbers each skill's section must give, by hero and skill.
const std::vector<NumberKey>& keysOf(bool wiz, int n) {
  static const std::array<std::vector<NumberKey>, 7> warriorKeys = {{
      {},
      {{"disabledDuration", N::DisabledDuration}, {"factorDamage", N::FactorDamage}, {"needWill", N::Cost}, {"cooldown", N::Cooldown}},
      {{"factorDamage", N::FactorDamage}, {"needWill", N::Cost}, {"cooldown", N::Cooldown}},
      {{"damage", N::Damage}, {"needWill", N::Cost}, {"cooldown", N::Cooldown}},
      {{"factorDamage", N::FactorDamage}, {"needWill", N::Cost}, {"axes", N::Axes}, {"cooldown", N::Cooldown}},
      {{"minusArmor", N::MinusArmor}, {"factorDamage", N::FactorDamage}, {"needWill", N::Cost}, {"duration", N::Duration}, {"cooldown", N::Cooldown}},
      {{"heal", N::Heal}, {"needWill", N::Cost}, {"cooldown", N::Cooldown}},
  }};
  static const std::array<std::vector<NumberKey>, 7> wizardKeys = {{
      {},
      {{"factorDamage", N::FactorDamage}, {"needMana", N::Cost}, {"cooldown", N::Cooldown}},
      {{"factorDamage", N::FactorDamage}, {"needMana", N::Cost}, {"cooldown", N::Cooldown}},
      {{"factorDamage", N::FactorDamage}, {"needMana", N::Cost}, {"cooldown", N::Cooldown}, {"duration", N::Duration}},
      {{"needMana", N::Cost}, {"cooldown", N::Cooldown}, {"duration", N::Duration}},
      {{"needMana", N::Cost}, {"manaBurn", N::ManaBurn}, {"cooldown", N::Cooldown}},
      {{"duration", N::Duration}, {"magicResistReduce", N::MagicResistReduce}, {"needMana", N::Cost}, {"cooldown", N::Cooldown}},
  }};
  return (wiz ? wizardKeys : warriorKeys)[static_cast<std::size_t>(n)];
}

}  // namespace

SkillTables readSkillTables(const Config& cfg) {
  SkillTables out;
  for (bool wiz : {false, true})
    for (int n = 1; n <= 6; ++n) {
      const std::string section = std::string(wiz ? "wizard_" : "warrior_") + std::to_string(n);
      SkillContent& c = (wiz ? out.wizard : out.warrior)[static_cast<std::size_t>(n)];
      // Always throws, so the code after a failed check can rely on that check. The message gives
      // the file, line, field, what was expected and what was found.
      auto fail = [&](const std::string& key, const std::string& expected) {
        const std::string full = section + "." + key;
        throw DataError(cfg.file() + ":" + std::to_string(cfg.line(full)) + ": field " + full + ": expected " +
                        expected + (cfg.has(full) ? ", found '" + cfg.str(full) + "'" : ", found nothing"));
      };
      for (const NumberKey& k : keysOf(wiz, n)) {
        const std::string full = section + "." + k.key;
        if (!cfg.has(full)) fail(k.key, "one number, or ten (levels 1 to 10)");
        const std::vector<float> v = cfg.list(full);
        if (v.size() != 1 && v.size() != static_cast<std::size_t>(kMaxSkillLevel))
          fail(k.key, "one number, or ten (levels 1 to 10)");
        for (float x : v)
          if (x < 0 || (k.number == N::Cooldown && x <= 0))
            fail(k.key, k.number == N::Cooldown ? "cooldowns above 0" : "numbers of 0 or more");
        // The first value is the starting number. A single value leaves the per-level table unset
        // for this number; with ten, level 1 takes v[0] and level 10 takes v[9].
        c.start[static_cast<std::size_t>(k.number)] = v[0];
        if (v.size() > 1)
          for (int L = 1; L <= kMaxSkillLevel; ++L) c.table.levels[static_cast<std::size_t>(L)][k.number] = v[static_cast<std::size_t>(L - 1)];
      }
      const std::string nextKey = section + ".next";
      if (!cfg.has(nextKey)) fail("next", "nine prices (levels 1 to 9)");
      const std::vector<float> next = cfg.list(nextKey);
      if (next.size() != static_cast<std::size_t>(kMaxSkillLevel - 1)) fail("next", "nine prices (levels 1 to 9)");
      auto whole = [&](float g, const char* key) {
        // The range is tested before the cast because converting a float too large for int is
        // undefined. A price of 12.5 casts to 12, differs from itself and fails.
        if (g < 0 || g > 1e9f || g != static_cast<float>(static_cast<int>(g)))
          fail(key, "whole amounts of gold from 0 to 1000000000");
        return static_cast<int>(g);
      };
      // Stops before the top level, which has nothing to buy next: next[0] is the price of leaving
      // level 1 and next[8] that of leaving level 9.
      for (int L = 1; L < kMaxSkillLevel; ++L)
        c.table.levels[static_cast<std::size_t>(L)].next = whole(next[static_cast<std::size_t>(L - 1)], "next");
      if (n == 1) {
        // Skill 1 is already known, so its first purchase is the step from level 1 to 2; the
        // others must first be learned for learnPrice.
        c.firstPrice = *c.table.levels[1].next;
      } else {
        const std::string learn = section + ".learnPrice";
        if (!cfg.has(learn)) fail("learnPrice", "the gold to learn the skill");
        c.firstPrice = whole(cfg.num(learn), "learnPrice");
      }
    }
  return out;
}

// Writes only the numbers the section gave and for which this button returns a field; its other
// numbers keep their values.
void applySkillContent(const SkillContent& c, SkillButton& button, SkillShop& shop) {
  for (int i = 0; i < kSkillNumberCount; ++i)
    if (c.start[static_cast<std::size_t>(i)])
      if (float* f = button.number(static_cast<SkillNumber>(i))) *f = *c.start[static_cast<std::size_t>(i)];
  shop.table = c.table;
  shop.upgrade_price = c.firstPrice;
}

}  // namespace tt
