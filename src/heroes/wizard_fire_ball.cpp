#include "heroes/wizard_fire_ball.hpp"

#include "heroes/wizard_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "shell/sound_play.hpp"
#include "world/missile_contact.hpp"

namespace tt {

void WizardFireBall::reflect(TypeBuilder<WizardFireBall>& b) {
  using F = WizardFireBall;
  b.field("Speed", &F::Speed)
      .field("cam", &F::cam)
      .field("FireBall_Destory", &F::FireBall_Destory)
      .field("Propeller", &F::Propeller)
      .privateField("Propeller_Timer", &F::Propeller_Timer)
      .field("Sound_Delay", &F::Sound_Delay)
      .field("destroy", &F::destroy);
}
TT_REGISTER(WizardFireBall)

void WizardFireBall::update() {
  const float dt = engine().time().deltaTime();
  GameObject& o = gameObject();
  o.setPosition(o.position() + o.right() * (Speed * dt));
  Propeller_Timer += dt;
  if (Propeller_Timer >= Sound_Delay) {
    playSound(cam, Propeller);
    Propeller_Timer = 0;
  }
}

void WizardFireBall::burst() {
  spawnBreakEffect(gameObject(), FireBall_Destory, cam, destroy);
  scene().destroy(&gameObject());
}

void WizardFireBall::onTriggerEnter(Collider2D& other) {
  // A ball acts once: the first thing it bursts on is the last.
  if (gameObject().destroyed()) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Enemy") {
    // Whichever enemy collider it touched, the hit lands on the current boss, with the current hero's spell
    // damage; without a boss, or with a hero who is not the wizard, it only bursts.
    FightBoss* fight = currentFightBoss(cam);
    BossTarget* boss = currentBossTarget(cam);
    auto* heroes = hubGet<ChoesnHero>(cam);
    WizardStats* caster = heroes && heroes->Hero ? heroes->Hero->getComponent<WizardStats>() : nullptr;
    if (boss && caster && !(fight && fight->blocksHit(HeroAttack::Spell))) boss->takeHit(caster->SpellDamage, DamageKind::Magic);
    burst();
    return;
  }
  if (tag == "Ground" || tag == "RightWall" || tag == "LeftWall") {
    burst();
    return;
  }
  if (tag == "Missile") {
    burst();
    shootDownMissile(other.gameObject());
  }
}

}  // namespace tt
