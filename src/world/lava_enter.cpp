/*
 * Burns the wizard's boss at intervals while trigger contacts report it inside the pool, and ends
 * the pool when its life runs out. The contacts only set or clear Damage; update does the timing
 * and the burning.
 */
#include "world/lava_enter.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "shell/sound_play.hpp"
#include "world/zone_skill.hpp"

namespace tt {

void LavaEnter::reflect(TypeBuilder<LavaEnter>& b) {
  using L = LavaEnter;
  b.field("cam", &L::cam)
      .field("Wizard", &L::Wizard)
      .field("WizardSkill_3", &L::WizardSkill_3)
      .field("DamageTimer", &L::DamageTimer)
      .field("Damage", &L::Damage)
      .field("cast", &L::cast)
      .field("LifeTimer", &L::LifeTimer)
      .field("LifeTime", &L::LifeTime);
}
TT_REGISTER(LavaEnter)

void LavaEnter::start() {
  DamageTimer = kBurnEvery;
  if (ZoneSkill* skill = zoneSkillOn(WizardSkill_3.get())) LifeTime = skill->zoneDuration();
}

void LavaEnter::update() {
  const float dt = engine().time().deltaTime();
  LifeTimer += dt;
  // Life is checked before burning, so the frame that ends the pool deals no burn.
  if (LifeTimer >= LifeTime) {
    Damage = false;
    scene().destroy(&gameObject());
    return;
  }
  if (!Damage) return;
  // Time counts only while the boss is inside: if it leaves 0.4 s after a burn, the next comes 0.6
  // s after its return.
  DamageTimer += dt;
  if (DamageTimer >= kBurnEvery) {
    DamageTimer = 0;
    if (ZoneSkill* skill = zoneSkillOn(WizardSkill_3.get())) burnWizardsBoss(Wizard, skill->zoneDamage());
    playSound(cam, cast);
  }
}

void LavaEnter::onTriggerStay(Collider2D& other) {
  if (other.gameObject().tag != "Enemy") return;
  Damage = true;
  // A shielded boss cancels the flag just set, so burning pauses until a later contact finds the
  // shield gone.
  if (wizardsBossShielded(Wizard)) {
    Damage = false;
    slowWizardsBoss(Wizard, false);
  }
}

void LavaEnter::onTriggerExit(Collider2D& other) {
  if (other.gameObject().tag == "Enemy") Damage = false;
}

}  // namespace tt
