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
  // Learns the shortest quiet that has followed a blow on his raised shield in this fight: from the hit he
  // feels to the next blow the boss tells once he sees past the one that landed (or to the next hit, if one
  // comes sooner). Tells how much of it is left now when the last hit was such a blow and the quiet has been
  // seen twice; < 0 otherwise. `seenNext` is the next blow at his place as he sees it now.
  float quietLeft(const WarriorController& w, float seenNext);

  ObjRef quietOf_;          // the boss the quiet was learned from
  float quiet_ = -1;        // the shortest quiet seen after a blow on the shield; < 0: none yet
  int quietSeen_ = 0;       // how many times it was seen
  double lastHit_ = -1;     // when the last hit landed (game time)
  bool lastOnShield_ = false;
  bool measuring_ = false;  // the last hit was on the shield and the next blow is not seen yet
  float lastBody_ = 0, lastShield_ = 0;
};

}  // namespace tt
