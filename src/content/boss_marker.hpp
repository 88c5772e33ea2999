#pragma once
#include "platform/render/drawable.hpp"

namespace tt {

// While the current boss is out of the camera's view, a pulsing arrow at that edge of the screen shows
// where it is and how far, so a stone thrown from off screen never comes unannounced. Drawn in world
// space: its object stays at the origin.
class BossMarker : public ComponentOf<BossMarker, Drawable> {
  TT_COMPONENT(BossMarker)
  ObjRef cam;
  void draw(Painter& p) override;

  // Where the arrow goes for a boss at `boss` seen by a camera at `view` (half sizes `half`): its tip,
  // and the direction it points (-1 left, +1 right); 0 while the boss is in view.
  static int edgeArrow(Vec2 boss, Vec2 view, Vec2 half, Vec2& tip);
};

}  // namespace tt
