#include "platform/sdl/sdl_gamepads.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/sdl_init.hpp"

namespace tt::sdl {

namespace {

using C = SdlGamepads::Control;

// What each control drives. One control may drive a fight key and a menu key together: a fight reads
// only its keys, the menus only theirs. Y and the two triggers press the three quick-slot skills.
constexpr Key kNone = Key::Count;
struct Row {
  C control;
  Key keys[2];
};
constexpr Row kMapping[] = {
    {C::DpadLeft, {Key::A, Key::Left}},        // run back; menu left
    {C::DpadRight, {Key::D, Key::Right}},      // run forward; menu right
    {C::DpadUp, {Key::Up, kNone}},             // menu up
    {C::DpadDown, {Key::Down, kNone}},         // menu down
    {C::StickLeft, {Key::A, Key::Left}},
    {C::StickRight, {Key::D, Key::Right}},
    {C::StickUp, {Key::Up, kNone}},
    {C::StickDown, {Key::Down, kNone}},
    {C::ButtonA, {Key::Space, Key::Enter}},    // jump; press the focused button
    {C::ButtonB, {Key::Escape, kNone}},        // back, as a phone's back button (pauses a fight)
    {C::ButtonX, {Key::Q, kNone}},             // swing
    {C::ButtonY, {Key::Slot1, kNone}},         // quick slot 1
    {C::ShoulderLeft, {Key::S, kNone}},        // sneak
    {C::ShoulderRight, {Key::E, kNone}},       // shield
    {C::TriggerLeft, {Key::Slot2, kNone}},     // quick slot 2
    {C::TriggerRight, {Key::Slot3, kNone}},    // quick slot 3
    {C::Start, {Key::Escape, kNone}},          // pause and resume
};

int buttonControl(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return C::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return C::DpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return C::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return C::DpadDown;
    case SDL_CONTROLLER_BUTTON_A: return C::ButtonA;
    case SDL_CONTROLLER_BUTTON_B: return C::ButtonB;
    case SDL_CONTROLLER_BUTTON_X: return C::ButtonX;
    case SDL_CONTROLLER_BUTTON_Y: return C::ButtonY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return C::ShoulderLeft;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return C::ShoulderRight;
    case SDL_CONTROLLER_BUTTON_START: return C::Start;
    default: return -1;
  }
}

// A stick or trigger counts as pressed past half way and as let go below a third, so a thumb resting
// near the line does not flicker the key.
constexpr int kPressAt = 16384;
constexpr int kReleaseAt = 10923;

}  // namespace

SdlGamepads::SdlGamepads() { acquired_ = sdlAcquire(SDL_INIT_GAMECONTROLLER); }

SdlGamepads::~SdlGamepads() {
  for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
  pads_.clear();
  if (acquired_) sdlRelease(SDL_INIT_GAMECONTROLLER);
}

SdlGamepads::Pad* SdlGamepads::find(std::int32_t id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  return it == pads_.end() ? nullptr : &*it;
}

void SdlGamepads::setControl(Pad& pad, int control, bool on) {
  if (control >= 0 && control < ControlCount) pad.on[control] = on;
}

void SdlGamepads::apply(Input& input) {
  std::array<bool, static_cast<int>(Key::Count)> want{};
  for (const Pad& p : pads_)
    for (const Row& r : kMapping)
      if (p.on[r.control])
        for (Key k : r.keys)
          if (k != kNone) want[static_cast<int>(k)] = true;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (want[k] == held_[k]) continue;
    if (want[k]) input.keyDown(static_cast<Key>(k), KeySource::Gamepad);
    else input.keyUp(static_cast<Key>(k), KeySource::Gamepad);
    held_[k] = want[k];
  }
}

void SdlGamepads::handle(const SDL_Event& e, Input& input, AppEvents& app) {
  if (!acquired_) return;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
      if (!c) return;
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      if (find(id)) {
        SDL_GameControllerClose(c);  // already open: SDL counts the second open
        return;
      }
      pads_.push_back({c, id, {}});
      app.send(AppEvent::GamepadAdded);
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      Pad* p = find(e.cdevice.which);
      if (!p) return;
      SDL_GameControllerClose(p->controller);
      pads_.erase(pads_.begin() + (p - pads_.data()));
      apply(input);
      app.send(AppEvent::GamepadRemoved);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* p = find(e.cbutton.which)) {
        setControl(*p, buttonControl(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
        apply(input);
      }
      return;
    case SDL_CONTROLLERAXISMOTION: {
      Pad* p = find(e.caxis.which);
      if (!p) return;
      int v = e.caxis.value;
      auto half = [&](int control, int along) {
        bool was = p->on[control];
        setControl(*p, control, was ? along > kReleaseAt : along >= kPressAt);
      };
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: half(C::StickLeft, -v); half(C::StickRight, v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: half(C::StickUp, -v); half(C::StickDown, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: half(C::TriggerLeft, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: half(C::TriggerRight, v); break;
        default: return;
      }
      apply(input);
      return;
    }
    default: return;
  }
}

}  // namespace tt::sdl
