#pragma once
#include "platform/core/game_object.hpp"

namespace tt {


// On each sword piece: turns a swing (or the strike of warrior skills 1, 5 and 6) into exactly one hit on
// the current boss, while the swing is above 1 on its way up or down.
class SwordDamage : public ComponentOf<SwordDamage> {
  TT_COMPONENT(SwordDamage)
  ObjRef warrior;
  bool damageDeal = false;
  bool damage = false;
  bool dmg = false;

  void onTriggerStay(Collider2D& other) override;
  void update() override;

  // Whether the boss turns the sword aside (the enemy wizard with its shield up).
  static bool bossShielded(GameObject& boss);

 private:
  void closeSwing() {
    damageDeal = false;
    damage = true;
    dmg = false;
  }
};

}  // namespace tt
