#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

// Which hero is current: the single most consulted fact of the game. Lives on the hub object.
class ChoesnHero : public ComponentOf<ChoesnHero> {
  TT_COMPONENT(ChoesnHero)
  ObjRef Hero;
  ObjRef warrior;
  ObjRef wizard;
  ObjRef archer;
  ObjRef robot;
  bool SlowTime = false;
  float time = 1;

  void choseWarrior() { Hero = warrior; }
  void choseWizard() { Hero = wizard; }
  void UnChosenHero() { Hero.reset(); }
  void update() override;

  bool isWarrior() const { return Hero && Hero == warrior; }
  bool isWizard() const { return Hero && Hero == wizard; }
};

// The hub object's component of type T, or null when the hub reference or the component is missing.
template <class T>
T* hubGet(const ObjRef& cam) {
  return cam ? cam->getComponent<T>() : nullptr;
}

class GameQuit : public ComponentOf<GameQuit> {
  TT_COMPONENT(GameQuit)
  void Quit();
};

}  // namespace tt
