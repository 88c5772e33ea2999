#pragma once
#include "bots/hero_bot.hpp"

namespace tt {

class WarriorController;

// The warrior's bot. Each frame it presses or lets go of the warrior's hold buttons (run forward/back,
// shield, jump) and taps the swing, as a player's thumbs would.
class WarriorBot : public ComponentOf<WarriorBot, HeroBot> {
  TT_COMPONENT(WarriorBot)
  void update() override;
  void letGo() override;

 protected:
  float guardedHealth() const override;

 private:
  // Where he swings from and how near he may come: the blade well into the boss's body, the bodies (and
  // the raised shield standing out in front) never touching.
  struct Reach {
    float half, reach, tooClose;
  };
  Reach reachOf(const WarriorController& w) const;
  void decide(WarriorController& w);
  // The skill strike (or throw) an opening in reach is best spent on; null for a plain swing.
  GameObject* openingSkill(WarriorController& w) const;
  // Against a boss that tells its rhythm: stands where its blows land last within the blade's reach,
  // swings when a whole swing fits before the next blow, and jumps or guards that blow.
  void decideByRhythm(WarriorController& w);
  // Against a boss that tells only how soon it can next attack: swing while it cannot strike before the
  // swing is over and the shield back up; meet what it sends with the shield, or step aside from what the
  // shield cannot meet.
  void decideByClock(WarriorController& w);
};

}  // namespace tt
