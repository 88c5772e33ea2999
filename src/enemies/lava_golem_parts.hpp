#pragma once
// The lava golem's small parts: the fist its swing lands with, the markers that put its stone and its
// eruption where the hero stands, and its body going out of reach under the lava.
#include "enemies/boss_parts.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class LavaGolemController;

// The swing's blow: a trigger in front of the golem, live from the swipe to the swing's end; one hit a swing.
class LavaGolemFist : public ComponentOf<LavaGolemFist, BossMeleeArea> {
  TT_COMPONENT(LavaGolemFist)
  ObjRef Golem;

  void update() override;

 protected:
  BossFight* owner() const override;
};

// A spawn marker of the golem's that keeps under the current hero (at its own height over the arena's
// floor, within minX..maxX) until the golem begins the move that uses it, and holds still while that move
// lasts: the stone comes down, and the eruption opens, where the hero stood when he saw the move begin.
class LavaGolemAim : public ComponentOf<LavaGolemAim> {
  TT_COMPONENT(LavaGolemAim)
  enum class Use { Eruption = 0, Stone = 1 };

  ObjRef Golem;
  Use use = Use::Eruption;
  float minX = -1e6f, maxX = 1e6f;

  void update() override;
  // Whether it is held for the golem's move now.
  bool held() const;
};

// Under the lava the golem is out of reach: while it is sunk in a dive its body's solid colliders are off,
// so nothing hits it and nobody touches it there. The look has it sink and rise over the same times.
class LavaGolemSubmerge : public ComponentOf<LavaGolemSubmerge> {
  TT_COMPONENT(LavaGolemSubmerge)

  void update() override;
};

}  // namespace tt
