/*
 * Moves one progress value, t_, between 0 and 1 and derives the element's position or alpha from
 * it. start() jumps straight to the state the flags ask for; update() then reads the flags again,
 * steps t_ and applies the result. A flag that flips halfway turns the movement round from where
 * it is. Without fade, a position written by other code lasts only until the next update.
 */
#include "platform/ui/slide_animator.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_fields.hpp"

namespace tt {

void SlideAnimator::reflect(TypeBuilder<SlideAnimator>& b) {
  b.field("shownPosition", &SlideAnimator::shownPosition)
      .field("hiddenOffset", &SlideAnimator::hiddenOffset)
      .field("captureShown", &SlideAnimator::captureShown)
      .field("duration", &SlideAnimator::duration)
      .field("fade", &SlideAnimator::fade)
      .field("shownAlpha", &SlideAnimator::shownAlpha)
      .field("unscaledTime", &SlideAnimator::unscaledTime)
      .field("startShown", &SlideAnimator::startShown)
      .privateField("progress", &SlideAnimator::t_);
}
TT_REGISTER(SlideAnimator)

void SlideAnimator::awake() {
  if (auto* a = gameObject().getComponent<Animator>(); a && a->declaresParameters()) {
    if (!a->hasParameter("Hidden")) a->addBool("Hidden");
    if (!a->hasParameter("UnHidden")) a->addBool("UnHidden");
  }
  if (!captureShown) return;
  // Cleared once used, so a copy made in mid-slide does not take its momentary position for the
  // shown one.
  captureShown = false;
  if (auto* rt = gameObject().getComponent<RectTransform>()) shownPosition = rt->anchoredPosition;
}

bool SlideAnimator::readTarget(bool current) const {
  auto* a = gameObject().getComponent<Animator>();
  if (!a) return current;
  if (flags_.anim != a) {
    flags_ = Flags();  // forgets the other animator's
    flags_.anim = a;
  }
  // A flag once found is read through its pointer; one not found is looked up again on each call.
  if (!flags_.hidden) flags_.hidden = a->boolValue("Hidden");
  if (!flags_.unhidden) flags_.unhidden = a->boolValue("UnHidden");
  if (flags_.hidden && *flags_.hidden) return false;
  if (flags_.unhidden && *flags_.unhidden) return true;
  return current;
}

Vec2 SlideAnimator::hiddenPosition() const {
  const UiScreen screen{engine().screenWidth(), engine().screenHeight()};
  // On a 1024x768 screen the scale is 0.8 and the reference height 960, so an offset of -720
  // becomes -960.
  return shownPosition + Vec2{hiddenOffset.x * screen.referenceWidth() / kReferenceWidth,
                              hiddenOffset.y * screen.referenceHeight() / kReferenceHeight};
}

void SlideAnimator::snap(bool shown) {
  target_ = shown;
  t_ = shown ? 1.0f : 0.0f;
  apply();
}

void SlideAnimator::start() { snap(readTarget(startShown)); }

void SlideAnimator::update() {
  target_ = readTarget(target_);
  float goal = target_ ? 1.0f : 0.0f;
  if (t_ != goal) {
    Time& time = engine().time();
    float dt = unscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
    // With a duration of 0.5, a frame of 0.1 s moves t_ by 0.2; a duration of 0 or less finishes
    // in one update.
    float step = duration > 0 ? dt / duration : 1.0f;
    t_ = target_ ? std::min(1.0f, t_ + step) : std::max(0.0f, t_ - step);
  }
  apply();
}

void SlideAnimator::apply() {
  float e = t_ * t_ * (3 - 2 * t_);  // smoothstep: eases in and out
  if (fade) {
    if (auto* img = gameObject().getComponent<Image>()) {
      // Adding 0.5 makes the cast round to nearest: 255 at half way is 127.5 and gives 128.
      img->color.a = static_cast<unsigned char>(static_cast<float>(std::clamp(shownAlpha, 0, 255)) * e + 0.5f);
      img->raycastTarget = img->color.a > 0;
    }
    return;
  }
  if (auto* rt = gameObject().getComponent<RectTransform>()) {
    Vec2 h = hiddenPosition();
    rt->anchoredPosition = h + (shownPosition - h) * e;
  }
}

}  // namespace tt
