#pragma once
#include <string>

#include "platform/render/drawable.hpp"

namespace tt {

// While the current boss is out of the camera's view, a pulsing arrow at that edge of the screen shows
// where it is and how far from the hero, so a stone thrown from off screen never comes unannounced. Drawn
// in world space: its object stays at the origin. Gone once the fight has its result.
class BossMarker : public ComponentOf<BossMarker, Drawable> {
  TT_COMPONENT(BossMarker)
  ObjRef cam;
  void draw(Painter& p) override;

  // Where the arrow goes for a boss whose body spans lo..hi seen by a camera at `view` (half sizes
  // `half`): its tip, and the direction it points (-1 left, +1 right); 0 while enough of the body is in
  // view to be seen.
  static int edgeArrow(Vec2 lo, Vec2 hi, Vec2 view, Vec2 half, Vec2& tip);

 private:
  int metres_ = -1;  // what the label says, formatted only when it changes
  std::string label_;
};

}  // namespace tt
