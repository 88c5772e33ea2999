#include "progress/combat.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"

namespace tt {

float roundHalfEven(float v) { return std::nearbyint(v); }

float armorResist(float armor) {
  // Armour -50 would divide by zero and lower armour would make hits heal; content keeps everyone above it.
  assert(armor > -50.0f);
  return armor * 0.02f / (armor * 0.02f + 1.0f);
}

float damageResistEnd(float armor) { return 100.0f - armorResist(armor) * 100.0f; }

void showDamageNumber(const Ref<Text>& label, const ObjRef& spawn, float amount) {
  if (!label) return;
  label->text = "-" + formatFloat(roundHalfEven(amount));
  if (!spawn) return;
  GameObject* tmpl = label.object();
  // The template is a prototype kept switched off; its copy is the number the player sees.
  tmpl->scene().instantiate(*tmpl, spawn->position(), Vec3{}, spawn->parent()).setActive(true);
}

int addSaturated(int a, int b) {
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace tt
