#pragma once
// How the lava golem's own objects look: the crack that glows under the hero before an eruption, the
// shadow of a stone about to fall on him, the stone itself, the eruption's fountain, its lava bubbles in
// flight and the rims of its pools. Each draws from the golem's clock or its own age.
#include "platform/render/drawable.hpp"

namespace tt {

class LavaGolemFxView : public ComponentOf<LavaGolemFxView, Drawable> {
  TT_COMPONENT(LavaGolemFxView)
  enum class Kind { Vent = 0, Shadow = 1, Fountain = 2, Bubble = 3, Rim = 4, Stone = 5 };
  Kind kind = Kind::Fountain;
  float size = 1;  // the fountain's and the bubble's scale, the shadow's stone, the rim's height
  // The golem whose dive (the vent) or stone drop (the shadow) it shows.
  ObjRef golem;

  float age() const { return age_; }
  void onEnable() override { age_ = 0; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
};

}  // namespace tt
