#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/app_events.hpp"
#include "platform/input/input.hpp"
#include "platform/render/canvas.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace tt::sdl {

class SdlCanvas;
class SdlGamepads;

// The window (or an offscreen surface), its renderer and canvas, input from keys, mouse, touch and
// gamepads, the app's lifecycle, and the app services that need the OS.
class SdlHost {
 public:
  // A resizable window (1280x720 unless a size is given) with an accelerated, vsynced renderer (software
  // if that fails). Null with a one-line error when there is no display.
  static std::unique_ptr<SdlHost> createWindow(std::string& error, int w = 0, int h = 0);
  // A w x h render target on SDL's offscreen video driver: screenshots with no display at all.
  static std::unique_ptr<SdlHost> createOffscreen(int w, int h, std::string& error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Feeds the pending events into input and the app's own events (background, focus, low memory,
  // gamepads) into `app`; false once the user or the system asked to quit.
  bool pollEvents(Input& input, AppEvents& app);
  int gamepadsConnected() const;
  Canvas& canvas();
  void present();
  // Reads the frame drawn so far (call before present) and writes it as an opaque RGBA PNG.
  bool screenshot(const std::string& pngPath);
  // The frame drawn so far as opaque RGBA rows, top to bottom (call before present).
  bool readPixels(std::vector<unsigned char>& rgba, int& w, int& h);
  bool isOffscreen() const { return target_ != nullptr; }
  const std::string& rendererName() const { return rendererName_; }

  // Called when the app is about to be suspended or killed, possibly from another thread and with no time
  // left afterwards: commit what must survive, and nothing slow. It waits for the frame in progress.
  std::function<void()> onBackground;
  // Held by the frame loop around each frame, so that onBackground never runs in the middle of one.
  std::unique_lock<std::recursive_mutex> frameLock() { return std::unique_lock(appLock_); }

  static std::string prefPath();        // per-user data folder with a trailing separator, "" on failure
  static std::string systemLanguage();  // first preferred language code, e.g. "ru"; "" when none
  static bool openUrl(const std::string& url);  // absolute https:// URLs only
  static double secondsNow();           // monotonic seconds
  static void setQuality(int level);    // 0 = low (no smoothing of scaled textures), 1 = default
  // Says why the game cannot start, where the player can see it: standard error, and on a phone the
  // system log and a message on the screen.
  static void startFailed(const std::string& line);

 private:
  SdlHost() = default;
  static std::unique_ptr<SdlHost> create(int w, int h, bool offscreen, std::string& error);
  static int lifecycleWatch(void* self, SDL_Event* event);
  void pointerFromWindow(Input& input, int type, std::int64_t id, float x, float y);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlGamepads> gamepads_;
  std::string rendererName_;
  bool videoAcquired_ = false;
  bool watching_ = false;
  std::recursive_mutex appLock_;
};

}  // namespace tt::sdl
