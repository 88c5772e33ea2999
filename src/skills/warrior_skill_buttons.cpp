/*
 * Gives the warrior's skills their button side. For skills 1, 2, 3, 5 and 6 a press only raises a
 * use flag on the controller, and the cooldown and the charge follow later from there; frame()
 * meanwhile refreshes the damage, the cost, the countdown and the blocker. Skill 4 goes its own
 * way: its press checks, charges and sends out the axes itself. Level numbers arrive through
 * number(), which hands out pointers to the live fields.
 */
#include "skills/warrior_skill_buttons.hpp"

#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"
#include "skills/skill_shop.hpp"
#include "skills/warrior_skill_effects.hpp"

namespace tt {

// ---- shared -------------------------------------------------------------------------------------

WarriorStats* WarriorSkillButton::warriorStats() const { return hero ? hero->getComponent<WarriorStats>() : nullptr; }

WarriorController* WarriorSkillButton::controller() const {
  return hero ? hero->getComponent<WarriorController>() : nullptr;
}

float WarriorSkillButton::heroResource() const {
  WarriorStats* s = warriorStats();
  return s ? s->Will : 0.0f;
}

// A missing controller counts as free, not as busy. For skills 1 to 4 a running skill 5 or 6 makes
// no difference here.
bool WarriorSkillButton::warriorFree(bool alsoFiveAndSix) const {
  WarriorController* c = controller();
  if (!c) return true;
  bool busy = c->attack || c->DamageTaken || c->DamageTakenShield || c->Disabled || c->shielding || c->Skill_1_Use ||
              c->Skill_2_Use || c->Skill_3_Use || c->Skill_4_Use;
  if (alsoFiveAndSix) busy = busy || c->Skill_5_Use || c->Skill_6_Use;
  return !busy;
}

// The damage is derived anew on each call, so a changed stat or factor reaches addDamage by the
// next frame: Damage 50 at factor 2.2 gives 110. The countdown runs before the blocker, so the
// blocker sees On_cooldown as this frame leaves it.
void WarriorSkillButton::frame(float* addDamage, float factor, bool alsoFiveAndSix) {
  if (addDamage)
    if (WarriorStats* s = warriorStats()) *addDamage = s->Damage * factor;
  showCostAndAffordability();
  countDown(engine().time().deltaTime());
  updateBlocker(On_cooldown, warriorFree(alsoFiveAndSix));
}

// The member pointer picks the flag, so one function serves five skills. Nothing is charged and no
// cooldown starts here; without a controller the press does nothing.
void WarriorSkillButton::raiseUse(bool WarriorController::*flag) {
  if (WarriorController* c = controller()) c->*flag = true;
}

namespace {
// Fits the buttons with no class field between the hero and the cooldown group; skill 4 has one
// and calls the pieces itself.
template <class T>
void reflectWarriorButton(TypeBuilder<T>& b, int n) {
  T::reflectHero(b, "Warrior");
  T::reflectCooldown(b, n);
  T::reflectCost(b, "Will");
}
}  // namespace

// ---- skill 1 ------------------------------------------------------------------------------------

void WarriorSkill_1::reflect(TypeBuilder<WarriorSkill_1>& b) {
  reflectWarriorButton(b, 1);
  b.field("addDamage", &WarriorSkill_1::addDamage)
      .field("factorDamage", &WarriorSkill_1::factorDamage)
      .field("disabledDuration", &WarriorSkill_1::disabledDuration);
  reflectBlocker(b);
  b.op("UseSkill_1", &WarriorSkill_1::UseSkill_1);
}
TT_REGISTER(WarriorSkill_1)

void WarriorSkill_1::UseSkill_1() { raiseUse(&WarriorController::Skill_1_Use); }
void WarriorSkill_1::update() { frame(&addDamage, factorDamage, false); }

// The shop writes through the returned pointer, so it must aim at the field itself, not at a copy.
// Numbers this class does not handle go on to SkillButton::number(); the overrides below follow
// the same pattern.
float* WarriorSkill_1::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  if (n == SkillNumber::DisabledDuration) return &disabledDuration;
  return SkillButton::number(n);
}

// ---- skill 2 ------------------------------------------------------------------------------------

void WarriorSkill_2::reflect(TypeBuilder<WarriorSkill_2>& b) {
  reflectWarriorButton(b, 2);
  b.field("addDamage", &WarriorSkill_2::addDamage).field("factorDamage", &WarriorSkill_2::factorDamage);
  reflectBlocker(b);
  b.op("UseSkill_2", &WarriorSkill_2::UseSkill_2);
}
TT_REGISTER(WarriorSkill_2)

void WarriorSkill_2::UseSkill_2() { raiseUse(&WarriorController::Skill_2_Use); }
void WarriorSkill_2::update() { frame(&addDamage, factorDamage, false); }

float* WarriorSkill_2::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  return SkillButton::number(n);
}

// ---- skill 3 ------------------------------------------------------------------------------------

void WarriorSkill_3::reflect(TypeBuilder<WarriorSkill_3>& b) {
  reflectWarriorButton(b, 3);
  b.field("Damage", &WarriorSkill_3::Damage);
  reflectBlocker(b);
  b.op("UseSkill_3", &WarriorSkill_3::UseSkill_3);
}
TT_REGISTER(WarriorSkill_3)

void WarriorSkill_3::UseSkill_3() { raiseUse(&WarriorController::Skill_3_Use); }
// Damage is set by level and does not scale with the warrior's own damage, so frame() gets no
// field to derive.
void WarriorSkill_3::update() { frame(nullptr, 0, false); }

float* WarriorSkill_3::number(SkillNumber n) {
  if (n == SkillNumber::Damage) return &Damage;
  return SkillButton::number(n);
}

// ---- skill 4 ------------------------------------------------------------------------------------

void WarriorSkill_4::reflect(TypeBuilder<WarriorSkill_4>& b) {
  using W = WarriorSkill_4;
  reflectHero(b, "Warrior");
  b.field("Skill_4_Shop", &W::Skill_4_Shop);
  reflectCooldown(b, 4, false, true);
  reflectCost(b, "Will");
  b.field("addDamage", &W::addDamage).field("factorDamage", &W::factorDamage).field("axes", &W::axes);
  b.op("UseSkill_4", &W::UseSkill_4);
}
TT_REGISTER(WarriorSkill_4)

GameObject* WarriorSkill_4::groupFor(int level) const {
  if (level < 1 || level > kMaxSkillLevel) return nullptr;
  // Level 3 gives index 2 and level 8 index 7; levels 9 and 10 both give index 8. The tenth slot
  // of axes is not chosen.
  const std::size_t index = static_cast<std::size_t>(level <= 8 ? level - 1 : 8);
  return index < axes.size() ? axes[index].get() : nullptr;
}

void WarriorSkill_4::UseSkill_4() {
  WarriorController* c = controller();
  WarriorStats* s = warriorStats();
  if (!c || !s) return;
  if (On_cooldown || c->attack || c->DamageTaken || c->DamageTakenShield || c->Skill_1_Use || c->Skill_2_Use ||
      c->Skill_3_Use || s->Will < cost)
    return;
  // A press while the last axes still fly (or while the countdown runs) would pay for nothing.
  if (cooldownShown()) return;
  // The set is chosen before anything is paid: a level or a set the game does not have refuses the press.
  GameObject* group = groupFor(Skill_4_Shop ? Skill_4_Shop->level : 0);
  // Without a shop the level counts as 0, for which groupFor() gives null, so the press ends with
  // no will spent.
  if (!group) return;
  // The fill and the label go up without setting On_cooldown, so the display stands at the whole
  // cooldown while the axes fly. The raised label is also what makes cooldownShown() refuse a
  // second press.
  if (cooldownImage) cooldownImage->setFillAmount(1);
  if (cooldown_Text) cooldown_Text->gameObject().setActive(true);
  cooldown_On_Text = cooldown;
  showSecondsLeft();  // the whole cooldown shows while the axes fly
  c->Skill_4_Use = true;
  s->Will -= cost;
  group->setActive(true);
}

void WarriorSkill_4::update() {
  if (WarriorStats* s = warriorStats()) addDamage = s->Damage * factorDamage;
  showCostAndAffordability();
  countDown(engine().time().deltaTime());
  // Takes the label down once the fill is empty, also after resetForFlow(). A press sets the fill
  // to 1, so the label lasts through the wait before the countdown.
  if (cooldown_Text && (!cooldownImage || cooldownImage->fillAmount() == 0)) cooldown_Text->gameObject().setActive(false);
}

void WarriorSkill_4::resetForFlow() {
  // Emptying the fill lets the next update() drop the label. The loop below is held to both
  // kGroups and the vector's size, so a tenth slot is left out and an unset one is passed over.
  emptyCooldownFill();
  for (int g = 0; g < kGroups && g < static_cast<int>(axes.size()); ++g)
    if (GameObject* set = axes[static_cast<std::size_t>(g)].get())
      if (auto* a = set->getComponent<Skill_4_AxesActive>()) a->activeFalse();
}

float* WarriorSkill_4::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  return SkillButton::number(n);
}

// ---- skill 5 ------------------------------------------------------------------------------------

void WarriorSkill_5::reflect(TypeBuilder<WarriorSkill_5>& b) {
  using W = WarriorSkill_5;
  reflectWarriorButton(b, 5);
  b.field("addDamage", &W::addDamage)
      .field("factorDamage", &W::factorDamage)
      .field("MinusArmor", &W::MinusArmor)
      .field("Duration", &W::Duration);
  reflectBlocker(b);
  b.op("UseSkill_5", &W::UseSkill_5);
}
TT_REGISTER(WarriorSkill_5)

void WarriorSkill_5::UseSkill_5() { raiseUse(&WarriorController::Skill_5_Use); }
// Passing true makes skill 5 wait for skill 6 too; skill 6 does the same in return.
void WarriorSkill_5::update() { frame(&addDamage, factorDamage, true); }

float* WarriorSkill_5::number(SkillNumber n) {
  if (n == SkillNumber::FactorDamage) return &factorDamage;
  if (n == SkillNumber::MinusArmor) return &MinusArmor;
  if (n == SkillNumber::Duration) return &Duration;
  return SkillButton::number(n);
}

// ---- skill 6 ------------------------------------------------------------------------------------

void WarriorSkill_6::reflect(TypeBuilder<WarriorSkill_6>& b) {
  reflectWarriorButton(b, 6);
  b.field("Heal", &WarriorSkill_6::Heal);
  reflectBlocker(b);
  b.op("UseSkill_6", &WarriorSkill_6::UseSkill_6);
}
TT_REGISTER(WarriorSkill_6)

void WarriorSkill_6::UseSkill_6() { raiseUse(&WarriorController::Skill_6_Use); }
void WarriorSkill_6::update() { frame(nullptr, 0, true); }

float* WarriorSkill_6::number(SkillNumber n) {
  // Heal is held as a percentage: 40 means 40%, as the shop prints it.
  if (n == SkillNumber::Heal) return &Heal;
  return SkillButton::number(n);
}

}  // namespace tt
