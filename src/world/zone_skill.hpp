#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

// What the skill that lays a lasting area (the wizard's snowstorm and lava pool) tells the area: the
// amount of each burn and how long the area lasts. The skill buttons implement it next to their Component
// base; the areas find it on the button object they are given.
class ZoneSkill {
 public:
  virtual ~ZoneSkill() = default;
  virtual float zoneDamage() const = 0;
  virtual float zoneDuration() const { return 0; }
};

// The zone skill among the components of an object, or null.
inline ZoneSkill* zoneSkillOn(const GameObject* o) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (auto* z = dynamic_cast<ZoneSkill*>(c.get())) return z;
  return nullptr;
}

// The burn of a lasting area: a magic boss hit of `amount` on the `enemy` of the hero controller on
// `wizard`, with its damage number. Nothing without that boss. Returns whether a boss was hit.
bool burnWizardsBoss(const ObjRef& wizard, float amount);
// Whether the wizard's boss turns lasting areas aside right now (the enemy wizard's shield).
bool wizardsBossShielded(const ObjRef& wizard);
// The wizard's boss's slow, when there is a boss.
void slowWizardsBoss(const ObjRef& wizard, bool on);

}  // namespace tt
