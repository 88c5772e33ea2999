/*
 * Feeds the console one command at a time and compares its answers, then checks the engine or asks
 * the console again to see what the command really did. ConsoleGame puts "refused: " before the
 * answer of a command that failed, while a bare Console returns false and leaves the text as it
 * is. Commands in one test act on the same running game, so the order of a table's rows matters
 * wherever a later row reads what an earlier one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_scene.hpp"
#include "platform/console/console.hpp"

namespace tt {
namespace {

using testing::ConsoleGame;

// With a start position of 0, rfind can match only at the front, so this tests the prefix without
// searching the rest.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Both ways a script once held a button across the scene load its own press started.
TEST(ConsoleHold, AHoldAcrossASceneLoadEndsWithTheSceneInsteadOfReleasingFreedMemory) {
  const std::vector<std::vector<std::string>> scripts = {
      {"call Canvas/Loader loadingGame.LowQuality", "hold Canvas/Advert 0.5"},
      {"hold Canvas/DefaultQuality 0.5", "hold Canvas/DefaultQuality 0.5"},
  };
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.front());
    ConsoleGame g;
    g.run("frames 2");
    std::string last;
    // Only the last answer is kept: that is the hold expected to outlive its scene.
    for (const auto& line : script) last = g.run(line);
    EXPECT_EQ(g.f.engine.scene().number(), 1);
    EXPECT_TRUE(startsWith(last, "ok (button 'Canvas/")) << last;
    EXPECT_NE(last.find("the scene it was pressed in is gone"), std::string::npos) << last;
    // Running on for a few frames shows that the ended hold left nothing behind that breaks later
    // updates.
    EXPECT_EQ(g.run("frames 5"), "ok");
  }
}

TEST(ConsoleBounds, WaitsFrameCountsAndScenesOutsideTheirRangeAreErrors) {
  ConsoleGame g;
  struct Case {
    const char* line;
    const char* answer;  // a prefix of it
  };
  // The two limits agree at 64 frames a second: 3600 s * 64 = 230400 frames. Values just past them
  // (3600.01 and 230401) are tried as well as huge ones, and nan is there because it compares
  // false with both ends of a range.
  const Case cases[] = {
      {"wait 1e18", "refused: error line 0: wait takes a number of seconds from 0 to 3600"},
      {"wait 1e17", "refused: error line 0: wait takes a number of seconds from 0 to 3600"},
      {"wait nan", "refused: error line 0: wait takes a number of seconds from 0 to 3600"},
      {"wait inf", "refused: error line 0: wait takes a number of seconds from 0 to 3600"},
      {"wait -0.5", "refused: error line 0: wait takes a number of seconds from 0 to 3600"},
      {"wait 3600.01", "refused: error line 0: wait takes a number of seconds from 0 to 3600"},
      {"hold Canvas/DefaultQuality 1e17", "refused: error line 0: hold takes a number of seconds from 0 to 3600"},
      {"frames 1e30", "refused: error line 0: frames takes a whole number from 0 to 230400"},
      {"frames 230401", "refused: error line 0: frames takes a whole number from 0 to 230400"},
      {"frames -1", "refused: error line 0: frames takes a whole number from 0 to 230400"},
      {"scene 2", "refused: error line 0: there is no scene 2 (the scenes are 0, 1)"},
      {"scene -1", "refused: error line 0: there is no scene -1 (the scenes are 0, 1)"},
      {"wait 0.5", "ok 32 frames"},
      {"frames 3", "ok"},
      {"scene 0", "ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(g.run(c.line), c.answer) << c.line;
  // Refused lines must not advance the game, so only the last three rows count: 32 frames for 0.5
  // s, 3 asked for directly, and 1 for the scene load.
  EXPECT_EQ(g.f.engine.time().frameCount(), 32 + 3 + 1);
}

// Paused in a fight, then a scene loaded from the console: time used to stay stopped and the loading
// cover up for good, so every button answered "covered".
TEST(ConsoleScene, ASceneLoadedWhilePausedRunsWithNoCoverUp) {
  for (const char* scene : {"scene 0", "scene 1"}) {
    SCOPED_TRACE(scene);
    ConsoleGame g({{"DLevelChose", 1}});
    ASSERT_EQ(g.autoplayInto("WarriorCard", 1), "");
    g.run("autoplay off");
    g.run("wait 2");
    ASSERT_EQ(g.run("click Canvas/Fight/Pause"), "ok");
    // Confirms that time really stands still before the load; otherwise the "1" read afterwards
    // would prove nothing.
    ASSERT_EQ(g.run("timescale"), "0");
    EXPECT_EQ(g.run(scene), "ok");
    EXPECT_EQ(g.run("timescale"), "1");
    // Scene 0 needs this extra click to reach the menu, so that the Play click below works for
    // both scenes.
    if (std::string(scene) == "scene 0") EXPECT_EQ(g.run("click Canvas/DefaultQuality"), "ok");
    // 0.2 s * 64 = 12.8, which becomes 13 whole frames.
    EXPECT_EQ(g.run("wait 0.2"), "ok 13 frames");
    EXPECT_EQ(g.run("get Canvas/LoadingCover GameObject.active"), "false");
    EXPECT_EQ(g.run("click Canvas/Menu/Play"), "ok");
  }
}

TEST(ConsoleBounds, AWaitPastTheFrameLimitAtAShortFrameTimeIsAnError) {
  testing::TestEngine t;
  t.build();
  // Built directly so that the frame time can be chosen. At 0.001 s a frame, 3000 s is within the
  // 3600 s limit but needs 3000000 frames, so the frame limit has to be checked separately.
  Console console(t.engine, 0.001f, {});
  std::string answer;
  EXPECT_FALSE(console.run("wait 3000", answer));
  EXPECT_EQ(answer, "error line 0: wait 3000 is more than 230400 frames of 0.001 s");
  EXPECT_TRUE(console.run("wait 0.01", answer));
  EXPECT_EQ(answer, "ok 10 frames");
}

TEST(ConsoleSet, FieldsTheGameCannotTakeAreRefusedWithTheRange) {
  ConsoleGame g({}, 1);
  g.run("frames 2");
  struct Case {
    const char* line;
    const char* answer;
  };
  // The rows share one game: reading a mass of 1 after the refused 0 shows that a refusal leaves
  // the field alone, and 2.5 must read back once accepted. 1e30 and 3.4e38 still fit a float, so
  // it is the field's range that turns them down. Negative armour is allowed above the limit, as
  // -20 shows.
  const Case cases[] = {
      {"set Warrior BoxCollider2D.friction -1",
       "refused: error line 0: BoxCollider2D.friction: expected a number from 0 to 100, found -1"},
      {"set Warrior BoxCollider2D.size 1e30 1e30",
       "refused: error line 0: BoxCollider2D.size: expected two numbers x y, each from 0 to 10000, found 1e30 1e30"},
      {"set Warrior RigidBody2D.gravityScale 3.4e38",
       "refused: error line 0: RigidBody2D.gravityScale: expected a number from -100 to 100, found 3.4e38"},
      {"set Warrior RigidBody2D.mass 0",
       "refused: error line 0: RigidBody2D.mass: expected a number from 0.0001 to 1000000, found 0"},
      {"get Warrior RigidBody2D.mass", "1"},
      {"set Warrior RigidBody2D.mass 2.5", "ok"},
      {"get Warrior RigidBody2D.mass", "2.5"},
      // The armour curve divides by zero at -50 (and asserts on it).
      {"set Golem EnemyStats.Armor -1e30",
       "refused: error line 0: EnemyStats.Armor: expected a number from -49.9 to 1000000, found -1e30"},
      {"set Warrior WarriorStats.Armor -50",
       "refused: error line 0: WarriorStats.Armor: expected a number from -49.9 to 1000000, found -50"},
      {"set Warrior WarriorStats.Armor -20", "ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(g.run(c.line), c.answer) << c.line;
}

}  // namespace
}  // namespace tt
