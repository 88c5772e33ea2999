#include "platform/ui/labels.hpp"

#include "platform/core/reflection.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace tt {

void setLabel(const Ref<Text>& label, const std::string& s) {
  if (label) label->text = s;
}

void setLabel(const Ref<Text>& label, float v) { setLabel(label, formatFloat(v)); }

void setBar(const Ref<Slider>& bar, float value, float maxValue) {
  if (!bar) return;
  bar->setValue(value);
  bar->setMaxValue(maxValue);
}

void setObjectActive(const ObjRef& o, bool on) {
  if (o) o->setActive(on);
}

std::string ratioText(float a, float b) { return formatFloat(a) + "/" + formatFloat(b); }

}  // namespace tt
