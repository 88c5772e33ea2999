/*
 * Turns one number, offset, into the position of the content column. The scrolling calls change
 * offset and then run apply(), which clamps it and writes the column's vertical anchors, pivot and
 * position. update() repeats this, so a changed screen or content size is picked up without a
 * scroll.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"

namespace tt {

void ScrollRect::reflect(TypeBuilder<ScrollRect>& b) {
  b.field("content", &ScrollRect::content).field("offset", &ScrollRect::offset, ValueRange{0, 1e6f});
  b.op("ScrollBy", &ScrollRect::ScrollBy).op("ScrollToTop", &ScrollRect::ScrollToTop);
}
TT_REGISTER(ScrollRect)

UiScreen ScrollRect::screen() const { return {engine().screenWidth(), engine().screenHeight()}; }

// A column 1000 high in a window 400 high can scroll 600; one that fits, or a missing rectangle,
// gives 0.
float ScrollRect::maxOffset(const UiScreen& s) const {
  auto* window = gameObject().getComponent<RectTransform>();
  auto* column = content ? content->getComponent<RectTransform>() : nullptr;
  if (!window || !column) return 0;
  const float shown = window->rect(s).h;
  const float tall = column->rectIn(window->rect(s)).h;
  return std::max(0.0f, tall - shown);
}

void ScrollRect::apply() {
  auto* column = content ? content->getComponent<RectTransform>() : nullptr;
  if (!column) return;
  const float most = maxOffset(screen());
  if (!(offset >= 0)) offset = 0;  // NaN too
  if (offset > most) offset = most;
  // The column hangs from the window's top; scrolling down lifts it.
  column->anchorMin.y = column->anchorMax.y = 1;
  column->pivot.y = 1;
  if (column->anchoredPosition.y != offset) column->anchoredPosition.y = offset;
}

void ScrollRect::ScrollBy(float pixels) {
  if (!std::isfinite(pixels)) return;
  offset += pixels;
  apply();
}

void ScrollRect::ScrollToTop() {
  offset = 0;
  apply();
}

bool ScrollRect::inView(const GameObject& o, const UiScreen& s) const {
  auto* window = gameObject().getComponent<RectTransform>();
  auto* rt = o.getComponent<RectTransform>();
  if (!window || !rt) return false;
  const Rect w = window->rect(s), r = rt->rect(s);
  return r.y >= w.y - 0.5f && r.y + r.h <= w.y + w.h + 0.5f;
}

void ScrollRect::scrollIntoView(const GameObject& o) {
  auto* window = gameObject().getComponent<RectTransform>();
  auto* rt = o.getComponent<RectTransform>();
  if (!window || !rt) return;
  // Settles the column first: the rectangles below are measured from its position, and the
  // correction is added to offset.
  apply();
  const UiScreen s = screen();
  const Rect w = window->rect(s), r = rt->rect(s);
  // Reference y runs up, and more offset lifts the column: a part below the window needs more, one above it
  // (or taller than it) less, its top then at the window's top.
  const float top = r.y + r.h, windowTop = w.y + w.h;
  // With the window spanning 100 to 500, a part spanning 40 to 90 adds 60, and a part of that size
  // with its top at 530 takes 30 off.
  if (top > windowTop || r.h > w.h) offset += windowTop - top;
  else if (r.y < w.y) offset += w.y - r.y;
  apply();
}

// A disabled window is passed over and the search goes on outwards.
ScrollRect* ScrollRect::around(const GameObject& o) {
  for (GameObject* a = o.parent(); a; a = a->parent())
    if (auto* sr = a->getComponent<ScrollRect>(); sr && sr->enabled()) return sr;
  return nullptr;
}

}  // namespace tt
