#pragma once
#include <memory>
#include <vector>

#include "platform/input/input.hpp"

namespace tt {

class Scene;
class Canvas;
class Button;

// The interface of one scene: pointer hit tests and button press/release/click delivery, and drawing
// every active interface element over the world.
class UiSystem {
 public:
  explicit UiSystem(Scene& scene);
  ~UiSystem();
  // Called once per frame, before the updates, with the frame's pointer events (window pixels).
  void handlePointers(const std::vector<PointerEvent>& events, int screenW, int screenH);
  void draw(Canvas& canvas);
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tt
