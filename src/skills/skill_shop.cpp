/*
 * Turns gold into skill levels and keeps the level table, the skill button's live numbers and the
 * shop labels in step. At scene load start() restores the stored level and pushes its numbers into
 * the button; Upgrade() does the same for the next level and then trades the gold. update()
 * redraws each frame from the button, not the table, so a number written there shows up without a
 * further call. The axe count is the exception: writeAxes() takes it from the table when a level
 * is loaded or reached.
 */
#include "skills/skill_shop.hpp"

#include "platform/app/app_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/reflection.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"
#include "progress/save_keys.hpp"
#include "skills/skill_button.hpp"

namespace tt {

using N = SkillNumber;
using F = ShopLabelFormat;

// A position in a list ties things together: reflectEntry() registers labels[i] under the i-th
// name and update() fills labels[i] from the i-th number. Reordering or renaming an entry changes
// the registered fields too, and a list may hold at most kMaxLabels (4) entries.
const std::vector<ShopLabelSpec> WarriorSkill_1_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain},
    {"disabledDuration_Text", N::DisabledDuration, F::Seconds},
    {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WarriorSkill_2_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain}, {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WarriorSkill_3_Shop::kLabels = {
    {"Damage_Text", N::Damage, F::Plain}, {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WarriorSkill_4_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain}, {"Number_Axes", N::Axes, F::AxesCount}};
// Fills all four label slots. MinusArmor is held as the part that is left and shown as the part
// taken away: 60 in the button reads "40%".
const std::vector<ShopLabelSpec> WarriorSkill_5_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain},
    {"MinusArmor_Text", N::MinusArmor, F::RemovedPercent},
    {"Duration_Text", N::Duration, F::TightSeconds},
    {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WarriorSkill_6_Shop::kLabels = {
    {"factorDamage_Text", N::Heal, F::Percent}, {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WizardSkill_1_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain}, {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WizardSkill_2_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain}, {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};
const std::vector<ShopLabelSpec> WizardSkill_3_Shop::kLabels = {
    {"factorDamage_Text", N::FactorDamage, F::Plain},
    {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds},
    {"Duration_Text_Nubmer", N::Duration, F::Plain}};
const std::vector<ShopLabelSpec> WizardSkill_4_Shop::kLabels = {
    {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}, {"Duration_Text_Nubmer", N::Duration, F::Plain}};
const std::vector<ShopLabelSpec> WizardSkill_5_Shop::kLabels = {
    {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}, {"Mana_Burn_Text_Nubmer", N::ManaBurn, F::Percent}};
const std::vector<ShopLabelSpec> WizardSkill_6_Shop::kLabels = {
    {"Duration_Text", N::Duration, F::Plain},
    {"Magic_Resist_Reduce_Text", N::MagicResistReduce, F::Plain},
    {"Cooldown_Text_Nubmer", N::Cooldown, F::Seconds}};

// Hero, SkillField and Cost become registered field names or parts of them, and Hero also decides
// in reflectEntry() whether the slot buttons come before or after the picture.
#define TT_SKILL_SHOP_REFLECT(Name, Hero, SkillField, Cost)                                 \
  void Name::reflect(TypeBuilder<Name>& b) { reflectEntry(b, Hero, SkillField, Cost); }  \
  TT_REGISTER(Name)

TT_SKILL_SHOP_REFLECT(WarriorSkill_1_Shop, "Warrior", "WarriorSkill_1", "Will")
TT_SKILL_SHOP_REFLECT(WarriorSkill_2_Shop, "Warrior", "WarriorSkill_2", "Will")
TT_SKILL_SHOP_REFLECT(WarriorSkill_3_Shop, "Warrior", "WarriorSkill_3", "Will")
TT_SKILL_SHOP_REFLECT(WarriorSkill_4_Shop, "Warrior", "WarriorSkill_4", "Will")
// The strikes of skills 5 and 6 keep the first strike's name for their button.
TT_SKILL_SHOP_REFLECT(WarriorSkill_5_Shop, "Warrior", "WarriorSkill_1", "Will")
TT_SKILL_SHOP_REFLECT(WarriorSkill_6_Shop, "Warrior", "WarriorSkill_1", "Will")
TT_SKILL_SHOP_REFLECT(WizardSkill_1_Shop, "Wizard", "WizardSkill_1", "Mana")
TT_SKILL_SHOP_REFLECT(WizardSkill_2_Shop, "Wizard", "WizardSkill_2", "Mana")
TT_SKILL_SHOP_REFLECT(WizardSkill_3_Shop, "Wizard", "WizardSkill_3", "Mana")
TT_SKILL_SHOP_REFLECT(WizardSkill_4_Shop, "Wizard", "WizardSkill_4", "Mana")
TT_SKILL_SHOP_REFLECT(WizardSkill_5_Shop, "Wizard", "WizardSkill_5", "Mana")
TT_SKILL_SHOP_REFLECT(WizardSkill_6_Shop, "Wizard", "WizardSkill_6", "Mana")
#undef TT_SKILL_SHOP_REFLECT

SkillButton* SkillShop::skillButton() const { return skillButtonOn(skill.get()); }

// The result speaks of the table, not of the button: without a button, or with one lacking a
// number, values are dropped, yet a level that sets something still returns true. Level 0 has no
// row and gives false.
bool SkillShop::writeLevel(int L) {
  const SkillLevelRow* row = table.row(L);
  if (!row) return false;
  SkillButton* button = skillButton();
  bool any = false;
  for (int i = 0; i < kSkillNumberCount; ++i) {
    const auto& v = row->numbers[static_cast<std::size_t>(i)];
    if (!v) continue;
    any = true;
    if (float* f = button ? button->number(static_cast<SkillNumber>(i)) : nullptr) *f = *v;
  }
  return any;
}

void SkillShop::unlockSlots() {
  if (!learnable()) return;
  if (skill_In_Shop) skill_In_Shop->color = Color{255, 255, 255, 255};
  for (auto& b : slotButtons)
    if (b) b->interactable = true;
}

void SkillShop::writeAxes(int L) {
  const SkillLevelRow* row = table.row(L);
  const auto& specs = labelSpecs();
  for (std::size_t i = 0; i < specs.size() && i < labels.size(); ++i)
    if (specs[i].format == ShopLabelFormat::AxesCount && row && (*row)[specs[i].number])
      setLabel(labels[i], formatFloat(*(*row)[specs[i].number]));
}

void SkillShop::start() {
  PrefsStore& store = engine().store();
  const std::string key = keys::skillLevel(wizard(), skillNumber());
  if (store.hasKey(key)) {
    // A stored level the game does not have reads as the nearest one it has.
    const int L = clampStored(store.getInt(key), 0, kMaxSkillLevel);
    // A stored 14 becomes 10 and a stored -2 becomes 0.
    level = L;
    if (L > 0) unlockSlots();
    // The price is not stored but derived again from the level's row. Level 0 has no row, so the
    // scene's price stands.
    if (writeLevel(L))
      if (const SkillLevelRow* row = table.row(L); row && row->next) upgrade_price = *row->next;
    writeAxes(L);
    if (L == kMaxSkillLevel && upgrade_button) upgrade_button->interactable = false;
  }
  store.commit();
}

// A missing button, or a number the skill lacks, gives an empty label. With 5 in the field,
// Seconds reads "5 Sec." and TightSeconds "5Sec."; in Russian both keep the space.
std::string SkillShop::labelText(const ShopLabelSpec& label) const {
  const bool ru = isRussian(engine().app());
  SkillButton* button = skillButton();
  float* v = button ? button->number(label.number) : nullptr;
  if (!v) return {};
  switch (label.format) {
    case ShopLabelFormat::Plain: return formatFloat(*v);
    case ShopLabelFormat::Seconds: return formatFloat(*v) + (ru ? " сек." : " Sec.");
    case ShopLabelFormat::TightSeconds: return formatFloat(*v) + (ru ? " сек." : "Sec.");
    case ShopLabelFormat::Percent: return formatFloat(*v) + "%";
    case ShopLabelFormat::RemovedPercent: return formatFloat(100 - *v) + "%";
    case ShopLabelFormat::AxesCount: return {};
  }
  return {};
}

void SkillShop::update() {
  const bool ru = isRussian(engine().app());
  refreshBuyButton(upgrade_button, gold(), upgrade_price, level <= kMaxSkillLevel - 1);
  if (SkillButton* button = skillButton()) setLabel(costText, button->cost);
  const auto& specs = labelSpecs();
  for (std::size_t i = 0; i < specs.size() && i < labels.size(); ++i)
    if (specs[i].format != ShopLabelFormat::AxesCount) setLabel(labels[i], labelText(specs[i]));
  showGold();
  if (level <= kMaxSkillLevel - 1)
    setLabel(upgrade_Text, std::string(ru ? "Улучшить $" : "Upgrade $") + std::to_string(upgrade_price));
  else if (level == kMaxSkillLevel)
    setLabel(upgrade_Text, ru ? "Изучено" : "Studied");
  // Skills 2 to 6 leave level_Text untouched at level 0, so an unlearned skill keeps the text it
  // has.
  if (learnable() ? level > 0 : true)
    setLabel(level_Text, std::string(ru ? "Уровень: " : "Level: ") + std::to_string(level));
}

void SkillShop::Upgrade() {
  const bool learning = level == 0 && learnable();
  // Level 0 is a valid start only for skills 2 to 6; otherwise the level must be 1 to 9. A refused
  // press changes nothing.
  if (!learning && (level < 1 || level > kMaxSkillLevel - 1)) return;
  const int L = level + 1;
  // Kept before upgrade_price moves on: if this step costs 300 and the new row's next is 400, the
  // trade must take 300.
  const int price = upgrade_price;
  writeLevel(L);
  if (const SkillLevelRow* row = table.row(L); row && row->next) upgrade_price = *row->next;
  level = L;
  writeAxes(L);
  if (learning) unlockSlots();
  if (L == kMaxSkillLevel && upgrade_button) upgrade_button->interactable = false;
  // level must already hold the new value, because the lambda captures by reference and stores
  // what level is when it runs.
  trade(-price, [&](PrefsStore& store) { store.setInt(keys::skillLevel(wizard(), skillNumber()), level); });
}

SkillShop* skillShopOn(const GameObject* o) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (auto* s = dynamic_cast<SkillShop*>(c.get())) return s;
  return nullptr;
}

}  // namespace tt
