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
  float getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void setBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
  void setFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

 private:
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace tt
