#include "content/data_ranges.hpp"

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/config.hpp"
#include "platform/core/reflection.hpp"

namespace tt {

namespace {

struct Range {
  float min, max;
};

constexpr Range kAnyNumber{-1e6f, 1e6f};

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The range of a field by its name.
Range rangeOf(std::string_view name) {
  struct Rule {
    std::string_view name;
    bool suffix;  // the name ends so ("bodySize") rather than is so ("mass")
    Range range;
  };
  static const Rule rules[] = {
      // Shapes: positive and no larger than a whole arena, so the physics can take them.
      {"Size", true, {0.01f, 1000}},
      {"Radius", true, {0.01f, 1000}},
      {"radius", false, {0.01f, 1000}},
      {"size", false, {0.01f, 1000}},
      {"spacing", false, {0.01f, 1000}},
      {"halfWidth", false, {0.5f, 1000}},
      // Places: within a level's reach of its centre (levels lie 200 units apart).
      {"Offset", true, {-1000, 1000}},
      {"Spawn", true, {-1000, 1000}},
      {"Point", true, {-1000, 1000}},
      {"Inner", true, {-1000, 1000}},
      {"groundY", false, {-1000, 1000}},
      {"offset", false, {-1000, 1000}},
      // Bodies.
      {"mass", false, {0.01f, 10000}},
      {"gravityScale", false, {-100, 100}},
      {"gravity", false, {-100, 100}},
      {"linearDrag", false, {0, 1000}},
      {"forceScale", false, {0, 10000}},
      {"maxPushSpeed", false, {0, 1000}},
      {"jumpVelocity", false, {-1000, 1000}},
      {"jumpAccelerationTimer", false, {0, 10}},
      {"speed", false, {-100000, 100000}},
      {"slowSpeed", false, {-100000, 100000}},
      {"velocityY", false, {-100000, 100000}},
      {"spin", false, {-100000, 100000}},
      // Fighters' numbers: armour above -50 (the armour curve divides by zero there and heals below),
      // resistances and regeneration not negative, healths and attack speeds positive.
      {"armor", false, {-49.9f, 10000}},
      {"Armor", true, {-49.9f, 10000}},
      {"armor", true, {-49.9f, 10000}},
      {"MagicResist", true, {0, 1000}},
      {"magicResist", false, {0, 1000}},
      {"MagicResist", false, {0, 1000}},
      {"manaRegeneration", false, {0, 10000}},
      {"regeneration", false, {0, 10000}},
      {"attackSpeed", false, {0.1f, 100}},
      {"MaxHealth", false, {1, 1e7f}},
      {"Health", true, {1, 1e7f}},
      {"maxMana", false, {0, 1e7f}},
      {"MaxMana", false, {0, 1e7f}},
      {"Damage", true, {0, 1e6f}},
      {"damage", false, {0, 1e6f}},
      // Times: a lifetime, a stun or a cooldown that is not positive never ends.
      {"lifetime", false, {0.01f, 600}},
      {"duration", false, {0.01f, 60}},
      {"Duration", true, {0.01f, 60}},
      {"cooldown", false, {0.01f, 600}},
      {"soundCycle", false, {0.01f, 60}},
      {"Life", true, {0.01f, 600}},
      {"Time", true, {0.01f, 600}},
      {"burnOut", false, {0.01f, 600}},
      {"afterStrike", false, {0.01f, 600}},
      // Costs and prices: not negative.
      {"need", false, {0, 1e6f}},
      {"needWill", false, {0, 1e6f}},
      {"needMana", false, {0, 1e6f}},
      {"learnPrice", false, {0, 1e6f}},
      {"next", false, {0, 1e6f}},
      {"price", false, {0, 1e6f}},
      {"WindUp", true, {0, 10}},
  };
  for (const Rule& r : rules)
    if (r.suffix ? endsWith(name, r.name) : name == r.name) return r.range;
  return kAnyNumber;
}

// The numbers of a value that is a number or a list of them; empty for words.
bool numbersOf(const std::string& text, std::vector<float>& out) {
  out.clear();
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    auto a = item.find_first_not_of(" \t");
    auto b = item.find_last_not_of(" \t");
    if (a == std::string::npos) return false;
    auto v = parseFloat(std::string_view(item).substr(a, b - a + 1));
    if (!v) return false;
    out.push_back(*v);
  }
  return !out.empty();
}

}  // namespace

void checkDataRanges(const Config& cfg) {
  std::vector<float> values;
  for (const std::string& key : cfg.allKeys()) {
    if (!numbersOf(cfg.str(key), values)) continue;
    const auto dot = key.rfind('.');
    const std::string_view name = dot == std::string::npos ? std::string_view(key) : std::string_view(key).substr(dot + 1);
    const Range r = rangeOf(name);
    for (float v : values)
      if (!std::isfinite(v) || v < r.min || v > r.max)
        cfg.fail(key, (values.size() > 1 ? "numbers from " : "a number from ") + formatFloat(r.min) + " to " +
                          formatFloat(r.max));
  }
}

}  // namespace tt
