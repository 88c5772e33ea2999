#pragma once
#include <memory>
#include <string>

#include "content/sound_bank.hpp"
#include "platform/core/config.hpp"

namespace tt {

class Engine;
class Console;
class Scene;
struct ContentTables;

// Everything the game is made of: data tables, synthesized sounds, and the builders of scene 0 (start
// screen) and scene 1 (the game). Constructing it reads and checks every data file (throws DataError).
class GameContent {
 public:
  // The sounds may be shared between several games in one process (tests build many).
  explicit GameContent(std::shared_ptr<const SoundBank> sounds = nullptr);
  ~GameContent();
  void registerScenes(Engine& engine);
  // A one-line notice shown on the next screens (e.g. the saved progress could not be read).
  void showNotice(const std::string& text) { notice_ = text; }
  void attachConsole(Engine& engine, Console& console);

 private:
  void buildStartScene(Scene& s);
  void buildGameScene(Scene& s);
  std::shared_ptr<const SoundBank> sounds_;
  std::shared_ptr<const ContentTables> tables_;
  std::string notice_;
};

}  // namespace tt
