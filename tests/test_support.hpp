#pragma once
// Small test doubles and an engine over them, for tests (and benchmarks) that build their own tiny scenes.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_service.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/memory_prefs.hpp"

namespace tt::testing {

// An advert service whose answers a test sets: support, readiness and the result of the next show, which
// arrives at the following tick (a later frame, as the real services do).
class FakeAds final : public AdService {
 public:
  bool supported = true;
  bool ready = true;
  AdResult nextResult = AdResult::Finished;
  std::vector<std::string> shown;  // placements asked for, in order

  bool isSupported() const override { return supported; }
  void initialize(const std::string&, bool) override { initialized_ = true; }
  bool isInitialized() const override { return initialized_; }
  bool isReady(const std::string&) const override { return supported && initialized_ && ready && !pending_; }
  void show(const std::string& placement, std::function<void(AdResult)> onResult) override {
    if (pending_) return;  // one advert at a time
    shown.push_back(placement);
    pending_ = true;
    callback_ = std::move(onResult);
  }
  bool isShowing() const override { return pending_; }
  void tick(float) override {
    if (!pending_) return;
    pending_ = false;
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb(nextResult);
  }

 private:
  bool initialized_ = false;
  bool pending_ = false;
  std::function<void(AdResult)> callback_;
};

// Application services that record what the game asked; scene loads reach the engine when one is attached.
class FakeApp final : public AppServices {
 public:
  Engine* engine = nullptr;
  std::string language = "en";
  int qualityLevel = 1;
  bool quitAsked = false;
  std::vector<int> loads;
  std::vector<std::string> urls;

  void loadScene(int number) override {
    loads.push_back(number);
    if (engine) engine->loadScene(number);
  }
  void setQuality(int level) override { qualityLevel = level; }
  int quality() const override { return qualityLevel; }
  void quit() override { quitAsked = true; }
  bool openUrl(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  std::string systemLanguage() const override { return language; }
  std::string gameLanguage() const override { return choice.empty() ? language : choice; }
  void setLanguageChoice(const std::string& code) override { choice = code; }
  std::string choice;  // the player's, "" for the system's
};

// An engine with its services; build() registers scene 0 with the builder and loads it.
struct TestEngine {
  MemoryPrefs store;
  NullAudioDevice audio;
  FakeAds ads;
  FakeApp app;
  Engine engine;

  explicit TestEngine(std::uint64_t seed = 1) : engine(store, audio, ads, app, seed) { app.engine = &engine; }
  explicit TestEngine(std::function<void(Scene&)> builder, std::uint64_t seed = 1) : TestEngine(seed) {
    build(std::move(builder));
  }
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  Scene& build(std::function<void(Scene&)> builder = [](Scene&) {}) {
    engine.registerScene(0, std::move(builder));
    engine.loadScene(0);
    return engine.scene();
  }
  Scene& scene() { return engine.scene(); }
  void frames(int n, float dt = 1.0f / 64.0f) {
    for (int i = 0; i < n; ++i) {
      engine.input().beginFrame();
      engine.frame(dt);
    }
  }
  // A key pressed for one frame and let go the next.
  void tapKey(Key k, float dt = 1.0f / 64.0f) {
    engine.input().beginFrame();
    engine.input().keyDown(k);
    engine.frame(dt);
    engine.input().beginFrame();
    engine.input().keyUp(k);
    engine.frame(dt);
  }
};

inline std::unique_ptr<TestEngine> makeEngine(std::uint64_t seed = 1) {
  return std::make_unique<TestEngine>(seed);
}

}  // namespace tt::testing
