#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

// An axis-aligned rectangle. In reference pixels (y up) x, y is the bottom-left corner; in window pixels
// (y down) it is the top-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

// Interface units: layouts are made for a 1280x720 reference screen and scaled to fit the real one, so the
// reference rectangle is never smaller than that: a wider phone stretches it sideways, a narrower screen
// (a 4:3 tablet) makes it taller.
constexpr float kReferenceHeight = 720.0f;
constexpr float kReferenceWidth = 1280.0f;

struct UiScreen {
  int width = 1280, height = 720;
  float scale() const {
    if (height <= 0 || width <= 0) return 1.0f;
    float byHeight = static_cast<float>(height) / kReferenceHeight;
    float byWidth = static_cast<float>(width) / kReferenceWidth;
    return byHeight < byWidth ? byHeight : byWidth;
  }
  float referenceHeight() const { return static_cast<float>(height) / scale(); }
  float referenceWidth() const { return static_cast<float>(width) / scale(); }
  Rect referenceRect() const { return {0, 0, referenceWidth(), referenceHeight()}; }
  Vec2 toReference(Vec2 windowPx) const {
    float s = scale();
    return {windowPx.x / s, (static_cast<float>(height) - windowPx.y) / s};
  }
  Vec2 toWindow(Vec2 ref) const {
    float s = scale();
    return {ref.x * s, static_cast<float>(height) - ref.y * s};
  }
  Rect toWindow(const Rect& ref) const {
    float s = scale();
    return {ref.x * s, static_cast<float>(height) - (ref.y + ref.h) * s, ref.w * s, ref.h * s};
  }
};

// Places an interface element inside its parent's rectangle (the nearest ancestor with a RectTransform,
// or the whole screen). Anchors are fractions of the parent, (0,0) bottom-left and (1,1) top-right; the
// pivot sits at anchoredPosition from the pivot-weighted point between the two anchors.
class RectTransform : public ComponentOf<RectTransform> {
  TT_COMPONENT(RectTransform)
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  // Rectangle in reference pixels for a given parent rectangle.
  Rect rectIn(const Rect& parent) const;
  // The parent rectangle this element lays out in, and its own rectangle, for a screen.
  Rect parentRect(const UiScreen& screen) const;
  Rect rect(const UiScreen& screen) const { return rectIn(parentRect(screen)); }
  RectTransform* parentTransform() const;

  // Shorthand for content: a fixed-size box anchored at one point of the parent.
  void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
  // Stretch over the parent between two anchors, inset by margins (left, bottom) and (right, top).
  void stretch(Vec2 aMin = {0, 0}, Vec2 aMax = {1, 1}, Vec2 insetMin = {}, Vec2 insetMax = {});
};

}  // namespace tt
