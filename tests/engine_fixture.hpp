/*
 * Owns an engine together with the services it runs on, can load one scene from a callback as
 * scene 0, and advances by hand a frame at a time.
 */
#pragma once
// A real engine over in-memory services, for tests that build their own small scenes.
#include <functional>
#include <memory>

#include "platform/ads/local_ads.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/memory_prefs.hpp"
#include "shell/game_app.hpp"

namespace tt::testing {

struct EngineFixture {
  MemoryPrefs store;
  NullAudioDevice audio;
  LocalAdService ads;
  GameApp app;
  // Declared after the services it is built from, so it is destroyed before them.
  std::unique_ptr<Engine> engine;

  explicit EngineFixture(std::function<void(Scene&)> build = {}, std::uint64_t seed = 7) {
    engine = std::make_unique<Engine>(store, audio, ads, app, seed);
    app.engine = engine.get();
    app.languageOverride = "en";
    if (build) {
      engine->registerScene(0, std::move(build));
      engine->loadScene(0);
    }
  }
  Scene& scene() { return engine->scene(); }
  void frames(int n, float dt = 1.0f / 64.0f) {
    for (int i = 0; i < n; ++i) {
      // Input is begun before every engine frame, as the frame reads it.
      engine->input().beginFrame();
      engine->frame(dt);
    }
  }
};

}  // namespace tt::testing
