/*
 * Lands sword hits in two stages. onTriggerStay notes a contact in dmg while the window damageDeal
 * is open, and update() later turns that note into damage, will and skill effects on the
 * controller's current enemy. The window follows the controller's shieldFloat, and closeSwing()
 * sets damage so that one swing cannot open it twice.
 */
#include "heroes/sword_damage.hpp"

#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_skill_hook.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/physics/collider_2d.hpp"
#include "progress/fight_boss.hpp"

namespace tt {

void SwordDamage::reflect(TypeBuilder<SwordDamage>& b) {
  b.field("warrior", &SwordDamage::warrior)
      .field("damageDeal", &SwordDamage::damageDeal)
      .field("damage", &SwordDamage::damage)
      .field("dmg", &SwordDamage::dmg);
}
TT_REGISTER(SwordDamage)

void SwordDamage::onTriggerStay(Collider2D& other) {
  // Only noted here; the hit itself waits for update(), which knows whether a plain attack or a
  // skill is running.
  if (other.gameObject().tag == "Enemy" && damageDeal) dmg = true;
}

bool SwordDamage::bossShielded(GameObject& boss) {
  auto* fight = boss.getComponent<FightBoss>();
  // A boss without a FightBoss component counts as unshielded.
  return fight && fight->blocksHit(HeroAttack::Sword);
}

void SwordDamage::update() {
  auto* ctrl = warrior ? warrior->getComponent<WarriorController>() : nullptr;
  if (!ctrl) return;
  WarriorStats* stats = ctrl->stats();

  if (dmg) {
    BossTarget* boss = ctrl->enemy ? ctrl->enemy->getComponent<BossTarget>() : nullptr;
    if (boss && stats) {
      const bool shielded = bossShielded(*ctrl->enemy);
      auto strike = [&](auto&& hit) {
        // A blocked strike still uses up the swing: the slice sounds and the window closes, but no
        // damage, will or skill effect follows.
        if (shielded) {
          ctrl->SwordSlice();
          closeSwing();
          return;
        }
        hit();
      };
      if (ctrl->attack)
        strike([&] {
          boss->takeHit(stats->Damage, DamageKind::Physical);
          closeSwing();
          ctrl->SwordSlice();
          stats->gainWill(10);
        });
      if (ctrl->Skill_1_Use)
        if (WarriorSkillHook* skill = WarriorController::skillHook(ctrl->Skill_1))
          strike([&] {
            boss->stun(skill->stunDuration());
            stats->gainWill(10);
            boss->takeHit(skill->strikeDamage(), DamageKind::Physical);
            closeSwing();
            ctrl->SwordSlice();
            // Clears any plain attack as well, so the skill's swing does not go on to count as
            // one.
            ctrl->attack = false;
          });
      if (ctrl->Skill_5_Use)
        if (WarriorSkillHook* skill = WarriorController::skillHook(ctrl->Skill_5))
          strike([&] {
            boss->reduceArmor(skill->minusArmor(), skill->reductionDuration());
            stats->gainWill(10);
            boss->takeHit(skill->strikeDamage(), DamageKind::Physical);
            closeSwing();
            ctrl->SwordSlice();
            ctrl->attack = false;
          });
      if (ctrl->Skill_6_Use)
        if (WarriorSkillHook* skill = WarriorController::skillHook(ctrl->Skill_6))
          strike([&] {
            float dealt = boss->takeHit(stats->Damage, DamageKind::Physical);
            // Healing follows the damage takeHit reports, not the raw Damage: 40 dealt at 25
            // percent gives back 10 health.
            stats->Health += dealt * skill->healPercent() / 100.0f;
            closeSwing();
            ctrl->SwordSlice();
            ctrl->attack = false;
            stats->gainWill(10);
          });
    }
  }

  // The window: open above 1 once per swing, reset only when the swing is back at rest.
  const float phase = ctrl->shieldFloat;
  // At phase 1.2 a fresh swing opens the window; a hit sets damage and the next lines keep it shut
  // for the rest of the swing. A miss shuts it below 1. At 0 or less damage clears, ready for the
  // next swing.
  if (phase > 1 && !damage) damageDeal = true;
  if (phase > 1 && damage) damageDeal = false;
  if (phase < 1 && damageDeal) damageDeal = false;
  if (phase <= 0 && damage) {
    damageDeal = false;
    damage = false;
  }
}

}  // namespace tt
