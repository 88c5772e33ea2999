#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/app_events.hpp"
#include "platform/input/input.hpp"

struct _SDL_GameController;
union SDL_Event;

namespace tt::sdl {

// Gamepads through SDL's game controller API and its own mapping database: any pad SDL knows reads as
// one layout (A B X Y, shoulders, triggers, d-pad, sticks, start). Each pad drives the game's keys, the
// same ones the keyboard drives; pads may come and go at any time.
class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Handles a controller event (others are ignored): opens and closes pads, reports them to `app`, and
  // moves the keys of `input`. A pad that goes lets go of every key it held.
  void handle(const SDL_Event& e, Input& input, AppEvents& app);
  int connected() const { return static_cast<int>(pads_.size()); }

  // The controls a pad has, in the order of the mapping table.
  enum Control : int {
    DpadLeft, DpadRight, DpadUp, DpadDown,
    StickLeft, StickRight, StickUp, StickDown,
    ButtonA, ButtonB, ButtonX, ButtonY,
    ShoulderLeft, ShoulderRight, TriggerLeft, TriggerRight,
    Start,
    ControlCount
  };

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    std::int32_t id = -1;  // SDL's instance id
    std::array<bool, ControlCount> on{};
  };
  void setControl(Pad& pad, int control, bool on);
  void apply(Input& input);
  Pad* find(std::int32_t id);

  bool acquired_ = false;
  std::vector<Pad> pads_;
  std::array<bool, static_cast<int>(Key::Count)> held_{};  // keys the pads hold now
};

}  // namespace tt::sdl
