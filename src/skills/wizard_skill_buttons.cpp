/*
 * Links six skill buttons to the wizard's controller and stats. A press raises a use flag on the
 * controller, which runs the cast; skill 1 alone checks and pays in the press itself. Each frame
 * the buttons work out their damage afresh where they have one, then refresh the cost and the
 * countdown, and skills 2 to 6 their blocker as well. The number() methods hand out pointers to
 * the live fields, so a value written through them counts from the next read.
 */
#include "skills/wizard_skill_buttons.hpp"

#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"

namespace tt {

// ---- shared -------------------------------------------------------------------------------------

WizardStats* WizardSkillButton::wizardStats() const { return hero ? hero->getComponent<WizardStats>() : nullptr; }

WizardController* WizardSkillButton::controller() const {
  return hero ? hero->getComponent<WizardController>() : nullptr;
}

float WizardSkillButton::heroResource() const {
  WizardStats* s = wizardStats();
  return s ? s->Mana : 0.0f;
}

// With no controller found the wizard counts as free; with one, a missing Rod is enough to make
// him not free.
bool WizardSkillButton::wizardFree() const {
  WizardController* c = controller();
  if (!c) return true;
  const bool busy = c->attack || c->DamageTaken || c->Disabled || c->shielding || c->Skill_1_Use || c->Skill_2_Use ||
                    c->Skill_3_Use || c->Skill_4_Use || c->Skill_5_Use || c->Skill_6_Use;
  return !busy && c->Rod;
}

// The damage is worked out every frame so that it follows changes in the stats: SpellDamage 40
// with factor 1.5 gives 60. Without stats the last value stays. The countdown runs before the
// blocker, which is thus given the label's state after this frame's step and not the one before.
void WizardSkillButton::frame(float* addDamage, float factor) {
  if (addDamage)
    if (WizardStats* s = wizardStats()) *addDamage = s->SpellDamage * factor;
  showCostAndAffordability();
  countDown(engine().time().deltaTime());
  updateBlocker(cooldownShown(), wizardFree());
}

// The pointer to member picks which use flag to raise. Nothing is paid here: the cast reads the
// price through needMana() and starts the cooldown through startSkillCooldown().
void WizardSkillButton::raiseUse(bool WizardController::*flag) {
  if (WizardController* c = controller()) c->*flag = true;
}

namespace {
template <class T>
void reflectWizardButton(TypeBuilder<T>& b, int n, bool privateCountdown = false) {
  T::reflectHero(b, "Wizard");
  // One argument serves both private settings, so a button has both or neither; only skill 1 asks
  // for them.
  T::reflectCooldown(b, n, privateCountdown, privateCountdown);
  T::reflectCost(b, "Mana");
}
}  // namespace

// ---- skill 1 ------------------------------------------------------------------------------------

void WizardSkill_1::reflect(TypeBuilder<WizardSkill_1>& b) {
  reflectWizardButton(b, 1, true);
  b.field("addDamage", &WizardSkill_1::addDamage).field("factorDamage", &WizardSkill_1::factorDamage);
  b.op("UseSkill_1", &WizardSkill_1::UseSkill_1).op("UpSkill_1", &WizardSkill_1::UpSkill_1);
}
TT_REGISTER(WizardSkill_1)

void WizardSkill_1::UseSkill_1() {
  WizardController* c = controller();
  WizardStats* s = wizardStats();
  if (!c || !s) return;
  // Every refusal comes before the mana is touched, so a refused press costs nothing. Mana equal
  // to the cost is enough: 30 with a cost of 30 leaves 0.
  if (cooldownShown() || c->attack || c->DamageTaken || c->shielding || !c->Rod || c->Skill_2_Use || c->Skill_3_Use ||
      c->Skill_4_Use || c->Skill_5_Use || c->Skill_6_Use || s->Mana < cost)
    return;
  s->Mana -= cost;
  if (cooldownImage) cooldownImage->setFillAmount(1);
  // Putting the label up at the press also makes cooldownShown() refuse another press while the
  // storm is held.
  if (cooldown_Text) cooldown_Text->gameObject().setActive(true);
  cooldown_On_Text = cooldown;
  showSecondsLeft();  // the whole cooldown shows while the storm is held
  c->Skill_1_Use = true;
}

// Reached by the button's release and by endHold(), so a hold that is cut short starts the
// countdown in the same way.
void WizardSkill_1::UpSkill_1() {
  On_cooldown = true;
  if (WizardController* c = controller()) c->Skill_1_Use = false;
}

// Does not use frame(), since this button has no blocker: reflect() declares none and UseSkill_1()
// does the refusing.
void WizardSkill_1::update() {
  if (WizardStats* s = wizardStats()) addDamage = s->SpellDamage * factorDamage;
  showCostAndAffordability();
  countDown(engine().time().deltaTime());
}

// A new factor shows in addDamage only after the next update(); kinds not handled here go to the
// base class.
float* WizardSkill_1::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  return SkillButton::number(n);
}

// ---- skill 2 ------------------------------------------------------------------------------------

void WizardSkill_2::reflect(TypeBuilder<WizardSkill_2>& b) {
  reflectWizardButton(b, 2);
  b.field("addDamage", &WizardSkill_2::addDamage).field("factorDamage", &WizardSkill_2::factorDamage);
  reflectBlocker(b);
  b.op("UseSkill_2", &WizardSkill_2::UseSkill_2);
}
TT_REGISTER(WizardSkill_2)

void WizardSkill_2::UseSkill_2() {
  WizardController* c = controller();
  if (!c) return;
  // More than raiseUse() does: the cast also starts with shieldFloat at -1 and the charging object
  // switched on, if the controller has one.
  c->Skill_2_Use = true;
  c->shieldFloat = -1;
  if (c->AccumulationPureEnergy) c->AccumulationPureEnergy->setActive(true);
}

void WizardSkill_2::update() { frame(&addDamage, factorDamage); }

float* WizardSkill_2::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  return SkillButton::number(n);
}

// ---- skill 3 ------------------------------------------------------------------------------------

void WizardSkill_3::reflect(TypeBuilder<WizardSkill_3>& b) {
  reflectWizardButton(b, 3);
  b.field("addDamage", &WizardSkill_3::addDamage)
      .field("factorDamage", &WizardSkill_3::factorDamage)
      .field("Duration", &WizardSkill_3::Duration);
  reflectBlocker(b);
  b.op("UseSkill_3", &WizardSkill_3::UseSkill_3);
}
TT_REGISTER(WizardSkill_3)

void WizardSkill_3::UseSkill_3() { raiseUse(&WizardController::Skill_3_Use); }
void WizardSkill_3::update() { frame(&addDamage, factorDamage); }

float* WizardSkill_3::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  // The pool gets this value through zoneDuration(), so a changed Duration needs no further step
  // here.
  if (n == SkillNumber::Duration) return &Duration;
  return SkillButton::number(n);
}

// ---- skills 4 to 6 ------------------------------------------------------------------------------

void WizardSkill_4::reflect(TypeBuilder<WizardSkill_4>& b) {
  reflectWizardButton(b, 4);
  b.field("Duration", &WizardSkill_4::Duration);
  reflectBlocker(b);
  b.op("UseSkill_4", &WizardSkill_4::UseSkill_4);
}
TT_REGISTER(WizardSkill_4)

void WizardSkill_4::UseSkill_4() { raiseUse(&WizardController::Skill_4_Use); }
// A null pointer tells frame() that there is no damage to keep, and the factor is then not read.
void WizardSkill_4::update() { frame(nullptr, 0); }

float* WizardSkill_4::number(SkillNumber n) {
  if (n == SkillNumber::Duration) return &Duration;
  return SkillButton::number(n);
}

void WizardSkill_5::reflect(TypeBuilder<WizardSkill_5>& b) {
  reflectWizardButton(b, 5);
  b.field("Mana_Burn", &WizardSkill_5::Mana_Burn);
  reflectBlocker(b);
  b.op("UseSkill_5", &WizardSkill_5::UseSkill_5);
}
TT_REGISTER(WizardSkill_5)

void WizardSkill_5::UseSkill_5() { raiseUse(&WizardController::Skill_5_Use); }
void WizardSkill_5::update() { frame(nullptr, 0); }

float* WizardSkill_5::number(SkillNumber n) {
  if (n == SkillNumber::ManaBurn) return &Mana_Burn;
  return SkillButton::number(n);
}

void WizardSkill_6::reflect(TypeBuilder<WizardSkill_6>& b) {
  reflectWizardButton(b, 6);
  b.field("MagicResistReduce", &WizardSkill_6::MagicResistReduce).field("Duration", &WizardSkill_6::Duration);
  reflectBlocker(b);
  b.op("UseSkill_6", &WizardSkill_6::UseSkill_6);
}
TT_REGISTER(WizardSkill_6)

void WizardSkill_6::UseSkill_6() { raiseUse(&WizardController::Skill_6_Use); }
void WizardSkill_6::update() { frame(nullptr, 0); }

// Both numbers of this skill can be changed separately, each through its own kind.
float* WizardSkill_6::number(SkillNumber n) {
  if (n == SkillNumber::MagicResistReduce) return &MagicResistReduce;
  if (n == SkillNumber::Duration) return &Duration;
  return SkillButton::number(n);
}

}  // namespace tt
