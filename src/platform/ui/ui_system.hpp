#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tt {

class Scene;
class Canvas;
class Button;
class GameObject;

// The interface of one scene: pointer hit tests, button press/release/click delivery, slider drags, and
// drawing every active interface element over the world.
//
// Interface elements are the objects with a RectTransform, drawn in scene order with children after (over)
// their parent. A press goes to the topmost element under it that takes touches (an Image with
// raycastTarget, a Button, an interactable Slider, a Text with raycastTarget), then to the nearest enabled
// Button or interactable Slider at or above that element; if there is none the press is swallowed. Inactive
// objects neither draw nor take touches. Each pointer id is tracked on its own.
class UiSystem {
 public:
  struct Impl;
  explicit UiSystem(Scene& scene);
  ~UiSystem();
  // Called once per frame, before the updates, with the frame's pointer events (window pixels).
  // Events are dispatched one at a time, each against the state the previous ones left.
  void handlePointers(const std::vector<PointerEvent>& events, int screenW, int screenH);
  void draw(Canvas& canvas);

  // The screen the interface lays out on now (the engine's screen size).
  UiScreen screen() const;
  Rect referenceRect(const RectTransform& rt) const;  // reference pixels, y up
  Rect screenRect(const RectTransform& rt) const;     // window pixels, y down

  // Every interface element shown now, in the order it is drawn (later over earlier), with its
  // rectangle in reference pixels: what a check of the layout walks.
  struct Shown {
    GameObject* obj;
    Rect rect;
    bool clipped = false;  // inside a scroll window: it shows only within `clip`
    Rect clip;
  };
  std::vector<Shown> shown() const;

  // Hit tests. The element is the topmost one that takes touches at the point; the button is the one a
  // press there would reach (interactable or not), null when nothing or a non-button element takes it.
  GameObject* elementAtReference(Vec2 ref) const;
  Button* buttonAtReference(Vec2 ref) const;
  Button* buttonAt(Vec2 windowPixel) const;

  // A player's press, release and tap on a button, for the console and tests. Each refuses, with the
  // reason in `why`, a button that is hidden, not interactable, or covered at its centre by another
  // element; a release refuses only a button it does not hold, and is delivered whatever became of it.
  // A console press, as a checked handle that the caller may keep across frames: it reads as ended once
  // the hold is released or its scene (and with it this interface) is gone.
  struct HeldPress {
    std::weak_ptr<Impl> ui;
    std::int64_t pointer = 0;
  };
  bool pressButton(Button& b, std::string& why, HeldPress* held = nullptr);
  bool releaseButton(Button& b, std::string& why);
  // Ends a hold made by pressButton whatever the frames since did to the button or the scene. False, with
  // the reason, when nothing was left to release (the scene changed, or the hold had already ended).
  static bool release(const HeldPress& held, std::string& why);
  bool clickButton(Button& b, std::string& why);
  bool isHeld(const Button& b) const;
  // Lifts every pointer and console hold (the app lost focus): releases are delivered, clicks are not.
  void releaseAll();

  // Menus by keys and gamepads. The arrow keys (a pad's d-pad and stick drive them too) move a visible
  // focus between the buttons and sliders a player could press right now; Enter (a pad's A) clicks the
  // focused button; left and right move a focused slider. The first key only shows the focus; a touch
  // or a click hides it. A screen that shows hold controls (buttons held rather than clicked) is played,
  // not navigated: there the keys are the game's alone. Called once per frame, after the pointers.
  void handleKeys(const Input& input);
  // The object with the focus while it is shown, else null.
  GameObject* focused() const;

  Impl& impl() { return *impl_; }

 private:
  static void adjustHeld(Button& b, int delta);
  static UiScreen screenOf(Scene& scene);
  std::shared_ptr<Impl> impl_;
};

}  // namespace tt
