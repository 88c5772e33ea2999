#pragma once
// The campaign: a whole game played from a fresh store the way a player plays it. Mode 1 of every level
// in turn, then modes 2 and 3 of every level (the last level after every mode before it); after each fight the hero's gold goes through his real shop
// and skill screens by the plain policy of campaign_policy.hpp; a lost fight is retried, and an earlier
// fight is replayed for gold only when the step the policy wants next cannot be paid for.
#include <array>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace tt {

class Console;
class Engine;

struct CampaignOptions {
  bool wizard = false;
  std::string difficulty = "normal";
  float reaction = 0.3f;      // the bot answers the boss's moves this late
  int levels = 10;            // the campaign is the levels 1 to this
  double fightLimit = 600;    // seconds of game time; a longer fight is a stall, left through the pause
  int patience = 12;          // losses of one fight in a row (replays between them included) before stuck
  // What the shopping may buy: both, to play the game; one or neither, to measure what the other adds.
  bool buyGear = true, buySkills = true;
};

// One fight of a campaign.
struct CampaignFight {
  int level = 0, mode = 0;
  bool replay = false;        // played again for gold
  bool won = false, stalled = false;
  double seconds = 0;         // game time from the level's entry to its result
  long long gold = 0;         // what it paid
  long long goldAfter = 0;    // the hero's gold once he had shopped after it
  std::vector<std::string> bought;
};

struct CampaignResult {
  bool won = false;           // every level-mode of the campaign won
  std::string reason;         // why it stopped, when it did not
  std::vector<CampaignFight> fights;
  double gameSeconds = 0;     // the whole game's time, menus and shops included
  long long earned = 0, spent = 0, refunded = 0;
  std::array<int, 7> gear{};        // the piece worn in each slot at the end
  std::array<int, 7> skillLevels{}; // 1..6
  std::vector<int> slots;           // the skills in the quick slots at the end
};

// The order of the fights: mode 1 of each level in turn, then modes 2 and 3; a level that opens only after
// other wins (the last one needs every mode before it) has those fights played first.
std::vector<std::pair<int, int>> campaignOrder(int levels);

// Plays the campaign in the engine's game, from its start screen (a fresh store), writing one line a
// fight and a summary to `out` (nothing when null).
CampaignResult runCampaign(Engine& engine, Console& console, const CampaignOptions& options, std::ostream* out);

// The summary of one campaign, as the command line prints it last.
void printCampaignSummary(const CampaignResult& r, bool wizard, std::ostream& out);
// The table over many campaigns (one per seed) of one hero and difficulty: for each level-mode the
// campaigns that won it, its tries and its winning fights' times; and the whole game's figures.
void printCampaignTable(const std::vector<CampaignResult>& runs, const CampaignOptions& options, std::ostream& out);

}  // namespace tt
