#pragma once
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tt {

// A window onto a column taller than itself: its object's rectangle shows part of `content` (a child laid
// out from the window's top), and nothing under it is drawn or touched outside the window. A drag inside
// it (a finger or the mouse held down and moved a few pixels: the button under it then clicks nothing),
// the mouse wheel over it, and the keys' focus moving onto something out of view scroll the column.
class ScrollRect : public ComponentOf<ScrollRect> {
  TT_COMPONENT(ScrollRect)
  static constexpr float kWheelStep = 90;  // reference pixels per notch of the wheel

  ObjRef content;    // its RectTransform is set from the top of the window, its height the column's
  float offset = 0;  // how far the column is scrolled down from its top, reference pixels

  void onEnable() override { apply(); }
  void update() override { apply(); }
  // Scrolls by that many reference pixels (positive: further down the column), kept within the column.
  void ScrollBy(float pixels);
  void ScrollToTop();
  // Scrolls as little as needs be to show all of `descendant` (a part of the column), or its top when it is
  // taller than the window.
  void scrollIntoView(const GameObject& descendant);
  // The furthest the column scrolls on this screen, and whether `descendant` is wholly in view.
  float maxOffset(const UiScreen& screen) const;
  bool inView(const GameObject& descendant, const UiScreen& screen) const;
  // The nearest scroll window holding `o` (not `o`'s own), or null.
  static ScrollRect* around(const GameObject& o);

 private:
  UiScreen screen() const;
  // Keeps the offset within the column and lays the column out from it.
  void apply();
};

}  // namespace tt
