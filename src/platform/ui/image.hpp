#pragma once
#include <functional>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/render/painter.hpp"

namespace tt {

struct Picture;

enum class ImageShape { Rect, RoundedRect, Circle };
// None draws the whole shape whatever the fill amount; the others draw that fraction of it.
enum class ImageFill { None, Horizontal, Vertical, Radial };

// A coloured shape filling its RectTransform: a panel, a bar, a button face or a touch blocker.
class Image : public ComponentOf<Image> {
  TT_COMPONENT(Image)
  using IconDrawer = std::function<void(Painter&, Vec2 centre, float size)>;

  Color color{255, 255, 255, 255};
  ImageShape shape = ImageShape::Rect;
  float cornerRadius = 12;  // reference pixels, RoundedRect only
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;   // reference pixels; 0 draws no outline
  ImageFill fillMethod = ImageFill::None;
  // Horizontal fills from the right, Vertical from the top, Radial counter-clockwise.
  bool fillFromEnd = false;
  // Blocks touches on everything under it (the press goes to the nearest button at or above this object).
  bool raycastTarget = true;
  // The picture: a name for inspection and a drawer in reference pixels, y DOWN about `centre` (as on
  // screen), `size` the smaller side of the rectangle. Drawn over the shape.
  std::string picture;
  IconDrawer icon;

  float fillAmount() const { return fillAmount_; }
  // Shows a picture: its name and its drawer.
  void show(const Picture& p);
  // Clamped to [0, 1] on every write, so "subtract, then test for 0" sees exactly 0.
  void setFillAmount(float v);
  void setAlpha(unsigned char a) { color.a = a; }

 private:
  float fillAmount_ = 1;
};

// A picture an Image can show: its name (what the console and the tests read) and how it is drawn.
struct Picture {
  std::string name;
  Image::IconDrawer draw;
};

}  // namespace tt
