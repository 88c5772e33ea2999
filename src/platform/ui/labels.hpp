#pragma once
#include <string>

#include "platform/core/ref.hpp"

namespace tt {

class Slider;
class Text;

// Panel and bar writes shared by every stats component; each silently skips a missing widget.
void setLabel(const Ref<Text>& label, const std::string& s);
void setLabel(const Ref<Text>& label, float v);
// Value first, then the maximum, as every stats step does (a raised maximum shows from the next frame).
void setBar(const Ref<Slider>& bar, float value, float maxValue);
// Switches an object (a panel, an effect) on or off.
void setObjectActive(const ObjRef& o, bool on);
// "a/b" with both numbers in their shortest form.
std::string ratioText(float a, float b);

}  // namespace tt
