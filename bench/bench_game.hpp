#pragma once
// The real game for the benchmarks that run it: silent services, an in-memory save, scene 1 loaded. As in
// a headless run, no sound is ever made: the device is the null one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/game_content.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/store/memory_prefs.hpp"
#include "shell/game_app.hpp"

namespace tt::bench {

constexpr float kFrameDt = 1.0f / 64.0f;

struct BenchGame {
  MemoryPrefs store;
  NullAudioDevice audio{NullAudioDevice::Remember::Nothing};
  LocalAdService ads;
  GameApp app;
  GameContent content;
  Engine engine;

  // `save` is what the store holds when the game starts.
  explicit BenchGame(std::uint64_t seed, const std::vector<PrefsStore::Entry>& save = {})
      : store(save), content(std::make_shared<SoundBank>(SoundBank::Making::Later)),
        engine(store, audio, ads, app, seed) {
    app.engine = &engine;
    app.languageOverride = "en";
    content.registerScenes(engine);
    engine.loadScene(1);
    frames(10);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // One frame with no input; returns the physics steps it made.
  int frame() {
    engine.input().beginFrame();
    engine.frame(kFrameDt);
    return engine.physicsSteps();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

// An off-screen window to draw frames into; without one the benchmark is skipped with the reason.
inline std::unique_ptr<sdl::SdlHost> offscreenHost(benchmark::State& state) {
  std::string err;
  auto host = sdl::SdlHost::createOffscreen(1280, 720, err);
  if (!host) state.SkipWithError(err.c_str());
  return host;
}

}  // namespace tt::bench
