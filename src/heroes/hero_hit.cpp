#include "heroes/hero_hit.hpp"

#include <cassert>
#include <cmath>

#include "heroes/hero_controller_base.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/text.hpp"
#include "shell/sound_play.hpp"

namespace tt {

float roundHalfEven(float v) { return std::nearbyint(v); }

float armorResist(float armor) {
  // Armour -50 would divide by zero and lower armour would make hits heal; content keeps heroes above it.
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

namespace {

template <class Stats>
float resistOf(const Stats& s, DamageKind kind) {
  return kind == DamageKind::Physical ? s.damageResistEnd : s.MagicResist;
}

// Either hero's body: Health -= D*R/100, DamageTaken, pain, damageText.
template <class Stats>
float hitBody(const ObjRef& cam, HeroControllerBase& ctrl, Stats& stats, float D, DamageKind kind) {
  float loss = D * resistOf(stats, kind) / 100.0f;
  stats.Health -= loss;
  ctrl.DamageTaken = true;
  playSound(cam, ctrl.pain);
  showDamageNumber(ctrl.damageText, ctrl.damageTextSpawn, loss);
  return loss;
}

// The wizard's stats on the controller above a touched part, or null.
WizardStats* wizardStatsAbove(GameObject& touched, HeroControllerBase*& ctrl) {
  ctrl = touched.getComponentInParent<HeroControllerBase>();
  return ctrl ? ctrl->gameObject().getComponent<WizardStats>() : nullptr;
}

}  // namespace

float hitWarriorBody(const ObjRef& cam, WarriorController& ctrl, WarriorStats& stats, float D,
                     DamageKind kind, bool willGain) {
  float loss = hitBody(cam, ctrl, stats, D, kind);
  if (willGain) stats.gainWill(5);
  return loss;
}

float hitWarriorShield(const ObjRef& cam, WarriorShieldStats& shield, WarriorController* ctrl, WarriorStats* stats,
                       float D, DamageKind kind, bool willGain) {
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
    stats.Health -= loss;
    stats.Mana = 0;
    ctrl.DamageTaken = true;
    playSound(cam, ctrl.pain);
    showDamageNumber(ctrl.damageText, ctrl.damageTextSpawn, loss);
    out.healthLoss = loss;
    out.overflowed = true;
  }
  if (stats.Mana >= D) {
    stats.Mana -= D;
    showDamageNumber(ctrl.damageShieldText, ctrl.damageTextSpawn, D);
    out.manaPaid = D;
    out.paidInFull = true;
  }
  return out;
}

HeroHitResult heroHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind, unsigned cases) {
  HeroHitResult r;
  GameObject& obj = touched.gameObject();
  const std::string& tag = obj.tag;
  auto wants = [cases](HeroHitCase c) { return (cases & heroHitBit(c)) != 0; };
  // Body cases: an uncovered hero not already hit takes the hit.
  auto bodyCase = [&r](HeroHitCase c, HeroControllerBase& ctrl, auto&& hit) {
    r.hitCase = c;
    r.guardOpen = ctrl.shieldFloat > -1.0f;
    if (r.guardOpen && !ctrl.DamageTaken) {
      r.applied = true;
      r.healthLoss = hit();
    }
    return r;
  };

  if (tag == "WarriorShield" && wants(HeroHitCase::WarriorShield)) {
    auto* shield = obj.getComponentInParent<WarriorShieldStats>();
    if (!shield) return r;
    auto* ctrl = obj.getComponentInParent<WarriorController>();
    if (!ctrl) ctrl = dynamic_cast<WarriorController*>(currentHeroController(cam));
    WarriorStats* stats = ctrl ? ctrl->stats() : nullptr;
    r.hitCase = HeroHitCase::WarriorShield;
    r.guardOpen = true;
    r.applied = true;
    r.shieldLoss = hitWarriorShield(cam, *shield, ctrl, stats, D, kind, true);
    return r;
  }
  if (tag == "Warrior" && wants(HeroHitCase::Warrior)) {
    auto* ctrl = obj.getComponentInParent<WarriorController>();
    WarriorStats* stats = ctrl ? ctrl->stats() : nullptr;
    if (!stats) return r;
    return bodyCase(HeroHitCase::Warrior, *ctrl,
                    [&] { return hitWarriorBody(cam, *ctrl, *stats, D, kind, true); });
  }
  if (tag == "WizardShield" && wants(HeroHitCase::WizardShield)) {
    HeroControllerBase* ctrl = nullptr;
    WizardStats* stats = wizardStatsAbove(obj, ctrl);
    if (!stats) return r;
    r.hitCase = HeroHitCase::WizardShield;
    r.guardOpen = true;
    r.applied = true;
    ManaShieldOutcome m = manaShieldHit(cam, *ctrl, *stats, D);
    r.healthLoss = m.healthLoss;
    r.shieldLoss = m.manaPaid;
    playSound(cam, ctrl->manaShieldBlockClip());
    return r;
  }
  if (tag == "Wizard" && wants(HeroHitCase::Wizard)) {
    HeroControllerBase* ctrl = nullptr;
    WizardStats* stats = wizardStatsAbove(obj, ctrl);
    if (!stats) return r;
    return bodyCase(HeroHitCase::Wizard, *ctrl, [&] { return hitWizardBody(cam, *ctrl, *stats, D, kind); });
  }
  return r;
}

}  // namespace tt
