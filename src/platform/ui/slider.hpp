#pragma once
#include <functional>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

// A horizontal bar with a value in [minValue, maxValue]: a track, a fill from the left and a round handle,
// draggable with a pointer while interactable. Writing the value clamps it to the current range; writing
// the minimum or the maximum clamps the value to the new range at once (so a value written before a
// raised maximum shows the new maximum from the next write on). With min > max the value is min.
class Slider : public ComponentOf<Slider> {
  TT_COMPONENT(Slider)
  // A non-interactable slider is a display bar: it ignores pointers and does not block touches.
  bool interactable = true;
  bool wholeNumbers = false;
  bool showHandle = true;
  Color trackColor{20, 22, 30, 200};
  Color fillColor{90, 170, 255, 255};
  Color handleColor{235, 235, 240, 255};
  Color outlineColor{0, 0, 0, 170};
  float trackHeight = 0.4f;  // fraction of the rectangle's height
  // Called with the new value whenever it changes (by code or by a drag).
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);

 private:
  float clampToRange(float v) const;
  void write(float v, bool notify);
  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace tt
