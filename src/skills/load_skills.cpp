/*
 * Switches on the heroes, skill buttons, panels and shops when the scene wakes, leaves them on for
 * a short while, then hides all but the skill buttons. awake() and update() both take their
 * objects from woken(), so an object added there is both shown and hidden again. The pass runs
 * once, after which the component disables itself.
 */
#include "skills/load_skills.hpp"

#include "platform/core/engine.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

namespace {
// Names are matched to the shop arrays by position: entry 0 here binds warriorShops[0]. Reordering
// one list without the other would attach shops to the wrong slots.
constexpr const char* kWarriorShopNames[LoadSkills::kShopLists] = {
    "HelmsShop", "SwordsShop", "ShieldsShop", "ArmorShop", "ShouldersShop", "BootsShop", "BracersShop"};
constexpr const char* kWizardShopNames[LoadSkills::kShopLists] = {
    "WizardHatsShop",  "WizardRodsShop",  "WizardStaffsShop",  "WizardArmorShop",
    "WizardShouldersShop", "WizardBootsShop", "WizardBracersShop"};
}  // namespace

void LoadSkills::reflect(TypeBuilder<LoadSkills>& b) {
  using L = LoadSkills;
  // Binds six array slots to names numbered from 1, so slot 0 of Warrior_Skill is reflected as
  // Warrior_Skill_1. The accessor copies arr and n because it is kept beyond the loop turn that
  // made it.
  auto six = [&](const std::string& prefix, std::array<ObjRef, 6> L::*arr) {
    for (int n = 0; n < 6; ++n)
      b.fieldAt<ObjRef>(prefix + std::to_string(n + 1),
                        [arr, n](L& l) -> ObjRef& { return (l.*arr)[static_cast<std::size_t>(n)]; });
  };
  b.field("WarriorSkills", &L::WarriorSkills);
  six("Warrior_Skill_", &L::Warrior_Skill);
  b.field("WizardSkills", &L::WizardSkills);
  six("Wizard_Skill_", &L::Wizard_Skill);
  for (int i = 0; i < kShopLists; ++i)
    b.fieldAt<ObjRef>(kWarriorShopNames[i], [i](L& l) -> ObjRef& { return l.warriorShops[static_cast<std::size_t>(i)]; });
  for (int i = 0; i < kShopLists; ++i)
    b.fieldAt<ObjRef>(kWizardShopNames[i], [i](L& l) -> ObjRef& { return l.wizardShops[static_cast<std::size_t>(i)]; });
  b.field("Control", &L::Control);
  b.field("WarriorStats", &L::WarriorStats);
  b.field("WarriorSkillsBackGround", &L::WarriorSkillsBackGround);
  six("BackGround_Warrior_Skill_", &L::BackGround_Warrior_Skill);
  b.field("WizardStats", &L::WizardStats);
  b.field("WizardSkillsBackGround", &L::WizardSkillsBackGround);
  six("BackGround_Wizard_Skill_", &L::BackGround_Wizard_Skill);
  b.privateField("Timer", &L::Timer);
}
TT_REGISTER(LoadSkills)

std::vector<ObjRef> LoadSkills::woken() const {
  // The heroes come from the ChoesnHero found through this component's own object. If there is
  // none, empty references take their places, and both callers skip those.
  auto* heroes = hubGet<ChoesnHero>(ObjRef(&gameObject()));
  std::vector<ObjRef> all{WarriorSkills, WizardSkills, Control};
  auto add = [&all](const auto& list) { all.insert(all.end(), list.begin(), list.end()); };
  all.push_back(heroes ? heroes->warrior : ObjRef());
  all.push_back(WarriorStats);
  all.push_back(WarriorSkillsBackGround);
  add(Warrior_Skill);
  add(BackGround_Warrior_Skill);
  add(warriorShops);
  all.push_back(heroes ? heroes->wizard : ObjRef());
  all.push_back(WizardStats);
  all.push_back(WizardSkillsBackGround);
  add(Wizard_Skill);
  add(BackGround_Wizard_Skill);
  add(wizardShops);
  return all;
}

void LoadSkills::awake() {
  for (const ObjRef& o : woken())
    if (o) o->setActive(true);
}

void LoadSkills::update() {
  Timer += engine().time().deltaTime();
  // Time is summed from frame to frame, and hiding waits until the sum has passed kPassTime, not
  // merely reached it.
  if (Timer <= kPassTime) return;
  for (const ObjRef& o : woken()) {
    if (!o) continue;
    bool button = false;
    // The list is flat, so a skill button is recognised by comparing the entry with both heroes'
    // six slots. Those buttons stay active themselves; their backgrounds are separate entries and
    // do go off.
    for (int n = 0; n < 6; ++n)
      button = button || o == Warrior_Skill[static_cast<std::size_t>(n)] || o == Wizard_Skill[static_cast<std::size_t>(n)];
    if (!button) o->setActive(false);
  }
  // Timer stays above the limit from here on, so without this each later frame would close any of
  // these panels the player had opened.
  setEnabled(false);
}

}  // namespace tt
