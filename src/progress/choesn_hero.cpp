/*
 * Publishes the hero choice and the quit operation to the engine by name, and lets the hero choice
 * drive the game's time scale while SlowTime is on.
 */
#include "progress/choesn_hero.hpp"

#include "platform/core/engine.hpp"

namespace tt {

void ChoesnHero::reflect(TypeBuilder<ChoesnHero>& b) {
  b.field("Hero", &ChoesnHero::Hero)
      .field("warrior", &ChoesnHero::warrior)
      .field("wizard", &ChoesnHero::wizard)
      .field("archer", &ChoesnHero::archer)
      .field("robot", &ChoesnHero::robot)
      .field("SlowTime", &ChoesnHero::SlowTime)
      .field("time", &ChoesnHero::time);
  b.op("choseWarrior", &ChoesnHero::choseWarrior)
      .op("choseWizard", &ChoesnHero::choseWizard)
      .op("UnChosenHero", &ChoesnHero::UnChosenHero);
}
TT_REGISTER(ChoesnHero)

void ChoesnHero::update() {
  // Written again on every update while SlowTime is on, so it replaces a scale set elsewhere;
  // clearing the flag leaves the last scale in force.
  if (SlowTime) engine().time().setTimeScale(time);
}

void GameQuit::reflect(TypeBuilder<GameQuit>& b) { b.op("Quit", &GameQuit::Quit); }
TT_REGISTER(GameQuit)

void GameQuit::Quit() { engine().app().quit(); }

}  // namespace tt
