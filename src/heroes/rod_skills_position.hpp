#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

// On every rod piece: the spell point the wizard's fireball and missiles leave from. Data only.
class RodSkillsPosition : public ComponentOf<RodSkillsPosition> {
  TT_COMPONENT(RodSkillsPosition)
  ObjRef SkillsPosition;
};

}  // namespace tt
