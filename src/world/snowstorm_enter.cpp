/*
 * Runs two timers while the storm is on, one for its sound and one for burning the boss. The
 * trigger callbacks decide through the Damage flag whether the burn timer advances, and update()
 * deals the burn through the zone skill helpers.
 */
#include "world/snowstorm_enter.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "shell/sound_play.hpp"
#include "world/zone_skill.hpp"

namespace tt {

void SnowstormEnter::reflect(TypeBuilder<SnowstormEnter>& b) {
  using S = SnowstormEnter;
  b.field("cam", &S::cam)
      .field("Wizard", &S::Wizard)
      .field("WizardSkill_1", &S::WizardSkill_1)
      .field("DamageTimer", &S::DamageTimer)
      .field("Damage", &S::Damage)
      .field("cast", &S::cast)
      .field("castSoundTimer", &S::castSoundTimer);
}
TT_REGISTER(SnowstormEnter)

void SnowstormEnter::update() {
  const float dt = engine().time().deltaTime();
  castSoundTimer += dt;
  if (castSoundTimer >= kSoundEvery) {
    playSound(cam, cast);
    castSoundTimer = 0;
  }
  if (Damage) {
    DamageTimer += dt;
    // The timer is not cleared when the boss leaves, so a part of a second already counted carries
    // over to his next visit.
    if (DamageTimer >= kBurnEvery) {
      DamageTimer = 0;
      // The skill is looked up at each burn, so its current amount is used; without a skill the
      // burn is skipped.
      if (ZoneSkill* skill = zoneSkillOn(WizardSkill_1.get())) burnWizardsBoss(Wizard, skill->zoneDamage());
    }
  }
}

void SnowstormEnter::onTriggerStay(Collider2D& other) {
  if (other.gameObject().tag != "Enemy") return;
  Damage = true;
  slowWizardsBoss(Wizard, true);
  // Checked on every contact report, so raising the shield inside the storm stops both burn and
  // slow, and dropping it brings them back.
  if (wizardsBossShielded(Wizard)) {
    Damage = false;
    slowWizardsBoss(Wizard, false);
  }
}

void SnowstormEnter::onTriggerExit(Collider2D& other) {
  if (other.gameObject().tag != "Enemy") return;
  Damage = false;
  slowWizardsBoss(Wizard, false);
}

}  // namespace tt
