/*
 * Plays a stand-alone advert as a small state machine driven by tick. show either starts the
 * countdown or queues a failure; tick runs the countdown, and close queues the result, which the
 * following tick hands to the stored callback. Pointer input and the skip and finish calls only
 * change the state that tick reads, so a result is never delivered from inside them. Drawing reads
 * the same state and changes nothing.
 */
#include "platform/ads/local_ads.hpp"

#include <cmath>
#include <string>

#include "platform/render/painter.hpp"

namespace tt {

// Repeated calls are harmless but each is counted, even when the service is unsupported and stays
// uninitialized.
void LocalAdService::initialize(const std::string&, bool) {
  ++initCalls_;
  if (supported) initialized_ = true;
}

bool LocalAdService::isReady(const std::string&) const { return supported && initialized_ && ready && !showing_; }

void LocalAdService::show(const std::string& placement, std::function<void(AdResult)> onResult) {
  // The refused call's callback is dropped and never runs; the running advert keeps its own.
  if (showing_) return;  // one advert at a time
  placement_ = placement;
  callback_ = std::move(onResult);
  // The callback is already stored, so a failure reaches the caller on the next tick, by the same
  // route as the other results.
  if (!isReady(placement)) {
    result_ = AdResult::Failed;
    pendingResult_ = true;
    return;
  }
  showing_ = true;
  ++shownCount_;
  // length_ keeps the full duration for the progress bar while remaining_ counts down.
  length_ = remaining_ = placement == "rewardedVideo" ? rewardedSeconds : plainSeconds;
  sinceShow_ = 0;
  skipRequested_ = false;
}

void LocalAdService::close(AdResult r) {
  showing_ = false;
  result_ = r;
  pendingResult_ = true;  // delivered on the next tick: a later frame than the one that closed it
}

void LocalAdService::skip() {
  if (showing_) skipRequested_ = true;
}

// Leaves the closing to the next tick, which reports Finished unless a skip was also requested,
// since tick looks at the skip first.
void LocalAdService::finishNow() {
  if (showing_) remaining_ = 0;
}

void LocalAdService::tick(float realDt) {
  if (pendingResult_) {
    pendingResult_ = false;
    // Moved out and cleared before the call, so a callback that calls show() again does not have
    // its new callback wiped afterwards.
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb(result_);
    // An advert started inside the callback begins its countdown on the next tick, not with this
    // frame's time.
    return;
  }
  if (!showing_) return;
  sinceShow_ += realDt;
  if (skipRequested_) {
    close(AdResult::Skipped);
    return;
  }
  remaining_ -= realDt;
  if (remaining_ <= 0) {
    remaining_ = 0;
    close(AdResult::Finished);
  }
}

namespace {
struct Box {
  float x, y, w, h;
  bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};
// Shared by the hit test and the drawing, so the button reacts where it is seen. At 1920 x 1080
// the side is 108 and the box starts at x 1779.6, y 32.4, leaving a margin of 32.4 at the top and
// right.
Box closeBox(int w, int h) {
  float s = h * 0.1f;
  return {w - s * 1.3f, s * 0.3f, s, s};
}
}  // namespace

void LocalAdService::handlePointers(const std::vector<PointerEvent>& events, int w, int h) {
  if (!showing_) return;
  for (auto& e : events)
    if (e.type == PointerEvent::Type::Up && closeBox(w, h).contains(e.x, e.y)) {
      if (remaining_ <= 0)
        finishNow();
      else
        skip();
    }
}

void LocalAdService::drawOverlay(Canvas& canvas) {
  if (!showing_) return;
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  Painter p(canvas);
  float t = sinceShow_;
  p.gradientRect({0, 0}, {w, h}, Color{40, 16, 70, 255}, Color{10, 60, 90, 255});
  // A slow swirl of coins so the advert is visibly alive.
  for (int i = 0; i < 12; ++i) {
    // Twelve coins 0.5236 radians apart add up to about 6.283, one full turn, so they are evenly
    // spaced.
    float a = t * 0.8f + i * 0.5236f;
    Vec2 c{w * 0.5f + std::cos(a) * h * 0.3f, h * 0.5f + std::sin(a) * h * 0.22f};
    p.circleOutlined(c, h * 0.035f, Color{240, 196, 60, 255}, Color{150, 100, 20, 255}, 3);
  }
  float px = h * 0.07f;
  p.text(russian ? "ДЕСЯТЬ ИСПЫТАНИЙ" : "TEN TRIALS", {w * 0.5f, h * 0.36f}, px, Color{255, 255, 255, 255}, TextAlign::Center, true);
  const char* caption = placement_ == "rewardedVideo" ? (russian ? "Реклама: награда уже близко" : "Advert - your reward is coming")
                                                     : (russian ? "Реклама" : "Advert");
  p.text(caption, {w * 0.5f, h * 0.47f},
         px * 0.5f, Color{220, 220, 240, 255}, TextAlign::Center);
  // Rounded up, so 4.2 s left reads 5 and 0 appears only when no time remains.
  int secs = static_cast<int>(std::ceil(remaining_));
  p.text(std::to_string(secs), {w * 0.5f, h * 0.58f}, px * 1.2f, Color{255, 230, 120, 255}, TextAlign::Center, true);
  // Progress bar and the close / skip button.
  float frac = length_ > 0 ? 1.0f - remaining_ / length_ : 1.0f;
  p.roundedRect({w * 0.2f, h * 0.8f}, {w * 0.8f, h * 0.83f}, h * 0.015f, Color{0, 0, 0, 120});
  // With 2 of 5 seconds left frac is 0.6, so the fill ends at 0.2w + 0.36w = 0.56w. A zero length
  // counts as full, which avoids dividing by zero.
  p.roundedRect({w * 0.2f, h * 0.8f}, {w * 0.2f + w * 0.6f * frac, h * 0.83f}, h * 0.015f, Color{255, 210, 80, 255});
  Box b = closeBox(canvas.width(), canvas.height());
  p.roundedRect({b.x, b.y}, {b.x + b.w, b.y + b.h}, b.w * 0.2f, Color{0, 0, 0, 150});
  p.line({b.x + b.w * 0.3f, b.y + b.h * 0.3f}, {b.x + b.w * 0.7f, b.y + b.h * 0.7f}, b.w * 0.08f, Color{255, 255, 255, 255});
  p.line({b.x + b.w * 0.7f, b.y + b.h * 0.3f}, {b.x + b.w * 0.3f, b.y + b.h * 0.7f}, b.w * 0.08f, Color{255, 255, 255, 255});
  const char* close = remaining_ > 0 ? (russian ? "Пропустить" : "Skip") : (russian ? "Закрыть" : "Close");
  p.text(close, {b.x + b.w * 0.5f, b.y + b.h * 1.05f}, px * (russian ? 0.28f : 0.35f),
         Color{255, 255, 255, 255}, TextAlign::Center);
}

}  // namespace tt
