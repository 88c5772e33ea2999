/*
 * Writes stats to labels, bars and panels, doing nothing when the reference is empty.
 */
#include "platform/ui/labels.hpp"

#include "platform/core/reflection.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace tt {

void setLabel(const Ref<Text>& label, const std::string& s) {
  // Compares first, so unchanged text is not assigned again.
  if (label && label->text != s) label->text = s;
}

void setLabel(const Ref<Text>& label, float v) {
  if (label) label->setNumber(v);
}

void setLabel(const Ref<Text>& label, RatioText r) {
  if (label) label->setRatio(r.a, r.b);
}

void setBar(const Ref<Slider>& bar, float value, float maxValue) {
  if (!bar) return;
  bar->setValue(value);
  bar->setMaxValue(maxValue);
}

void setObjectActive(const ObjRef& o, bool on) {
  if (o) o->setActive(on);
}

// Converts only on request; 3.5 and 10 read as "3.5/10".
RatioText::operator std::string() const { return formatFloat(a) + "/" + formatFloat(b); }

RatioText ratioText(float a, float b) { return {a, b}; }

}  // namespace tt
