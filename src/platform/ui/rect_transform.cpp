/*
 * Computes interface rectangles from anchors, pivot and size. rect() asks parentRect(), which
 * calls rect() on the nearest ancestor that has a RectTransform, so the recursion climbs until the
 * screen rectangle ends it; nothing is cached.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/ui/ui_fields.hpp"

namespace tt {

void RectTransform::reflect(TypeBuilder<RectTransform>& b) {
  b.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field("pivot", &RectTransform::pivot);
}
TT_REGISTER(RectTransform)

Rect RectTransform::rectIn(const Rect& p) const {
  Vec2 aMin{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
  Vec2 aMax{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
  // sizeDelta adds to the anchor span: with both anchors equal the span is 0 and it is the whole
  // size. Centred defaults in a 1280x720 parent put the pivot at (640, 360) and the corner at
  // (590, 310).
  float w = aMax.x - aMin.x + sizeDelta.x;
  float h = aMax.y - aMin.y + sizeDelta.y;
  Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
  return {pivotPos.x - w * pivot.x, pivotPos.y - h * pivot.y, w, h};
}

RectTransform* RectTransform::parentTransform() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* rt = o->getComponent<RectTransform>()) return rt;
  return nullptr;
}

Rect RectTransform::parentRect(const UiScreen& screen) const {
  const RectTransform* p = parentTransform();
  return p ? p->rect(screen) : screen.referenceRect();
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotAt;
}

void RectTransform::stretch(Vec2 aMin, Vec2 aMax, Vec2 insetMin, Vec2 insetMax) {
  anchorMin = aMin;
  anchorMax = aMax;
  pivot = {0.5f, 0.5f};
  // With x insets 10 and 30 in a parent 1000 wide, the width is 960 and the centre moves by -10 to
  // 490, so the edges land at 10 and 970.
  sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
  anchoredPosition = {(insetMin.x - insetMax.x) * 0.5f, (insetMin.y - insetMax.y) * 0.5f};
}

}  // namespace tt
