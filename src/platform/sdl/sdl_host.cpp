/*
 * Hosts the game on SDL, in a window or on a hidden offscreen target: it opens video, a renderer
 * and a canvas, turns SDL events into input and app events, and shows frames or reads them back.
 * Both public ways in lead to create(), which sets up one thing after another and leaves it to the
 * destructor to undo whatever was reached. pollEvents() drains the queue, while lifecycleWatch()
 * is called by SDL itself as events arrive, perhaps on another thread; appLock_ keeps the
 * background handler from running while an event is being handled. Pointer positions are converted
 * to canvas pixels before they reach Input. A non-null target_ marks the offscreen case once
 * create() has finished.
 */
#include "platform/sdl/sdl_host.hpp"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <chrono>
#include <vector>

#include "platform/render/png_writer.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_gamepads.hpp"
#include "platform/sdl/sdl_init.hpp"

namespace tt::sdl {

namespace {

constexpr int kWindowW = 1280;
constexpr int kWindowH = 720;

// Returns false and leaves out untouched for a key the game does not use.
bool mapKey(const SDL_Keysym& k, Key& out) {
  // The back button of a phone acts as Escape.
  if (k.sym == SDLK_AC_BACK) {
    out = Key::Escape;
    return true;
  }
  // Scancodes: the keys keep their place under any keyboard layout (a Russian layout included).
  switch (k.scancode) {
    case SDL_SCANCODE_Q: out = Key::Q; return true;
    case SDL_SCANCODE_E: out = Key::E; return true;
    case SDL_SCANCODE_D: out = Key::D; return true;
    case SDL_SCANCODE_A: out = Key::A; return true;
    case SDL_SCANCODE_S: out = Key::S; return true;
    case SDL_SCANCODE_SPACE: out = Key::Space; return true;
    // The digit row and the keypad share the slots.
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1: out = Key::Slot1; return true;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2: out = Key::Slot2; return true;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3: out = Key::Slot3; return true;
    case SDL_SCANCODE_ESCAPE: out = Key::Escape; return true;
    case SDL_SCANCODE_AC_BACK: out = Key::Escape; return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER: out = Key::Enter; return true;
    case SDL_SCANCODE_LEFT: out = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: out = Key::Right; return true;
    case SDL_SCANCODE_UP: out = Key::Up; return true;
    case SDL_SCANCODE_DOWN: out = Key::Down; return true;
    default: return false;
  }
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::createWindow(std::string& error, int w, int h) {
  // One bad dimension replaces both: 800x0 opens 1280x720, not 800x720.
  if (w <= 0 || h <= 0) {
    w = kWindowW;
    h = kWindowH;
  }
  return create(w, h, false, error);
}

std::unique_ptr<SdlHost> SdlHost::createOffscreen(int w, int h, std::string& error) {
  // No default here, unlike a window: the caller gets pixels of exactly the size it asked for, or
  // an error.
  if (w <= 0 || h <= 0) {
    error = "Offscreen size must be positive, got " + std::to_string(w) + "x" + std::to_string(h);
    return nullptr;
  }
  return create(w, h, true, error);
}

std::unique_ptr<SdlHost> SdlHost::create(int w, int h, bool offscreen, std::string& error) {
  // Owned from the start, so each early return below runs the destructor, which frees only what
  // was set by then.
  std::unique_ptr<SdlHost> host(new SdlHost());
  // One touch must not also arrive as a mouse click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#if defined(__ANDROID__)
  // Landscape either way up, as the manifest says: for a resizable window SDL would otherwise let the
  // phone turn the game to portrait.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
#endif
  // Must be read before video is acquired: SDL picks its driver when video starts, so the driver
  // hints matter only if it was not up already.
  const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (offscreen && !videoWasUp) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#if defined(__linux__) && !defined(__ANDROID__)
  // With no Wayland socket to find, SDL's Wayland probe only makes the Wayland library print a line of
  // its own before we can say there is no display.
  if (!offscreen && !videoWasUp && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("XDG_RUNTIME_DIR") &&
      !(SDL_getenv("WAYLAND_DISPLAY") && SDL_getenv("WAYLAND_DISPLAY")[0] == '/'))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
#endif
  host->videoAcquired_ = sdlAcquire(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Taken back once the driver is chosen, so that a window opened later, after video has stopped,
  // does not inherit the offscreen driver.
  if (offscreen && !videoWasUp) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // Fills error and yields null, so a failing step can report and return in one statement.
  auto noDisplay = [&](const char* what) {
    error = std::string(offscreen ? "Offscreen video unavailable (SDL: " : "No display available (SDL: ") + what + ").";
    return nullptr;
  };
  if (!host->videoAcquired_) return noDisplay(SDL_GetError());
  if (!offscreen) {
    // SDL quietly falls back to an invisible driver when there is no screen; a window nobody sees is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted when the environment names that very one: "dummy" asked for
    // and "dummy" running goes on, while "dummy" as a fallback is an error.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string d = driver ? driver : "";
    if ((d == "offscreen" || d == "dummy") && !(asked && d == asked))
      return noDisplay(("only the " + d + " video driver is available").c_str());
  }

  // Offscreen needs a window too, because the renderer is created for one; it just stays hidden.
  Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  host->window_ = SDL_CreateWindow("Ten Trials", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!host->window_) return noDisplay(SDL_GetError());

  // A window waits for the display's refresh; offscreen has no display to wait for but must be
  // able to draw into a texture.
  Uint32 accel = SDL_RENDERER_ACCELERATED;
  if (!offscreen) accel |= SDL_RENDERER_PRESENTVSYNC;
  if (offscreen) accel |= SDL_RENDERER_TARGETTEXTURE;
  // When no accelerated renderer fits, the software one is tried before giving up.
  host->renderer_ = SDL_CreateRenderer(host->window_, -1, accel);
  if (!host->renderer_)
    host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!host->renderer_) {
    error = std::string("Cannot create a renderer (SDL: ") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(host->renderer_, &info) == 0 && info.name) host->rendererName_ = info.name;

  if (offscreen) {
    // Made the render target before the canvas exists, so the canvas reports w by h as its size
    // and everything it draws lands in this texture.
    host->target_ =
        SDL_CreateTexture(host->renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!host->target_ || SDL_SetRenderTarget(host->renderer_, host->target_) != 0) {
      error = std::string("Cannot create an offscreen render target (SDL: ") + SDL_GetError() + ")";
      return nullptr;
    }
  }
  host->canvas_ = SdlCanvas::create(host->renderer_, error);
  if (!host->canvas_) return nullptr;
  host->gamepads_ = std::make_unique<SdlGamepads>();
  // Registered last, when nothing can fail any more. SDL keeps the raw pointer; the host lives on
  // the heap, so moving the unique_ptr does not change it, and the destructor must unregister it.
  SDL_AddEventWatch(&SdlHost::lifecycleWatch, host.get());
  host->watching_ = true;
  return host;
}

SdlHost::~SdlHost() {
  // The watch goes first, so SDL cannot call into a host that is being taken apart. The rest
  // follows in reverse order of creation: the canvas destroys its textures while the renderer
  // still exists, and video is released last.
  if (watching_) SDL_DelEventWatch(&SdlHost::lifecycleWatch, this);
  gamepads_.reset();
  canvas_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoAcquired_) sdlRelease(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlHost::lifecycleWatch(void* self, SDL_Event* event) {
  auto* host = static_cast<SdlHost*>(self);
  // Handled here and not only in pollEvents(), because a phone may stop the app before the game
  // loop polls again.
  if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING) {
    std::lock_guard lock(host->appLock_);
    if (host->onBackground) host->onBackground();
  }
  // SDL ignores the result of an event watch; the event still reaches the queue.
  return 1;
}

// Scales a window position to canvas pixels and passes it on; type is a PointerEvent::Type as an
// int. With a window 1280 wide and a canvas 2560 wide, x 100 becomes 200. A window size of 0 gives
// a factor of 1 instead of a division by zero.
void SdlHost::pointerFromWindow(Input& input, int type, std::int64_t id, float x, float y) {
  // Mouse coordinates are in window units; the canvas may have more pixels (high density screens).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = ww > 0 ? static_cast<float>(canvas_->width()) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(canvas_->height()) / static_cast<float>(wh) : 1.0f;
  input.pointer({static_cast<PointerEvent::Type>(type), id, x * sx, y * sy});
}

int SdlHost::gamepadsConnected() const { return gamepads_ ? gamepads_->connected() : 0; }

// Handles all waiting events and returns false if one of them asked to quit; those queued behind
// it are still handled. Leaving the app can send Suspended more than once, for instance on focus
// loss and then on minimising, so receivers must accept repeats. The same goes for Resumed.
bool SdlHost::pollEvents(Input& input, AppEvents& app) {
  bool keepGoing = true;
  auto suspend = [&] {
    // Keys released while the app was away would otherwise stay held.
    input.releaseAll();
    app.send(AppEvent::Suspended);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Not held inside SDL_PollEvent: on a phone it blocks there while the app is paused.
    std::lock_guard lock(appLock_);
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: keepGoing = false; break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND: suspend(); break;
      case SDL_APP_DIDENTERFOREGROUND: app.send(AppEvent::Resumed); break;
      case SDL_APP_LOWMEMORY: app.send(AppEvent::LowMemory); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: keepGoing = false; break;
          // On desktop, losing focus suspends the game just as going to the background does on a
          // phone.
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED: app.send(AppEvent::Resumed); break;
          default: break;
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_CONTROLLERAXISMOTION:
        if (gamepads_) gamepads_->handle(e, input, app);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k;
        // Auto-repeat is dropped, so a held key gives a single keyDown. k has a value only after
        // mapKey() returned true, hence the break before it is used.
        if (e.key.repeat || !mapKey(e.key.keysym, k)) break;
        if (e.type == SDL_KEYDOWN) input.keyDown(k); else input.keyUp(k);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Only the left button counts, and clicks that SDL makes from touches are skipped, since
        // the finger events below already report them. The mouse uses pointer id 0.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        pointerFromWindow(input,
                          static_cast<int>(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down
                                                                         : PointerEvent::Type::Up),
                          0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Sent whether or not a button is down, so Input also sees the mouse hover.
        pointerFromWindow(input, static_cast<int>(PointerEvent::Type::Move), 0, static_cast<float>(e.motion.x),
                          static_cast<float>(e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mx = 0, my = 0;
        // The x and y of a wheel event are scroll amounts, so the position comes from the mouse
        // state, in window units.
        SDL_GetMouseState(&mx, &my);
        // A flipped wheel reports the opposite sign; negating it gives both settings the same
        // meaning: -1 flipped becomes 1.
        const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // The same scaling as in pointerFromWindow(), repeated because this event also carries the
        // notches.
        const float sx = ww > 0 ? static_cast<float>(canvas_->width()) / static_cast<float>(ww) : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(canvas_->height()) / static_cast<float>(wh) : 1.0f;
        input.pointer({PointerEvent::Type::Wheel, 0, static_cast<float>(mx) * sx, static_cast<float>(my) * sy, notches});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        PointerEvent::Type t = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                               : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                        : PointerEvent::Type::Move;
        // The 1 added keeps finger 0 apart from the mouse's id 0. Finger positions run from 0 to 1
        // across the window, so they are multiplied by the canvas size alone: 0.5 on a width of
        // 1920 is 960.
        input.pointer({t, static_cast<std::int64_t>(e.tfinger.fingerId) + 1,
                       e.tfinger.x * static_cast<float>(canvas_->width()),
                       e.tfinger.y * static_cast<float>(canvas_->height())});
        break;
      }
      default: break;
    }
  }
  return keepGoing;
}

Canvas& SdlHost::canvas() { return *canvas_; }

void SdlHost::present() {
  // Nothing to show offscreen: the flush only makes SDL carry out the draws it has batched.
  if (target_) SDL_RenderFlush(renderer_);
  else SDL_RenderPresent(renderer_);
}

// Fills pixels with tightly packed rows of 4 bytes a pixel. Go by the result, not by w and h,
// which may already be set when reading fails. For a window, call it before present(): SDL does
// not promise what the back buffer holds afterwards.
bool SdlHost::readPixels(std::vector<unsigned char>& pixels, int& w, int& h) {
  w = h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  // Widened before multiplying, so the product is not computed in int.
  pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // ABGR8888 is R, G, B, A in memory on little-endian machines.
  Uint32 format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGBA8888;
  if (SDL_RenderReadPixels(renderer_, nullptr, format, pixels.data(), w * 4) != 0) return false;
  // Alpha is every fourth byte from index 3. Blending can leave any value there, and the saved
  // picture should be opaque.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return true;
}

bool SdlHost::screenshot(const std::string& pngPath) {
  std::vector<unsigned char> pixels;
  int w = 0, h = 0;
  return readPixels(pixels, w, h) && writePng(pngPath, w, h, pixels.data());
}

std::string SdlHost::prefPath() {
  // SDL creates the folder if needed and ends the path with a separator, so a file name can be
  // appended directly. Empty on failure.
  char* p = SDL_GetPrefPath("TenTrials", "TenTrials");
  if (!p) return {};
  std::string s(p);
  SDL_free(p);
  return s;
}

std::string SdlHost::systemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  // The first locale is the most preferred one. Only its language is used, without the country,
  // and it is returned in lower case; empty when SDL knows none.
  std::string lang = locales[0].language ? locales[0].language : "";
  SDL_free(locales);
  // tolower() is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& ch : lang) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lang;
}

bool SdlHost::openUrl(const std::string& url) {
  static constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) return false;
  if (url[kScheme.size()] == '/') return false;  // no host
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f || ch == '"' || ch == '\\' || ch == '`') return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

double SdlHost::secondsNow() {
  using Clock = std::chrono::steady_clock;
  // Set by the first call, which therefore returns about 0; later calls count from there. The
  // steady clock does not jump when the system time is changed.
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void SdlHost::startFailed(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
#if defined(__ANDROID__)
  // A phone shows no standard error: the line goes to the system log and onto the screen.
  SDL_Log("%s", line.c_str());
  // The null parent lets the box appear without any window, so it also works when create() has
  // failed.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ten Trials", line.c_str(), nullptr);
#endif
}

// 0 and below select nearest-pixel scaling, anything above linear. SDL reads the hint when a
// texture is created, so textures that already exist keep their filtering.
void SdlHost::setQuality(int level) { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, level <= 0 ? "0" : "1"); }

}  // namespace tt::sdl
