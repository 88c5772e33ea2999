#pragma once
// How the giant's stones look: the rock tumbling down and, on the ground under it from the moment it breaks
// loose, its shadow, darker and tighter as it nears: where it will land is seen long before it does.
#include "platform/render/drawable.hpp"

namespace tt {

class GiantStoneView : public ComponentOf<GiantStoneView, Drawable> {
  TT_COMPONENT(GiantStoneView)
  float groundY = 0;  // the world height it falls to
  float radius = 0.7f;
  float spin = 0;     // degrees per second
  void onEnable() override { age_ = 0; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
};

}  // namespace tt
