#pragma once
// The real game as GameContent builds it, over the in-memory test engine: where the scenario tests of
// the menus, the level flow and the autoplay bot start.
#include <string>
#include <utility>
#include <vector>

#include "content/game_content.hpp"
#include "platform/console/console.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "shared_sounds.hpp"
#include "test_support.hpp"

namespace tt::testing {

using SavedKeys = std::vector<std::pair<std::string, int>>;

// The given keys saved and committed, then scene `scene` loaded. The game scene's start-up pass (its
// first two frames, under a loading cover) has run unless `startUpPass` is false; then no frame has.
struct GameScene {
  TestEngine f;
  GameContent content{sharedSounds()};

  explicit GameScene(const SavedKeys& keys = {}, int scene = 1, bool startUpPass = true) {
    for (auto& [k, v] : keys) f.store.setInt(k, v);
    f.store.commit();
    content.registerScenes(f.engine);
    f.engine.loadScene(scene);
    if (scene == 1 && startUpPass) f.frames(2);
  }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  GameObject* find(const std::string& path) { return f.scene().find(path); }
  Button* button(const std::string& path) {
    GameObject* o = find(path);
    return o ? o->getComponent<Button>() : nullptr;
  }
  // Clicks the button as a player does, between frames; false (and why) when there is none or it refuses.
  bool click(const std::string& path, std::string& why) {
    Button* b = button(path);
    if (!b) {
      why = "there is no button " + path;
      return false;
    }
    return f.scene().ui().clickButton(*b, why);
  }
};

// The same game driven line by line through the console, as a script drives it.
struct ConsoleGame : GameScene {
  Console console{f.engine, 1.0f / 64, {}};

  explicit ConsoleGame(const SavedKeys& keys = {}, int scene = 0) : GameScene(keys, scene) {
    content.attachConsole(f.engine, console);
  }
  // The console's answer, or "refused: " and why.
  std::string run(const std::string& line) {
    std::string answer;
    return console.run(line, answer) ? answer : "refused: " + answer;
  }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->getComponent<Text>() ? o->getComponent<Text>()->text : "(none)";
  }
};

}  // namespace tt::testing
