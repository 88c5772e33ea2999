/*
 * Turns damage D into a loss of health, shield health or mana, with its sound and damage number.
 * HeroControllerBase::takeHit picks a case from the touched object's tag and hands over to the
 * matching hit function. Body hits are gated by shieldFloat and DamageTaken; shield hits are not.
 * Health is not clamped here, and WarriorController::update treats zero or less as death.
 */
#include "heroes/hero_hit.hpp"

#include <cmath>

#include "heroes/hero_controller_base.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/physics/collider_2d.hpp"
#include "shell/sound_play.hpp"

namespace tt {

namespace {

template <class Stats>
float resistOf(const Stats& s, DamageKind kind) {
  // Both numbers are the percentage let through, not the percentage stopped: 100 takes the full
  // hit, 25 a quarter. So the magic case reads MagicResist, not MagicResistEnd, which is 100 minus
  // it.
  return kind == DamageKind::Physical ? s.damageResistEnd : s.MagicResist;
}

// Either hero's body: Health -= D*R/100, DamageTaken, pain, damageText.
float hitBody(const ObjRef& cam, HeroControllerBase& ctrl, HeroStats& stats, float D, DamageKind kind) {
  float loss = D * resistOf(stats, kind) / 100.0f;
  stats.Health -= loss;
  ctrl.DamageTaken = true;
  playSound(cam, ctrl.pain);
  showDamageNumber(ctrl.damageText, ctrl.damageTextSpawn, loss);
  return loss;
}

}  // namespace

float hitWarriorBody(const ObjRef& cam, HeroControllerBase& ctrl, WarriorStats& stats, float D, DamageKind kind,
                     bool willGain) {
  float loss = hitBody(cam, ctrl, stats, D, kind);
  if (willGain) stats.gainWill(5);
  return loss;
}

float hitWarriorShield(const ObjRef& cam, WarriorShieldStats& shield, FightHero* ctrl, WarriorStats* stats, float D,
                       DamageKind kind, bool willGain) {
  float loss = D * resistOf(shield, kind) / 100.0f;
  shield.Health -= loss;
  if (ctrl) showDamageNumber(ctrl->damageShieldText, ctrl->damageTextSpawn, loss);
  playSound(cam, shield.ShieldBlock);
  if (willGain && stats) stats->gainWill(5);
  return loss;
}

float hitWizardBody(const ObjRef& cam, HeroControllerBase& ctrl, WizardStats& stats, float D, DamageKind kind) {
  return hitBody(cam, ctrl, stats, D, kind);
}

ManaShieldOutcome manaShieldHit(const ObjRef& cam, HeroControllerBase& ctrl, WizardStats& stats, float D) {
  ManaShieldOutcome out;
  if (stats.Mana < D) {
    // Mana pays what it can; the rest, after armour, reaches health, and a hit never heals.
    float loss = std::fmax(0.0f, D * stats.damageResistEnd / 100.0f - stats.Mana);
    // With D 30, R 50 and Mana 10 the loss is 15 - 10 = 5. With Mana 20 it is 0, yet the hero
    // still gets DamageTaken and the pain sound.
    stats.Health -= loss;
    stats.Mana = 0;
    ctrl.DamageTaken = true;
    playSound(cam, ctrl.pain);
    showDamageNumber(ctrl.damageText, ctrl.damageTextSpawn, loss);
    out.healthLoss = loss;
    out.overflowed = true;
  }
  // An overflow has just zeroed Mana, so a positive D fails this test and is not charged twice.
  // Full payment costs the raw D, without resistance, and leaves DamageTaken alone.
  if (stats.Mana >= D) {
    stats.Mana -= D;
    showDamageNumber(ctrl.damageShieldText, ctrl.damageTextSpawn, D);
    out.manaPaid = D;
    out.paidInFull = true;
  }
  return out;
}

HeroHitResult HeroControllerBase::takeHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind,
                                          unsigned cases) {
  HeroHitResult r;
  GameObject& obj = touched.gameObject();
  const HeroHitCase which = heroHitCaseOf(obj.tag);
  // The cases mask says which of the hero's parts this attack may hit; a tag outside it changes
  // nothing.
  if (which == HeroHitCase::None || (cases & heroHitBit(which)) == 0) return r;
  // Body cases: an uncovered hero not already hit takes the hit.
  auto bodyCase = [&](auto&& hit) {
    r.hitCase = which;
    r.guardOpen = shieldFloat > -1.0f;
    // guardOpen true with applied false means the hero was uncovered but still staggered from an
    // earlier hit.
    if (r.guardOpen && !DamageTaken) {
      r.applied = true;
      r.healthLoss = hit();
    }
    return r;
  };

  switch (which) {
    case HeroHitCase::WarriorShield: {
      // The shield is looked up from the touched object, the will gain goes to this hero; without
      // WarriorStats the shield still takes the hit.
      auto* shield = obj.getComponentInParent<WarriorShieldStats>();
      if (!shield) return r;
      WarriorStats* stats = gameObject().getComponent<WarriorStats>();
      r.hitCase = which;
      r.guardOpen = true;
      r.applied = true;
      r.shieldLoss = hitWarriorShield(cam, *shield, this, stats, D, kind, true);
      return r;
    }
    case HeroHitCase::Warrior: {
      WarriorStats* stats = gameObject().getComponent<WarriorStats>();
      if (!stats) return r;
      return bodyCase([&] { return hitWarriorBody(cam, *this, *stats, D, kind, true); });
    }
    case HeroHitCase::WizardShield: {
      WizardStats* stats = gameObject().getComponent<WizardStats>();
      if (!stats) return r;
      r.hitCase = which;
      r.guardOpen = true;
      r.applied = true;
      ManaShieldOutcome m = manaShieldHit(cam, *this, *stats, D);
      r.healthLoss = m.healthLoss;
      r.shieldLoss = m.manaPaid;
      // Played for both outcomes, so an overflow sounds pain and then the block.
      playSound(cam, manaShieldBlockClip());
      return r;
    }
    case HeroHitCase::Wizard: {
      WizardStats* stats = gameObject().getComponent<WizardStats>();
      if (!stats) return r;
      return bodyCase([&] { return hitWizardBody(cam, *this, *stats, D, kind); });
    }
    case HeroHitCase::None:
      break;
  }
  return r;
}

}  // namespace tt
