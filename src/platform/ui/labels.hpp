#pragma once
#include <string>

#include "platform/core/ref.hpp"

namespace tt {

class Slider;
class Text;

// "a/b" with both numbers in their shortest form, as a label shows it.
struct RatioText {
  float a = 0, b = 0;
  operator std::string() const;  // NOLINT: reads as the text where one is wanted
};

// Panel and bar writes shared by every stats component; each silently skips a missing widget. Numbers
// are formatted only when they change (stats write their labels every frame).
void setLabel(const Ref<Text>& label, const std::string& s);
void setLabel(const Ref<Text>& label, float v);
void setLabel(const Ref<Text>& label, RatioText r);
// Value first, then the maximum, as every stats step does (a raised maximum shows from the next frame).
void setBar(const Ref<Slider>& bar, float value, float maxValue);
// Switches an object (a panel, an effect) on or off.
void setObjectActive(const ObjRef& o, bool on);
RatioText ratioText(float a, float b);

}  // namespace tt
