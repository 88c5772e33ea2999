/*
 * Stores named animation parameters and makes repeated setting by name cheap. setBool and setFloat
 * both go through entryFor, which remembers where each name's value lies in state_, or that the
 * name was refused; only on a miss does it ask accepts, which checks the declared names. The
 * remembered pointers hold because entries of state_ are never removed. describe and assign offer
 * all parameters as one text field, and assign uses the same setters, so the closed set binds it
 * too.
 */
#include "platform/anim/animator.hpp"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/core/engine.hpp"

namespace tt {

namespace {

// Bools come first, then floats, each in name order because the maps are sorted, in the form that
// assign reads back.
std::string describe(const Component& c) {
  const auto& a = static_cast<const Animator&>(c).state();
  std::string out;
  for (auto& [k, v] : a.bools()) out += (out.empty() ? "" : ", ") + k + "=" + (v ? "true" : "false");
  for (auto& [k, v] : a.floats()) out += (out.empty() ? "" : ", ") + k + "=" + formatFloat(v);
  return out;
}

// "Name=value, Name=value": bools take true/false, anything else is read as a float.
std::string assign(Component& c, std::string_view s, const ValueContext&) {
  auto& a = static_cast<Animator&>(c);
  size_t pos = 0;
  while (pos < s.size()) {
    size_t end = s.find(',', pos);
    if (end == std::string_view::npos) end = s.size();
    std::string_view item = s.substr(pos, end - pos);
    // Past the last item this lands one beyond the end, which stops the loop.
    pos = end + 1;
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    // Empty items are skipped, so "A=true,,B=1" works. Items before a faulty one stay set when an
    // error is returned.
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq == std::string_view::npos) return "expected Name=value";
    std::string_view name = item.substr(0, eq), val = item.substr(eq + 1);
    // Only the exact words count as bools, whatever else parseBool takes, so "Speed=1" becomes a
    // float.
    if (auto b = parseBool(val); b && (val == "true" || val == "false"))
      a.setBool(name, *b);
    else if (auto f = parseFloat(val))
      a.setFloat(name, *f);
    else
      return "expected true, false or a number for " + std::string(name);
  }
  return {};
}

}  // namespace

void Animator::reflect(TypeBuilder<Animator>& b) {
  FieldInfo f;
  f.name = "parameters";
  f.kind = FieldKind::Other;
  f.get = describe;
  f.set = assign;
  b.custom(std::move(f));
}
TT_REGISTER(Animator)

void Animator::addBool(std::string_view name, bool initial) {
  recentBools_ = {};
  recentFloats_ = {};
  declared_.setBool(name, true);
  state_.setBool(name, initial);
}

// Both tables are emptied, as in addBool: a remembered refusal may no longer hold, and the first
// declaration closes the set for names accepted until then.
void Animator::addFloat(std::string_view name, float initial) {
  recentBools_ = {};
  recentFloats_ = {};
  declared_.setFloat(name, 1);
  state_.setFloat(name, initial);
}

bool Animator::hasParameter(std::string_view name) const {
  return declared_.bools().count(name) || declared_.floats().count(name);
}

Animator::UnknownNameHandler& Animator::unknownNameHandler() {
  static UnknownNameHandler handler;
  return handler;
}

// Bools and floats are declared apart: a name declared as a bool is unknown as a float.
bool Animator::accepts(std::string_view name, bool isFloat) const {
  if (!declaresParameters()) return true;
  bool known = isFloat ? declared_.floats().count(name) > 0 : declared_.bools().count(name) > 0;
  if (!known && unknownNameHandler()) unknownNameHandler()(*this, name, isFloat);
  return known;
}

template <class V>
std::pair<const std::string, V>* Animator::entryFor(Recent<V>& recent, std::string_view name, bool isFloat) {
  // Literals sit close together: mix all the address bits before picking a slot.
  auto home = [&](const char* data, std::size_t size, std::size_t count) {
    // The length is mixed in because names of different lengths can begin at the same address.
    const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(data) ^ size) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(key >> 40) & (count - 1);
  };
  auto& slots = recent.slots;
  if (!slots.empty()) {
    // The walk ends because at least half of the slots are empty.
    for (std::size_t i = home(name.data(), name.size(), slots.size());; i = (i + 1) & (slots.size() - 1)) {
      auto& slot = slots[i];
      if (!slot.data) break;
      // The same address may later hold other text, so the characters must match as well.
      if (slot.data == name.data() && std::string_view(slot.text) == name) {
        // An unknown name: the handler is told again, as the first time.
        if (!slot.entry && unknownNameHandler()) unknownNameHandler()(*this, name, isFloat);
        return slot.entry;
      }
    }
  }
  std::pair<const std::string, V>* entry = nullptr;
  if (accepts(name, isFloat)) {
    if constexpr (std::is_same_v<V, bool>)
      entry = &state_.boolEntry(name);
    else
      entry = &state_.floatEntry(name);
  }
  // Beyond the limit names still work, through the map each time. A null pointer marks an empty
  // slot, so it cannot be a key.
  if (recent.used < kMaxRecent && name.data()) {
    // The ninth name finds 16 slots: 9 * 2 = 18 is more than 16, so the table grows to 32. Homes
    // depend on the length, so every entry is placed anew.
    if ((recent.used + 1) * 2 > slots.size()) {
      std::vector<typename Recent<V>::Slot> bigger(std::max<std::size_t>(16, slots.size() * 2));
      for (auto& s : slots)
        if (s.data) {
          std::size_t i = home(s.data, s.text.size(), bigger.size());
          while (bigger[i].data) i = (i + 1) & (bigger.size() - 1);
          bigger[i] = std::move(s);
        }
      slots.swap(bigger);
    }
    std::size_t i = home(name.data(), name.size(), slots.size());
    while (slots[i].data) i = (i + 1) & (slots.size() - 1);
    slots[i] = {name.data(), std::string(name), entry};
    ++recent.used;
  }
  return entry;
}

void Animator::setBool(std::string_view name, bool v) {
  auto* entry = entryFor(recentBools_, name, false);
  if (!entry) return;
  // Only a change from false to true stamps the time; setting true again each frame keeps the
  // first moment.
  if (v && !entry->second) {
    auto it = since_.find(name);
    double now = engine().time().time();
    if (it == since_.end())
      since_.emplace(std::string(name), now);
    else
      it->second = now;
  }
  entry->second = v;
}

void Animator::setFloat(std::string_view name, float v) {
  if (auto* entry = entryFor(recentFloats_, name, true)) entry->second = v;
}

// The time remains after the bool turns false again, until it next turns true.
double Animator::boolSince(std::string_view name) const {
  auto it = since_.find(name);
  return it == since_.end() ? -1.0 : it->second;
}

}  // namespace tt
