#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tt {

// Keys the game reads. Movement and combat keys first, then the three quick slots (1, 2, 3); the rest
// drive menus and debugging.
enum class Key : int { Q, E, D, A, S, Space, Slot1, Slot2, Slot3, Escape, Enter, Left, Right, Up, Down, Count };

// Where a key press comes from. A gamepad drives the same keys as the keyboard; a key is held while any
// source holds it, so letting go of the pad does not cancel a key still held on the keyboard.
enum class KeySource : std::uint8_t { Keyboard = 1, Gamepad = 2 };

// A pointer (mouse button or finger) event, in window pixels, origin top-left. A wheel event is where the
// mouse is, `wheel` notches turned (positive away from the player: up).
struct PointerEvent {
  enum class Type { Down, Up, Move, Wheel } type = Type::Down;
  std::int64_t id = 0;  // mouse = 0, fingers = their touch id + 1
  float x = 0, y = 0;
  float wheel = 0;
};

// Per-frame keyboard state with pressed / held / released edges, and the frame's pointer events.
class Input {
 public:
  // Called by the frame loop before the backend feeds the frame's events.
  void beginFrame() {
    down_.fill(false);
    up_.fill(false);
    pointers_.clear();
  }
  void keyDown(Key k, KeySource from = KeySource::Keyboard) {
    auto i = static_cast<int>(k);
    if (!held_[i]) down_[i] = true;
    held_[i] |= static_cast<std::uint8_t>(from);
  }
  void keyUp(Key k, KeySource from = KeySource::Keyboard) {
    auto i = static_cast<int>(k);
    if (!held_[i]) return;
    held_[i] &= static_cast<std::uint8_t>(~static_cast<unsigned>(from));
    if (!held_[i]) up_[i] = true;
  }
  void pointer(PointerEvent e) { pointers_.push_back(e); }
  void releaseAll() {
    for (int i = 0; i < kCount; ++i)
      if (held_[i]) {
        held_[i] = 0;
        up_[i] = true;
      }
  }

  bool getKey(Key k) const { return held_[static_cast<int>(k)] != 0; }
  bool getKeyDown(Key k) const { return down_[static_cast<int>(k)]; }
  bool getKeyUp(Key k) const { return up_[static_cast<int>(k)]; }
  const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }

 private:
  static constexpr int kCount = static_cast<int>(Key::Count);
  std::array<std::uint8_t, kCount> held_{};  // the sources holding each key
  std::array<bool, kCount> down_{}, up_{};
  std::vector<PointerEvent> pointers_;
};

}  // namespace tt
