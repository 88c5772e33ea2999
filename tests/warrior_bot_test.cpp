// The warrior's bot against a boss whose pause after a blow on his shield is shorter than a swing and the
// shield back up once he has seen it, a reaction late.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/autoplay.hpp"
#include "game_scene.hpp"
#include "progress/to_level_1.hpp"

namespace tt::test {
namespace {

// The gorilla stops its charge on the raised shield and pauses 1.27 s: seen 0.3 s late, too short for the
// shield down, a swing and the shield back up. Having seen that pause, the bot lowers the shield as the
// next blow lands on it and swings into the pause: he wins in front of the gorilla, every blow on the
// shield, in well under the two and a half minutes it took when he scored only on its back.
TEST(WarriorBot, SwingsIntoThePauseHeHasLearnedFollowsABlowOnHisShield) {
  testing::SavedKeys keys = {{"DLevelChose", 1}};
  for (int n = 1; n < 6; ++n) keys.push_back({levelKey(n, 1), 1});
  testing::ConsoleGame g(keys, 0);
  const std::string line = runAutoplayFight(g.f.engine, g.console, "warrior", 6, 1, "normal", 0.3f, 8);
  float seconds = 0;
  int gold = 0, health = 0, max = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "Победа %f s %d gold, hero health %d/%d", &seconds, &gold, &health, &max), 4)
      << line;
  EXPECT_LT(seconds, 100) << line;
  EXPECT_EQ(health, max) << line;
}

}  // namespace
}  // namespace tt::test
