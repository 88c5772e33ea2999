#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

class Animator;

// Shows and hides an interface element from its Animator's "UnHidden" / "Hidden" flags ("Hidden" wins):
// slides its RectTransform between the shown position and shown + hiddenOffset, or, with `fade`, fades the
// Image on the same object between shownAlpha and 0 (a faded-out image takes no touches). Eased, over
// `duration` seconds of game time (real time with unscaledTime, for menus shown while paused).
class SlideAnimator : public ComponentOf<SlideAnimator> {
  TT_COMPONENT(SlideAnimator)
  Vec2 shownPosition;
  // For the 1280x720 reference screen: a taller or wider one (a 4:3 tablet) moves it as much further, so
  // what slides out of view stays out of it.
  Vec2 hiddenOffset{0, -720};
  // When set, the RectTransform's position at scene load becomes shownPosition (copies keep theirs).
  bool captureShown = true;
  float duration = 0.5f;
  bool fade = false;
  int shownAlpha = 255;  // 0..255
  bool unscaledTime = false;
  // Where it starts when neither flag is set at its first activation.
  bool startShown = false;

  // 0 fully hidden .. 1 fully shown (before easing).
  float progress() const { return t_; }
  bool showing() const { return target_; }
  Vec2 hiddenPosition() const;
  // Jumps to the end state at once.
  void snap(bool shown);

  void awake() override;
  void start() override;
  void update() override;

 private:
  bool readTarget(bool current) const;
  void apply();
  float t_ = 0;
  bool target_ = false;
  // The animator's two flags, found once: a copy finds its own animator's.
  struct Flags {
    const Animator* anim = nullptr;
    const bool* hidden = nullptr;
    const bool* unhidden = nullptr;
    Flags() = default;
    Flags(const Flags&) {}
    Flags& operator=(const Flags&) {
      anim = nullptr;
      hidden = unhidden = nullptr;
      return *this;
    }
  };
  mutable Flags flags_;
};

}  // namespace tt
