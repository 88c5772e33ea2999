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
  float orthographicSize = 9;  // half the view height in world units, on a 16:9 screen or a wider one
  Color background{20, 22, 30, 255};
  Vec2 shake;

  // Where the view is centred: its object's place, shaken.
  Vec2 viewCentre() const { return gameObject().position().xy() + shake; }

  // The narrowest screen that sees the whole height: a narrower one (a 4:3 tablet) sees as wide as this
  // and more above and below, so an arena is as wide on every screen and a phone's wider one sees more.
  static constexpr float kFullHeightAspect = 16.0f / 9.0f;
  // Half the width and half the height of the view in world units on a screen of this aspect.
  Vec2 halfExtents(float aspect) const {
    float half = orthographicSize;
    if (aspect > 0 && aspect < kFullHeightAspect) half = orthographicSize * kFullHeightAspect / aspect;
    return {half * aspect, half};
  }
};

}  // namespace tt
