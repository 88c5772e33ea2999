#pragma once
// What the fight screen tells a player besides the bars: that the boss is about to move, and, on the
// result panel, what the fight came to.
#include <string>

#include "platform/core/game_object.hpp"

namespace tt {

class BossFight;
class Text;

// Over the arena while the boss waits out its opening pause: "Get ready!", then "Fight!" for a moment as
// it moves. Writes the Text on its object only when what it says changes.
class GetReadyBanner : public ComponentOf<GetReadyBanner> {
  TT_COMPONENT(GetReadyBanner)
  ObjRef cam;
  float fightShownFor = 0.8f;  // seconds "Fight!" stays once the boss moves
  void onEnable() override;
  void update() override;

 private:
  enum class Says { Nothing, Ready, Go };
  void say(Says what);
  Says says_ = Says::Nothing;
  bool waited_ = false;  // the boss was seen in its opening pause
  float goFor_ = 0;
};

// The game time of the fight in progress, from the moment the hero entered the level to its result (the
// opening pause counted, a pause of the game not), and what the level select looked like as it began.
class FightClock : public ComponentOf<FightClock> {
  TT_COMPONENT(FightClock)
  ObjRef cam;
  float seconds = 0;
  void update() override;
  // Whether level 10 was open when the fight began: it opens by the stars, not by a button of its own.
  bool levelTenWasOpen() const { return levelTenOpen_; }

 private:
  ObjRef boss_;
  bool resultShown_ = false;
  bool levelTenOpen_ = false;
};

// The result panel's account of the fight: under the result word (always Russian) its meaning in the
// player's language, the level and mode, the time, the health left, the gold and the advert the win
// earned, and what a first win opened. Filled in once the fight's outcome is on the panel.
class ResultSummary : public ComponentOf<ResultSummary> {
  TT_COMPONENT(ResultSummary)
  ObjRef cam;
  ObjRef clock;  // carries the FightClock
  Ref<Text> meaning, fight, time, health, opened;
  // The hero's best of this level's mode, "New best: ..." in gold when this win set it.
  Ref<Text> best;
  void onEnable() override { shownFor_ = nullptr; }
  void update() override;

 private:
  void fill(const BossFight& boss, bool won);
  const BossFight* shownFor_ = nullptr;
  bool shownWon_ = false;
  bool shownTen_ = false;
  std::string shownWord_;
};

struct BestResult;
// A hero's best of a level's mode as the cards and the result panel show it: "Best: 42.5 s · ♥ 87"
// ("Рекорд: 42.5 с · ..."; "New best: ..." / "Новый рекорд: ..." for one just set); empty when he has not won it.
std::string bestText(const BestResult& best, bool russian, bool justSet = false);

// Formats seconds of a fight as a player reads a time: "42.5 s" ("42.5 с") under a minute, "1:05" from one on.
std::string fightTimeText(float seconds, bool russian);

}  // namespace tt
