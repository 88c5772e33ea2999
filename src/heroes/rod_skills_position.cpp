/*
 * Registers the component and exposes its one object reference by name.
 */
#include "heroes/rod_skills_position.hpp"

namespace tt {

void RodSkillsPosition::reflect(TypeBuilder<RodSkillsPosition>& b) {
  b.field("SkillsPosition", &RodSkillsPosition::SkillsPosition);
}
TT_REGISTER(RodSkillsPosition)

}  // namespace tt
