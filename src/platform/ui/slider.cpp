/*
 * Keeps a slider's value inside its range and reports changes. The value setters and both bound
 * setters end in write(), which clamps, compares with the stored value and only then calls the
 * listeners. Moving a bound can therefore fire onValueChanged by itself, when the old value no
 * longer fits.
 */
#include "platform/ui/slider.hpp"

#include <cmath>

#include "platform/ui/ui_fields.hpp"

namespace tt {

void Slider::reflect(TypeBuilder<Slider>& b) {
  b.field("interactable", &Slider::interactable)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("showHandle", &Slider::showHandle)
      .field("trackColor", &Slider::trackColor)
      .field("fillColor", &Slider::fillColor)
      .field("handleColor", &Slider::handleColor)
      .field("outlineColor", &Slider::outlineColor)
      .field("trackHeight", &Slider::trackHeight)
      // Range before value, so a scene sets them in an order that keeps the value it asks for.
      .custom(ui::floatProperty("minValue", &Slider::minValue, &Slider::setMinValue))
      .custom(ui::floatProperty("maxValue", &Slider::maxValue, &Slider::setMaxValue))
      .custom(ui::floatProperty("value", &Slider::value, &Slider::setValue));
}
TT_REGISTER(Slider)

float Slider::clampToRange(float v) const {
  // NaN fails every comparison, so it would slip through both range tests below.
  if (std::isnan(v)) v = min_;
  // Rounding comes before the clamp, so a fractional bound can still be returned: with a maximum
  // of 2.5, 2.7 rounds to 3 and comes back as 2.5.
  if (wholeNumbers) v = std::nearbyint(v);
  if (v < min_ || max_ < min_) return min_;
  if (v > max_) return max_;
  return v;
}

void Slider::write(float v, bool notify) {
  float c = clampToRange(v);
  if (c == value_) return;
  value_ = c;
  if (!notify || onValueChanged.empty()) return;
  auto callbacks = onValueChanged;  // a callback may change the list
  for (auto& f : callbacks)
    if (f) f(value_);
}

void Slider::setValue(float v) { write(v, true); }
void Slider::setValueWithoutNotify(float v) { write(v, false); }

void Slider::setMinValue(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  write(value_, true);
}

void Slider::setMaxValue(float v) {
  if (std::isnan(v)) return;
  max_ = v;
  write(value_, true);
}

float Slider::normalizedValue() const {
  // An empty or inverted range reads as 0 and is never divided by.
  if (max_ <= min_) return 0;
  return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }

}  // namespace tt
