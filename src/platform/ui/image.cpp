/*
 * Registers an Image's settings for reflection and holds the two writes that take more than one
 * assignment: the picture and the fill amount.
 */
#include "platform/ui/image.hpp"

#include <cmath>

#include "platform/ui/ui_fields.hpp"

namespace tt {

void Image::reflect(TypeBuilder<Image>& b) {
  b.field("color", &Image::color)
      .field("shape", &Image::shape)
      .field("cornerRadius", &Image::cornerRadius)
      .field("outlineColor", &Image::outlineColor)
      .field("outlineWidth", &Image::outlineWidth)
      .field("fillMethod", &Image::fillMethod)
      .field("fillFromEnd", &Image::fillFromEnd)
      .custom(ui::floatProperty("fillAmount", &Image::fillAmount, &Image::setFillAmount))
      .field("raycastTarget", &Image::raycastTarget)
      .field("picture", &Image::picture);
}
TT_REGISTER(Image)

void Image::show(const Picture& p) {
  picture = p.name;
  icon = p.draw;
}

void Image::setFillAmount(float v) {
  // NaN fails both comparisons below and would be stored as it is, so it becomes 0 first.
  if (std::isnan(v)) v = 0;
  fillAmount_ = v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
}

}  // namespace tt
