/*
 * Checks which language the labels speak, first through the settings buttons of the real scene,
 * then on a bare GameApp. The scene tests press buttons by path, run a frame and compare label
 * texts and the stored "Language" number, where 1 is Russian and 0 follows the system. The last
 * test asks the app directly, so it needs no scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_scene.hpp"
#include "platform/ui/text.hpp"
#include "shell/game_app.hpp"

namespace tt::test {
namespace {

using testing::GameScene;

// A missing object and one without a Text both read as "(none)", so a wrong path fails the
// comparison instead of crashing.
std::string textOf(GameScene& g, const std::string& path) {
  GameObject* o = g.find(path);
  auto* t = o ? o->getComponent<Text>() : nullptr;
  return t ? t->text : "(none)";
}

// A failed press leaves only this helper, as ASSERT returns from the current function; the calling
// test goes on.
void open(GameScene& g, const std::string& path) {
  std::string why;
  ASSERT_TRUE(g.click(path, why)) << path << ": " << why;
  g.f.frames(1, 1.0f / 64);
}

TEST(Language, AChoiceAppliesAtOnceIsSavedAndSpeaksFromTheFirstFrameAfterAReload) {
  // DLevelChose keeps the first-run difficulty panel from covering the menu.
  GameScene g({{"DLevelChose", 1}});  // an English system, no choice yet
  g.f.frames(2, 1.0f / 64);
  EXPECT_EQ(textOf(g, "Canvas/Menu/Play/Label"), "Play");
  open(g, "Canvas/Menu/SettingsButton");
  open(g, "Canvas/Settings/Panel/LanguageRussian");
  EXPECT_EQ(textOf(g, "Canvas/Menu/Play/Label"), "Играть") << "every label, hidden ones too, at once";
  EXPECT_EQ(textOf(g, "Canvas/Settings/Panel/Title"), "Настройки");
  EXPECT_EQ(g.f.store.crashed().getInt("Language"), 1) << "saved and committed";

  g.f.engine.loadScene(1);
  // Just one frame, so a label that turned Russian any later would fail.
  g.f.frames(1, 1.0f / 64);
  EXPECT_EQ(textOf(g, "Canvas/Menu/Play/Label"), "Играть");
  g.f.frames(2, 1.0f / 64);  // the start-up pass lifts its cover
  open(g, "Canvas/Menu/SettingsButton");
  open(g, "Canvas/Settings/Panel/LanguageSystem");
  EXPECT_EQ(textOf(g, "Canvas/Menu/Play/Label"), "Play") << "back to the system's language";
  EXPECT_EQ(g.f.store.getInt("Language"), 0);
}

TEST(Language, AStoredNumberThatIsNoChoiceFollowsTheSystem) {
  // 7 matches neither stored choice seen above, 0 or 1.
  GameScene g({{"DLevelChose", 1}, {"Language", 7}});
  g.f.frames(1, 1.0f / 64);
  EXPECT_EQ(textOf(g, "Canvas/Menu/Play/Label"), "Play");
}

TEST(Language, OneRunsOverrideBeatsThePlayersChoiceWhichBeatsTheSystem) {
  GameApp app;
  app.systemLanguageFn = [] { return std::string("en"); };
  EXPECT_EQ(app.gameLanguage(), "en");
  app.setLanguageChoice("ru");
  EXPECT_EQ(app.gameLanguage(), "ru");
  app.languageOverride = "en";
  EXPECT_EQ(app.gameLanguage(), "en");
  // With the choice emptied and the override cleared, only systemLanguageFn is left to answer.
  app.setLanguageChoice("");
  app.languageOverride.clear();
  EXPECT_EQ(app.gameLanguage(), "en");
}

}  // namespace
}  // namespace tt::test
