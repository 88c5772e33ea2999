#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_service.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/app_events.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/store/prefs_store.hpp"

namespace tt {

class Canvas;

// The frame loop and the services every component reaches through engine().
class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  Engine(PrefsStore& store, AudioDevice& audio, AdService& ads, AppServices& app, std::uint64_t seed = 1);
  ~Engine();

  void registerScene(int number, SceneBuilder build);
  bool hasSceneNumber(int number) const { return builders_.count(number) != 0; }
  std::vector<int> sceneNumbers() const;
  // Before the first frame: loads at once. During play: at the end of the current frame.
  void loadScene(int number);
  bool hasScene() const { return scene_ != nullptr; }
  Scene& scene() { return *scene_; }

  // One frame: physics steps due, start-ups, interface events, updates, destruction, pending scene load.
  void frame(float realDt);
  // Physics steps the last frame made (0 while an advert covers the game).
  int physicsSteps() const { return steps_; }
  // Draws the world through the main camera, then the interface.
  void render(Canvas& canvas);

  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  PrefsStore& store() { return *store_; }
  void setStore(PrefsStore& s) { store_ = &s; }
  AudioDevice& audio() { return audio_; }
  AdService& ads() { return ads_; }
  AppServices& app() { return app_; }
  // Suspend, resume, low memory and gamepads, as the host reports them; components and services listen.
  AppEvents& appEvents() { return appEvents_; }

  // Screen size in pixels of the last render (or of the headless screen), for interface hit tests.
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

  // One-line messages for the player and the console (a damaged store, no audio device...).
  void message(const std::string& text);
  const std::vector<std::string>& messages() const { return messages_; }
  std::function<void(const std::string&)> onMessage;

 private:
  void performLoad(int number);

  PrefsStore* store_;
  AudioDevice& audio_;
  AdService& ads_;
  AppServices& app_;
  AppEvents appEvents_;
  Time time_;
  Input input_;
  Random random_;
  std::map<int, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  int pendingLoad_ = -1;
  double accumulator_ = 0;
  int steps_ = 0;
  int screenW_ = 1280, screenH_ = 720;
  std::vector<std::string> messages_;
};

}  // namespace tt
