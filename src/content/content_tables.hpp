#pragma once
#include <memory>

#include "platform/core/config.hpp"

namespace tt {

// Every data file of the game, read once and handed to the builders.
struct ContentTables {
  Config heroes;
  Config bosses;
  Config missiles;
  Config presets;
  Config settings;
  Config skills;
  Config equipment;

  // Reads the data files of the game's assets; throws DataError naming the file and line of the first bad one.
  static std::shared_ptr<const ContentTables> load();
  // The tables of the assets in use, read once per asset root, for builders called without tables (tests, tools).
  static const ContentTables& dataFolder();
};

// Reward gold of a level's three modes ("rewards.level_N"); throws DataError on a bad row.
struct ModeRewards {
  int mode1 = 0, mode2 = 0, mode3 = 0;
};
ModeRewards bossRewards(const Config& bosses, int level);
ModeRewards bossRewards(int level);  // from the data folder

}  // namespace tt
