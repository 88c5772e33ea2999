#pragma once
// A player's hands on the menus: the clicks that take a game from its start screen into a fight and back,
// through the console as a script drives them, so that everything the bots do between fights goes through
// the same buttons, refusals and transitions a player meets.
#include <functional>
#include <string>

namespace tt {

class Console;
class Engine;
class GameObject;

class MenuPlay {
 public:
  MenuPlay(Engine& engine, Console& console) : engine_(engine), console_(console) {}

  // Clicks a button as a player does, waiting up to `patience` frames while it is hidden or covered (a
  // black screen sliding, a panel coming up); an advert in the way is skipped, as a player skips it.
  // Empty on success; "locked" for a button that is there but cannot be pressed; else the refusal.
  std::string click(const std::string& path, long patience = 240);
  // Advances frames (an advert showing is skipped) until `done`, at most `seconds` of game time or
  // `maxFrames` frames; whether it is done.
  bool framesUntil(const std::function<bool()>& done, double seconds, long maxFrames = 1L << 30);
  GameObject* find(const std::string& path) const;
  // The object at a console path (hub:..., or a scene path), or null.
  GameObject* resolve(const std::string& path) const;

  // From the start screen (or the game scene) to the main menu, the difficulty chosen on the first-run
  // panel or the menu's buttons ("easy", "normal", "hard"; empty keeps what is stored).
  std::string enterGame(const std::string& difficulty);
  // From the main menu to the hero choice with this hero chosen.
  std::string chooseHero(bool wizard);

  // What a fight came to.
  struct FightEnd {
    std::string error;       // not empty: the fight could not be entered or played
    bool won = false;
    std::string word = "?";  // the result panel's own word
    bool stalled = false;    // it did not end within the limit, and was left through the pause
    double seconds = 0;      // game time from entering the level to the result panel
    long long gold = 0;      // what it paid
    float health = 0, maxHealth = 0;
  };
  // From the hero choice (or, with `fromResult`, from a result panel, by its retry button) through the
  // level select and the mode into the fight, played by the hero's bot `reaction` seconds late, up to
  // the result panel. A fight that lasts over `limit` seconds is left through the pause.
  FightEnd playFight(int level, int mode, float reaction, double limit, bool fromResult = false);
  // From the result panel back to the main menu, once its buttons answer again.
  std::string resultToMenu();

  Engine& engine() { return engine_; }
  Console& console() { return console_; }

 private:
  void skipAdvert();
  FightEnd fightToResult(GameObject* hero, GameObject* boss, float reaction, double limit);

  Engine& engine_;
  Console& console_;
};

}  // namespace tt
