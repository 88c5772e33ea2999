#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bots/campaign.hpp"
#include "bots/campaign_policy.hpp"
#include "game_binary.hpp"
#include "game_scene.hpp"
#include "platform/core/engine.hpp"
#include "progress/save_keys.hpp"
#include "progress/to_level_1.hpp"

namespace tt {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Every fight of a whole game comes after the wins that open its level, each once: the last level needs
// every mode before it, which a plain "mode 1 of each level first" order never reaches.
TEST(Campaign, TheOrderPlaysEveryFightOnceAfterTheWinsThatOpenIt) {
  for (int levels : {1, 2, 9, ToLevel_1::kLevels}) {
    SCOPED_TRACE(levels);
    const auto order = campaignOrder(levels);
    EXPECT_EQ(order.size(), static_cast<std::size_t>(levels * 3));
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto [level, mode] = order[i];
      auto before = [&](std::pair<int, int> f) {
        return std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i), f) != order.begin() + static_cast<std::ptrdiff_t>(i);
      };
      EXPECT_FALSE(before(order[i])) << level << "/" << mode << " twice";
      for (auto w : winsOpening(level)) EXPECT_TRUE(before(w)) << level << "/" << mode << " before " << w.first << "/" << w.second;
      if (mode > 1) EXPECT_TRUE(before({level, 1})) << level << "/" << mode;
    }
  }
  // Mode 1 of the levels that open one by one still comes first.
  const auto ten = campaignOrder(ToLevel_1::kLevels);
  for (int l = 1; l < ToLevel_1::kLevels; ++l) EXPECT_EQ(ten[static_cast<std::size_t>(l - 1)], std::pair(l, 1));
}

// Two levels from a fresh store: every level-mode won in the campaign's order, a line a fight that
// says what the fight paid and what was bought, and a summary whose gold agrees with the saved purse.
TEST(Campaign, AShortCampaignWinsEveryModeInOrderAndItsLinesAndSummaryAgreeWithTheStore) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    testing::ConsoleGame g;
    CampaignOptions o;
    o.wizard = wizard;
    o.levels = 2;
    std::ostringstream out;
    const CampaignResult r = runCampaign(g.f.engine, g.console, o, &out);
    ASSERT_TRUE(r.won) << r.reason << "\n" << out.str();

    // The order a player meets them in: mode 1 of each level, then modes 2 and 3 of each.
    const std::vector<std::pair<int, int>> order = {{1, 1}, {2, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}};
    std::vector<std::pair<int, int>> won;
    long long paid = 0;
    for (const CampaignFight& f : r.fights) {
      paid += f.gold;
      if (f.won && !f.replay) won.emplace_back(f.level, f.mode);
      EXPECT_EQ(f.won, f.gold > 0) << "only a win pays";
    }
    EXPECT_EQ(won, order);
    EXPECT_EQ(r.earned, paid);

    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), r.fights.size() + 3) << out.str();  // the fights, then the summary's three
    const std::regex fightLine(R"(L(\d+) +M(\d) (try \d+|replay) +(won|lost|stall) +[0-9.]+ s +\+(\d+) gold = (\d+) *( bought: .+)?)");
    for (std::size_t i = 0; i < r.fights.size(); ++i) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(lines[i], m, fightLine)) << lines[i];
      EXPECT_EQ(std::stoi(m[1]), r.fights[i].level);
      EXPECT_EQ(std::stoll(m[5]), r.fights[i].gold);
      EXPECT_EQ(std::stoll(m[6]), r.fights[i].goldAfter);
      EXPECT_EQ(m[7].matched, !r.fights[i].bought.empty()) << lines[i];
    }
    EXPECT_EQ(lines[r.fights.size()].rfind("won: " + std::to_string(r.fights.size()) + " fights", 0), 0u)
        << lines[r.fights.size()];

    // What it spent went through the shops: the saved purse is what was earned, less what was spent,
    // plus what the pieces it sold gave back.
    MemoryPrefs saved = g.f.store.crashed();
    EXPECT_GT(r.spent, 0);
    EXPECT_EQ(saved.getInt(wizard ? keys::kWizardGold : keys::kWarriorGold), r.earned - r.spent + r.refunded);
    EXPECT_EQ(r.fights.back().goldAfter, r.earned - r.spent + r.refunded);
    for (auto [level, mode] : order) EXPECT_EQ(saved.getInt(levelKey(level, mode)), 1);
  }
}

// A fight that never ends is left through the pause, counts as lost, and the campaign stops with the
// reason once its patience is spent, from the menu it came back to.
TEST(Campaign, AFightThatGoesOnTooLongIsLeftThroughThePauseAndTheCampaignStopsStuck) {
  testing::ConsoleGame g;
  CampaignOptions o;
  o.fightLimit = 3;
  o.patience = 2;
  std::ostringstream out;
  const CampaignResult r = runCampaign(g.f.engine, g.console, o, &out);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.reason, "level 1 mode 1 lost 2 times in a row");
  ASSERT_EQ(r.fights.size(), 2u);
  for (const CampaignFight& f : r.fights) {
    EXPECT_TRUE(f.stalled);
    EXPECT_FALSE(f.won);
  }
  EXPECT_NE(out.str().find("stuck: level 1 mode 1 lost 2 times in a row"), std::string::npos) << out.str();
  EXPECT_FLOAT_EQ(g.f.engine.time().timeScale(), 1.0f) << "the pause was left";
  EXPECT_EQ(g.f.store.crashed().getInt(levelKey(1, 1)), 0);
}

// The shopping policy weighs a step by what it adds to the fight per gold: a step that changes nothing
// the fight needs is never bought, whatever it costs.
TEST(CampaignPolicy, TakesTheStepThatAddsMostPerGoldAndNeverOneThatAddsNothing) {
  HeroModel warrior;
  warrior.gear = {.damage = 10, .armor = 5, .health = 100, .resource = 100, .speed = 150, .magicResist = 100};
  warrior.skills[1].level = 1;
  FightNeeds fight{.bossArmor = 10, .bossHealth = 300};
  auto step = [&](int price, auto change) {
    ShopStep s;
    s.price = s.upFront = price;
    s.after = warrior;
    change(s.after);
    return s;
  };
  const ShopStep nothing = step(1, [](HeroModel&) {});
  const ShopStep regeneration = step(1, [](HeroModel& h) { h.gear.regeneration += 5; });  // a wizard's number
  const ShopStep sword = step(100, [](HeroModel& h) { h.gear.damage += 10; });
  const ShopStep dearSword = step(1000, [](HeroModel& h) { h.gear.damage += 10; });
  const ShopStep armour = step(100, [](HeroModel& h) { h.gear.armor += 1; });

  struct Case {
    std::vector<ShopStep> steps;
    int chosen;
  };
  const Case cases[] = {
      {{nothing, regeneration}, -1},
      {{nothing, dearSword}, 1},
      {{dearSword, sword}, 1},
      {{armour, sword, nothing}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseStep(warrior, c.steps, fight).index, c.chosen);

  // More damage never slows the fight, more health never shortens the hero's stand.
  const FightScore base = scoreFight(warrior, fight), stronger = scoreFight(sword.after, fight);
  EXPECT_LT(stronger.seconds, base.seconds);
  EXPECT_GT(stronger.value, base.value);
}

TEST(Campaign, TheCommandLinePlaysSeveralCampaignsAndTablesThem) {
  const testing::BinaryRun r = testing::runBinary("--campaigns 2 --levels 1 --seed 5");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  for (const char* says : {"campaign 1 of 2, seed 5", "campaign 2 of 2, seed 6", "warrior, normal, reaction 0.30 s, 2 campaigns",
                           "L1  M1 |  2/2 |", "campaigns won 2/2"})
    EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
}

}  // namespace
}  // namespace tt
