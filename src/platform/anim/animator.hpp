#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim_state.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// Named bool and float parameters that controllers set and the look reads. Once any parameter is declared
// the set is closed: unknown names are ignored and read false / 0. An animator with no declarations
// accepts any name. Values persist while the component or its object is switched off.
class Animator : public ComponentOf<Animator> {
  TT_COMPONENT(Animator)
  void addBool(std::string_view name, bool initial = false);
  void addFloat(std::string_view name, float initial = 0);
  bool hasParameter(std::string_view name) const;
  bool declaresParameters() const { return !declared_.bools().empty() || !declared_.floats().empty(); }

  void setBool(std::string_view name, bool v);
  bool getBool(std::string_view name) const { return state_.getBool(name); }
  // Where a bool parameter's value lives for as long as this animator does, for a reader that looks every
  // frame; null while it has none (setting it makes it).
  const bool* boolValue(std::string_view name) const { return state_.boolValue(name); }
  void setFloat(std::string_view name, float v);
  float getFloat(std::string_view name) const { return state_.getFloat(name); }
  const AnimState& state() const { return state_; }

  // Scene time at which a bool last turned true (-1 if never), for poses that play out over time.
  double boolSince(std::string_view name) const;

  // Told of every name set outside a closed set: the game ignores such names, the tests fail on them (a
  // misspelt flag would otherwise just never show). Empty: ignored.
  using UnknownNameHandler = std::function<void(const Animator&, std::string_view name, bool isFloat)>;
  static UnknownNameHandler& unknownNameHandler();

 private:
  // Controllers set the same few parameters every frame, by name: the entry each name reached is kept in
  // a small open table keyed by where the name's characters lie, checked against the characters
  // themselves before it is used. It grows with the names met (up to kMaxRecent), so every name a
  // controller sets stays found.
  template <class V>
  struct Recent {
    struct Slot {
      const char* data = nullptr;  // null: empty
      std::string text;
      std::pair<const std::string, V>* entry = nullptr;  // null: the name is not accepted
    };
    std::vector<Slot> slots;  // a power of two long, at most half full
    std::size_t used = 0;
    Recent() = default;
    Recent(const Recent&) {}  // entries belong to the copied-from state
    Recent& operator=(const Recent&) {
      slots.clear();
      used = 0;
      return *this;
    }
  };
  static constexpr std::size_t kMaxRecent = 256;
  template <class V>
  std::pair<const std::string, V>* entryFor(Recent<V>& recent, std::string_view name, bool isFloat);
  bool accepts(std::string_view name, bool isFloat) const;
  AnimState state_;
  AnimState declared_;  // declared names (bools and floats), values unused
  std::map<std::string, double, std::less<>> since_;
  Recent<bool> recentBools_;
  Recent<float> recentFloats_;
};

}  // namespace tt
