#pragma once
#include "bots/hero_bot.hpp"

namespace tt {

class WizardController;

// The wizard's bot. It keeps out of the boss's reach and casts from there, but starts no cast it could not
// finish before the boss's next throw could arrive: then it holds the mana shield up against the stone
// (or jumps it, when the shield cannot be up in time or mana is short).
class WizardBot : public ComponentOf<WizardBot, HeroBot> {
  TT_COMPONENT(WizardBot)
  void update() override;
  void letGo() override;

 protected:
  float guardedHealth() const override;

 private:
  void decide(WizardController& w);
  // Seconds until the next missile the boss is seen winding up reaches a hero `half` wide, as it was seen
  // (that much nearer now); large when none is.
  float nextShotIn(float half) const;
  // The rod skills, when one fits before the next stone; true when one was cast.
  bool castSkill(WizardController& w, float arrival, float reserve);

  float stormHeld_ = -1;  // seconds the snowstorm has been held; < 0 not held
  // Against a boss that tells its rhythm: keeps where its blows land last, casts when a whole cast fits
  // before the next blow, and jumps it or holds the mana shield against it.
  void decideByRhythm(WizardController& w);
  // Against a boss that tells only how soon it can next attack: cast while nothing can reach him before
  // the cast is over; jump what a jump clears, step aside from the rest, and raise the mana shield only
  // when neither will do.
  void decideByClock(WizardController& w);
};

}  // namespace tt
