#pragma once
#include <map>
#include <string>
#include <string_view>

namespace tt {

// Named boolean and float parameters of an animation controller. Unknown names read false / 0.
class AnimState {
 public:
  bool getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  // Where a bool's value lives (entries are never removed), or null while there is none.
  const bool* boolValue(std::string_view name) const {
    auto it = bools_.find(name);
    return it == bools_.end() ? nullptr : &it->second;
  }
  float getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  // Controllers set their flags every frame: a known name is found without building a key.
  void setBool(std::string_view name, bool v) { set(bools_, name, v); }
  void setFloat(std::string_view name, float v) { set(floats_, name, v); }
  // The stored entry of a name, made (false / 0) when missing. Entries are never removed, so a reference
  // stays good for the life of the state.
  std::pair<const std::string, bool>& boolEntry(std::string_view name) { return entry(bools_, name, false); }
  std::pair<const std::string, float>& floatEntry(std::string_view name) { return entry(floats_, name, 0.0f); }
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

 private:
  template <class M, class V>
  static typename M::value_type& entry(M& map, std::string_view name, V initial) {
    auto it = map.find(name);
    if (it == map.end()) it = map.emplace(std::string(name), initial).first;
    return *it;
  }
  template <class M, class V>
  static void set(M& map, std::string_view name, V v) {
    if (auto it = map.find(name); it != map.end())
      it->second = v;
    else
      map.emplace(std::string(name), v);
  }
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace tt
