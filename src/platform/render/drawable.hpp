#pragma once
#include "platform/core/game_object.hpp"
#include "platform/render/painter.hpp"

namespace tt {

// A component that draws its object in the world. The painter arrives already placed at the object's
// position with its rotation (facing included) and scale, in world units (y up).
class Drawable : public Component {
 public:
  int order = 0;  // lower first
  virtual void draw(Painter& p) = 0;
};

// The scene's camera: an orthographic view centred on its object's position, moved by `shake` (a view's
// wobble, which moves what is drawn and nothing the game measures).
class Camera : public ComponentOf<Camera> {
  TT_COMPONENT(Camera)
  float orthographicSize = 9;  // half the view height in world units
  Color background{20, 22, 30, 255};
  Vec2 shake;

  // Where the view is centred: its object's place, shaken.
  Vec2 viewCentre() const { return gameObject().position().xy() + shake; }
};

}  // namespace tt
