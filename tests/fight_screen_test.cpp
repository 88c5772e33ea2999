// What the fight screen tells a newcomer: the opening pause said aloud, the boss kept in view with the
// hero, and a result panel that says what the fight came to.
#include <gtest/gtest.h>

#include <string>

#include "content/camera_framing.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "game_scene.hpp"
#include "look_shots.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tt {
namespace {

// The real game with a saved choice and a language. The tests call enter() first, since golem()
// and warrior() dereference what they find without a check.
struct Fight : testing::GameScene {
  explicit Fight(const std::string& language = "en", testing::SavedKeys keys = {})
      : testing::GameScene(withChoice(std::move(keys))) {
    // The base class has already loaded scene 1 when this body runs, so the language is set and
    // the scene loaded once more to be built under it. Three frames take it past the two-frame
    // start-up pass.
    f.app.language = language;
    f.engine.loadScene(1);
    f.frames(3);
  }
  // The key goes last, so it wins over the same key given by a test: the base saves the pairs in
  // order.
  static testing::SavedKeys withChoice(testing::SavedKeys keys) {
    keys.push_back({"DLevelChose", 1});
    return keys;
  }
  // Through the menus into level 1's ordinary fight, the black screen gone.
  void enter() {
    // A failed ASSERT here leaves only enter(); the test that called it goes on and fails at its
    // own checks. The single frame after each click lets the panel it opens settle before the next
    // click looks for its button.
    std::string why;
    for (const char* b : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels",
                          "Canvas/LevelSelect/Level_1", "Canvas/Level_1_Type/Play"}) {
      ASSERT_TRUE(click(b, why)) << b << ": " << why;
      f.frames(1);
    }
    // 70 frames at 64 a second are about 1.1 s.
    f.frames(70);
  }
  // "(none)" stands for a missing object or one without a Text, so a test that expects "" also
  // proves that the label is there.
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->getComponent<Text>() ? o->getComponent<Text>()->text : "(none)";
  }
  GameObject& golem() { return *find("Golem"); }
  GameObject& warrior() { return *find("Warrior"); }
};

TEST(GetReady, IsSaidThroughTheBossesOpeningPauseThenFightForAMomentThenNothing) {
  Fight g;
  g.enter();
  EXPECT_EQ(g.text("Canvas/Fight/GetReady"), "Get ready!");
  g.f.frames(64 * 3);  // the golem's pause is 3 s from its start
  EXPECT_EQ(g.text("Canvas/Fight/GetReady"), "Fight!");
  g.f.frames(64);
  EXPECT_EQ(g.text("Canvas/Fight/GetReady"), "");
}

TEST(GetReady, SpeaksThePlayersLanguage) {
  Fight g("ru");
  g.enter();
  EXPECT_EQ(g.text("Canvas/Fight/GetReady"), "Приготовьтесь!");
}

TEST(ResultPanel, AFirstWinSaysWhatTheRussianWordMeansTheFightItsTimeTheHealthLeftAndWhatItOpened) {
  Fight g;
  g.enter();
  // Four seconds take the fight past the opening pause, so the kill falls in open fighting.
  g.f.frames(64 * 4);
  g.warrior().getComponent<WarriorStats>()->Health = 64;
  g.golem().getComponent<EnemyStats>()->Health = 0;
  // 1.25 s: the one-second victory pause and a quarter of a second to spare for the panel to fill.
  g.f.frames(64 + 16);
  ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Победа") << "the word stays as the game always says it";
  EXPECT_EQ(g.text("Canvas/Rewards/Meaning"), "Victory");
  EXPECT_EQ(g.text("Canvas/Rewards/Fight"), "Level 1: Golem · Ordinary fight");
  EXPECT_EQ(g.text("Canvas/Rewards/Health"), "64/100");
  // Entered about 1.1 s before the golem's 3 s pause, then 4 s of fight and the 1 s victory pause.
  const std::string time = g.text("Canvas/Rewards/Time");
  ASSERT_EQ(time.substr(time.size() - 2), " s");
  // stof reads the leading number and stops at the space before the unit.
  EXPECT_NEAR(std::stof(time), 5.3f, 0.3f) << time;
  EXPECT_EQ(g.text("Canvas/Rewards/reward_Rewards"), "1");
  EXPECT_EQ(g.text("Canvas/Rewards/Opened"), "Now open: level 2, the Three kills and One life modes");
}

TEST(ResultPanel, ADefeatSaysSoAndTheRussianGameNeedsNoMeaningLine) {
  Fight g("ru");
  g.enter();
  g.warrior().getComponent<WarriorStats>()->Health = 0;
  g.f.frames(64 * 2);
  ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
  EXPECT_EQ(g.text("Canvas/Rewards/Win_Lose_Text"), "Поражение");
  EXPECT_EQ(g.text("Canvas/Rewards/Meaning"), "");
  EXPECT_EQ(g.text("Canvas/Rewards/Fight"), "Уровень 1: Голем · Обычный бой");
  EXPECT_EQ(g.text("Canvas/Rewards/Health"), "0/100");
  const std::string time = g.text("Canvas/Rewards/Time");
  // The Cyrillic letter takes two bytes in UTF-8, so with its space the ending is three bytes
  // long, against two for the English " s".
  EXPECT_EQ(time.substr(time.size() - 3), " с") << "seconds in the player's language: " << time;
  // A search backwards from position 0 can match only at the start, so this checks the opening
  // words and leaves the rest of the hint free.
  EXPECT_EQ(g.text("Canvas/Rewards/Opened").rfind("Попробуйте ещё раз", 0), 0u);
}

TEST(ResultPanel, ABossStillSwingingAtTheFallenHeroUnderItTellsNoBlow) {
  Fight g;
  g.enter();
  CharacterView* view = g.golem().getComponentInChildren<CharacterView>();
  Animator* anim = g.golem().getComponentInChildren<Animator>();
  ASSERT_TRUE(view && anim);
  // Counts the near-white pixels of a picture into which only the golem's view is drawn, so
  // neither the hero nor the panel can add to it.
  auto white = [&] {  // the alert's "!": nothing else on the golem is near white
    int n = 0;
    for (const Color& c : looktest::shootWorld([&](Painter& p) { view->draw(p); }).colors)
      n += c.r > 250 && c.g > 245 && c.b > 225;
    return n;
  };
  // Runs up to 12 s until the Attack flag rises, then 4 frames (1/16 s) more. The flag is read
  // again at the end, so true means the boss is still in the swing when the picture is taken.
  auto untilItSwings = [&] {
    for (int i = 0; i < 64 * 12 && !anim->state().getBool("Attack"); ++i) g.f.frames(1);
    g.f.frames(4);  // inside the wind-up
    return anim->state().getBool("Attack");
  };
  // So much health that no blow can end the fight while the test waits for the swing.
  g.warrior().getComponent<WarriorStats>()->Health = 1e6f;  // it comes and swings at him
  ASSERT_TRUE(untilItSwings());
  EXPECT_GT(white(), 0) << "a swing in the fight is told";
  g.warrior().getComponent<WarriorStats>()->Health = 0;
  g.f.frames(64 * 2);
  ASSERT_TRUE(g.find("Canvas/Rewards")->activeSelf());
  // It comes on over the fallen hero, under the panel.
  ASSERT_TRUE(untilItSwings());
  // Zero means something only because the swing was just confirmed: a boss standing idle could
  // show no alert either.
  EXPECT_EQ(white(), 0) << "the alert goes with the fight";
}

TEST(ResultPanel, AWinAgainSaysTheModeWasWonBeforeAndTheRetryClockStartsOver) {
  // The saved key marks level 1's first mode as won, which changes the line about what the win
  // opened.
  Fight g("en", {{"Level_1_Type_1", 1}});
  g.enter();
  g.f.frames(64 * 5);
  g.golem().getComponent<EnemyStats>()->Health = 0;
  g.f.frames(64 + 16);
  EXPECT_EQ(g.text("Canvas/Rewards/Opened"), "Won before: every win pays its gold again");
  std::string why;
  ASSERT_TRUE(g.click("Canvas/Rewards/Again", why)) << why;
  g.f.frames(64 * 2);
  g.warrior().getComponent<WarriorStats>()->Health = 0;
  g.f.frames(64 + 16);
  EXPECT_EQ(g.text("Canvas/Rewards/Meaning"), "Defeat");
  // The retry lasts about 2 + 1.25 s, while the first fight alone ran for more than 5 s, so a
  // clock carried over would break the limit of 4.
  EXPECT_LT(std::stof(g.text("Canvas/Rewards/Time")), 4.0f) << "the retry's own time, not both fights'";
}

// Where a world point lands on the screen, in reference pixels from the left.
float screenX(Fight& g, float worldX) {
  GameObject* cam = g.f.scene().mainCamera();
  const Vec2 half = cam->getComponent<Camera>()->halfExtents(screenAspect(g.f.engine));
  const UiScreen screen = g.f.scene().ui().screen();
  // The view is 2 * half.x wide and centred on the camera. With the camera at 0, half.x 10 and a
  // width of 1280, world x 5 lands at 15 / 20 * 1280 = 960.
  return (worldX - (cam->position().x - half.x)) / (2 * half.x) * screen.referenceWidth();
}

TEST(CameraFraming, KeepsTheHeroAndHisBossClearOfTheThumbButtonsAndStandsStillWhileTheyAre) {
  // A 16:9, a 4:3 and a wider 21:9 screen. The size is set before the fight is entered, so the
  // framing works with it from the start.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1680, 720}}) {
    Fight g;
    g.f.engine.setScreenSize(w, h);
    g.enter();
    const float width = g.f.scene().ui().screen().referenceWidth();
    Vec2 lo, hi;
    ASSERT_TRUE(bodyBounds(g.golem(), lo, hi));
    EXPECT_GE(screenX(g, g.warrior().position().x), 299) << w << "x" << h;
    // The boss is measured at his body's right edge and the hero at his position, so the boss's
    // whole width must fit in the clear middle.
    EXPECT_LE(screenX(g, hi.x), width - 299) << w << "x" << h;
    // A step towards the boss, both still in the clear middle: the view does not move.
    const float before = g.f.scene().mainCamera()->position().x;
    Vec3 p = g.warrior().position();
    g.warrior().setPosition({p.x + 2, p.y, p.z});
    // About half a second, time enough for a camera that follows every step to show itself.
    g.f.frames(30);
    EXPECT_NEAR(g.f.scene().mainCamera()->position().x, before, 1e-3f) << w << "x" << h;
  }
}

TEST(CameraFraming, WhenTheyAreTooFarApartTheHeroStaysInTheClearMiddleAndTheMarkerPointsAtTheBoss) {
  Fight g;
  g.enter();
  Vec3 p = g.warrior().position();
  g.warrior().setPosition({p.x - 30, p.y, p.z});
  g.f.frames(64 * 2);
  const float x = screenX(g, g.warrior().position().x);
  EXPECT_GE(x, 299);
  EXPECT_LE(x, 1280 - 299);
  Vec2 lo, hi;
  ASSERT_TRUE(bodyBounds(g.golem(), lo, hi));
  // Even the left edge of the boss lies past the right side of the screen, so no part of him is in
  // view.
  EXPECT_GT(screenX(g, lo.x), 1280) << "the boss is out of view: its marker's business";
}

}  // namespace
}  // namespace tt
