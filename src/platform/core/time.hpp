#pragma once

namespace tt {

// Game time. deltaTime() is the frame time scaled by the time scale, or the fixed step inside a
// physics step. Real time and game time never mix: components read only this.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrame = 0.1f;  // a slower real frame is treated as this long
  static constexpr int kMaxStepsPerFrame = 5;

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float deltaTime() const { return inFixed_ ? kFixedStep : delta_; }
  float unscaledDeltaTime() const { return unscaled_; }
  float fixedDeltaTime() const { return kFixedStep; }
  double time() const { return time_; }            // scaled game time since the scene started
  double realTime() const { return realTime_; }    // unscaled
  long frameCount() const { return frames_; }

  // Frame loop use.
  void beginFrame(float realDt) {
    unscaled_ = realDt > kMaxFrame ? kMaxFrame : (realDt < 0 ? 0 : realDt);
    delta_ = unscaled_ * timeScale_;
    time_ += delta_;
    realTime_ += unscaled_;
    ++frames_;
  }
  void setInFixed(bool on) { inFixed_ = on; }
  void resetSceneClock() { time_ = 0; }

 private:
  float timeScale_ = 1;
  float delta_ = 0, unscaled_ = 0;
  double time_ = 0, realTime_ = 0;
  long frames_ = 0;
  bool inFixed_ = false;
};

}  // namespace tt
