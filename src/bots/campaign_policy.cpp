#include "bots/campaign_policy.hpp"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

// The share of physical damage armour A lets through (the game's armour curve).
float physicalThrough(float armor) { return 1.0f / (1.0f + 0.02f * std::max(armor, -49.0f)); }

// What the bots manage in a fight, as the campaign has seen them play: about one swing in two lands,
// a cast goes out about every 0.9 s when mana allows, the boss stands in a pool or a storm half of the
// time, and half of the shield's or the mana's worth goes to taking hits.
constexpr float kSwingsLanded = 0.5f;
constexpr float kCastCycle = 0.9f;
constexpr float kCastTime = 0.64f;
constexpr float kInZone = 0.5f;
constexpr float kGuardShare = 0.5f;
constexpr float kChargeTime = 3.0f;  // the wizard's charged missile
constexpr float kStormHeld = 2.0f;   // how long a snowstorm is held in one use
// A boss's hits are taken as half physical and half magic: the numbers alone do not say which it deals.
constexpr float kPhysicalShare = 0.5f;
// A stunned boss neither hits nor moves out of reach: the hero's damage in those seconds counts half
// again, and its hits are spared while it lasts (a stun is never quite all of a fight).
constexpr float kStunDamage = 0.5f;
constexpr float kMostStunned = 0.8f;
// Running force helps a little: out from under what falls, back into reach sooner.
constexpr float kRunWeight = 0.25f;

bool slotted(unsigned mask, int skill) { return (mask >> skill) & 1u; }

FightScore scoreWith(const HeroModel& h, const FightNeeds& f, unsigned mask) {
  FightScore s;
  const float bp = physicalThrough(f.bossArmor);
  const float bm = std::max(0.0f, f.bossMagicThrough) / 100.0f;
  const float bossHealth = std::max(1.0f, f.bossHealth) * static_cast<float>(std::max(1, f.kills));
  const float health = f.oneHealth ? 1.0f : std::max(1.0f, h.gear.health);
  const float incoming =
      kPhysicalShare * physicalThrough(h.gear.armor) + (1 - kPhysicalShare) * std::max(0.0f, h.gear.magicResist) / 100.0f;
  float stunned = 0;      // seconds of stun per second of fight
  float healing = 0;      // health per second
  float damage = 0;       // per second
  if (!h.wizard) {
    const float D = std::max(0.0f, h.gear.damage);
    const float swings = kSwingsLanded * std::max(0.1f, h.attackSpeed) / 3.0f;
    // Will comes from hits that land: a tenth of the most will each.
    const float willIncome = 0.1f * std::max(0.0f, h.gear.resource) * swings;
    std::array<float, 7> uses{};
    float demand = 0;
    for (int n = 1; n <= 6; ++n) {
      const SkillModel& k = h.skills[static_cast<std::size_t>(n)];
      if (k.level <= 0 || !slotted(mask, n)) continue;
      uses[static_cast<std::size_t>(n)] = 1.0f / (std::max(0.1f, k.cooldown) + 1.0f);
      demand += k.cost * uses[static_cast<std::size_t>(n)];
    }
    const float paid = demand > willIncome && demand > 0 ? willIncome / demand : 1.0f;
    float armourBroken = 0, brokenThrough = bp;
    for (int n = 1; n <= 6; ++n) {
      const SkillModel& k = h.skills[static_cast<std::size_t>(n)];
      const float u = uses[static_cast<std::size_t>(n)] * paid;
      if (u <= 0) continue;
      switch (n) {
        case 1:  // a stronger swing that stuns
          damage += (k.factor - 1) * D * bp * u;
          stunned += k.disabled * u;
          break;
        case 2: damage += k.factor * D * bp * u; break;      // the dagger
        case 3: damage += k.damage * bm * u; break;          // the flask's fire, magic
        case 4: damage += k.axes * k.factor * D * bp * u; break;
        case 5:  // a stronger swing that breaks the armour for a while
          damage += (k.factor - 1) * D * bp * u;
          armourBroken = std::min(1.0f, armourBroken + k.duration * u);
          brokenThrough = physicalThrough(f.bossArmor * k.minusArmor / 100.0f);
          break;
        case 6: healing += k.heal / 100.0f * D * bp * u; break;
        default: break;
      }
    }
    damage += D * bp * swings + D * swings * (brokenThrough - bp) * armourBroken;
  } else {
    const float SD = std::max(1.0f, h.gear.damage);
    const float fireballCost = 0.5f * SD;
    std::array<float, 7> uses{};
    float busy = 0, demand = 0, manaBack = 0;
    for (int n = 1; n <= 6; ++n) {
      const SkillModel& k = h.skills[static_cast<std::size_t>(n)];
      if (k.level <= 0 || !slotted(mask, n)) continue;
      const float castFor = n == 2 ? kChargeTime + kCastTime : n == 1 ? kStormHeld : kCastTime;
      const float u = 1.0f / (std::max(0.1f, k.cooldown) + castFor);
      uses[static_cast<std::size_t>(n)] = u;
      busy += castFor * u;
      demand += k.cost * u;
      if (n == 5) manaBack += k.manaBurn / 100.0f * std::max(0.0f, f.bossMana) * u;
    }
    // The fight's length decides how much the mana he starts with adds: found in two rounds.
    float seconds = 60;
    float resistOpen = 0, reduce = 0;
    for (int round = 0; round < 2; ++round) {
      const float manaIn = std::max(0.0f, h.gear.regeneration) + std::max(0.0f, h.gear.resource) / seconds + manaBack;
      const float paid = demand > manaIn && demand > 0 ? manaIn / demand : 1.0f;
      const float left = std::max(0.0f, manaIn - demand * paid);
      const float casts = std::min((1 - std::min(0.9f, busy * paid)) / kCastCycle, left / fireballCost);
      damage = 0;
      stunned = resistOpen = reduce = 0;
      for (int n = 1; n <= 6; ++n) {
        const SkillModel& k = h.skills[static_cast<std::size_t>(n)];
        const float u = uses[static_cast<std::size_t>(n)] * paid;
        if (u <= 0) continue;
        switch (n) {
          case 1: damage += kInZone * kStormHeld * k.factor * SD * bm * u; break;  // burns once a second
          case 2: damage += k.factor * SD * bm * u; break;
          case 3: damage += kInZone * k.duration * k.factor * SD * bm * u; break;  // the pool burns once a second
          case 4: stunned += k.duration * u; break;
          case 6:
            resistOpen = std::min(1.0f, resistOpen + k.duration * u);
            reduce = k.resistReduce / 100.0f;
            break;
          default: break;
        }
      }
      damage += casts * SD * (bm + resistOpen * reduce);
      seconds = bossHealth / std::max(0.01f, damage * (1 + kStunDamage * std::min(kMostStunned, stunned)));
    }
  }
  stunned = std::min(kMostStunned, stunned);
  s.offense = std::max(0.01f, damage * (1 + kStunDamage * stunned));
  s.seconds = bossHealth / s.offense;
  float lasts = health / std::max(0.01f, incoming) + healing * s.seconds / std::max(0.01f, incoming);
  if (!h.wizard) {
    const float shieldTakes = kPhysicalShare * physicalThrough(h.shieldArmor) +
                              (1 - kPhysicalShare) * std::max(0.0f, h.shieldMagicThrough) / 100.0f;
    lasts += kGuardShare * std::max(0.0f, h.shieldHealth) / std::max(0.01f, shieldTakes);
  } else {
    lasts += kGuardShare * std::max(0.0f, h.gear.resource);  // the mana shield pays hits as they come
  }
  s.endurance = std::max(0.01f, lasts / (1 - stunned));
  s.value = std::log(s.offense) + std::log(s.endurance);
  if (h.gear.speed > 0) s.value += kRunWeight * std::log(h.gear.speed);
  return s;
}

unsigned maskOf(const std::vector<int>& skills) {
  unsigned m = 0;
  for (int n : skills) m |= 1u << n;
  return m;
}

}  // namespace

std::vector<int> bestSlots(const HeroModel& hero, const FightNeeds& fight) {
  // Each learned skill by what it adds alone; the three best that add anything.
  const float none = scoreWith(hero, fight, 0).value;
  std::vector<std::pair<float, int>> gains;
  for (int n = 1; n <= 6; ++n)
    if (hero.skills[static_cast<std::size_t>(n)].level > 0)
      gains.emplace_back(scoreWith(hero, fight, 1u << n).value - none, n);
  std::stable_sort(gains.begin(), gains.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> out;
  for (const auto& [gain, n] : gains)
    if (gain > 0 && out.size() < 3) out.push_back(n);
  return out;
}

FightScore scoreFight(const HeroModel& hero, const FightNeeds& fight) {
  return scoreWith(hero, fight, maskOf(bestSlots(hero, fight)));
}

StepChoice chooseStep(const HeroModel& now, const std::vector<ShopStep>& steps, const FightNeeds& fight) {
  StepChoice best;
  const float base = scoreFight(now, fight).value;
  constexpr float kNothing = 1e-4f;  // a step that adds less changes nothing the fight needs
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const float gain = scoreFight(steps[i].after, fight).value - base;
    if (gain <= kNothing) continue;
    const float perGold = gain / static_cast<float>(std::max(1, steps[i].price));
    if (best.index < 0 || perGold > best.perGold) best = {static_cast<int>(i), gain, perGold};
  }
  return best;
}

}  // namespace tt
