#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "progress/shop_offer.hpp"
#include "skills/skill_levels.hpp"

namespace tt {

class Button;
class Image;
class SkillButton;
class Text;

// How a shop label shows its number.
enum class ShopLabelFormat {
  Plain,           // 2.2
  Seconds,         // 2.2 Sec. / 2.2 сек.
  TightSeconds,    // 5Sec. / 5 сек.
  Percent,         // 40%
  RemovedPercent,  // 100 - the number, then % (the share of armour taken away)
  AxesCount,       // the level's axe count, written when a level is loaded or reached
};

// One label of an entry after its cost label: its field name, the number it shows and how.
struct ShopLabelSpec {
  const char* name;
  SkillNumber number;
  ShopLabelFormat format;
};

// What the twelve skill shop entries share, on the shops' offer: an entry learns its skill (level 0 to 1)
// or raises it by one level (to 10) for gold, stores the level and the gold as one event, writes the
// level's numbers into the skill's button, and shows those numbers, the level, the price of the next step
// and the hero's gold. At scene load it restores the stored level and writes that level's numbers again.
// Learning unlocks the three buttons that put the skill into a quick slot. The offer's hero is the
// entry's Warrior / Wizard.
class SkillShop : public ShopOffer {
 public:
  static constexpr int kMaxLabels = 4;

  int level = 0;
  Ref<Text> level_Text;
  ObjRef skill;                // the skill's button object (named after the skill)
  Ref<Text> costText;          // Need_Will_Text / Need_Mana_Text
  std::array<Ref<Text>, kMaxLabels> labels;
  int upgrade_price = 0;
  Ref<Button> upgrade_button;
  Ref<Text> upgrade_Text;
  std::array<Ref<Button>, 3> slotButtons;  // skill_In_Icon_1..3 / Skill_In_1..3_Icon
  Ref<Image> skill_In_Shop;

  // The level tables, given by the builder (levels 1 to 10).
  SkillLevelTable table;

  void start() override;
  void update() override;
  void Upgrade();

  // Which skill of which hero this entry sells (1..6).
  virtual bool wizard() const = 0;
  virtual int skillNumber() const = 0;
  // The entry's labels after the cost, in order.
  virtual const std::vector<ShopLabelSpec>& labelSpecs() const = 0;
  // Whether the entry has the quick-slot buttons and the picture (skills 2 to 6).
  bool learnable() const { return skillNumber() != 1; }

  SkillButton* skillButton() const;

 protected:
  SkillShop() = default;
  SkillShop(const SkillShop&) = default;

  // The entry's fields in declared order; `heroName` Warrior or Wizard, `skillField` the name of the
  // reference to the skill's button, `costName` Will or Mana; the wizard's slot buttons come after the
  // picture, the warrior's before it.
  template <class T>
  static void reflectEntry(TypeBuilder<T>& b, const char* heroName, const char* skillField, const char* costName);

 private:
  // Writes the numbers of a level into the skill's button; false when the level has none.
  bool writeLevel(int L);
  void unlockSlots();
  void writeAxes(int L);
  std::string labelText(const ShopLabelSpec& label) const;
};

template <class T>
void SkillShop::reflectEntry(TypeBuilder<T>& b, const char* heroName, const char* skillField, const char* costName) {
  const bool wiz = std::string(heroName) == "Wizard";
  b.template fieldAt<ObjRef>(heroName, [](T& t) -> ObjRef& { return t.hero; });
  b.template fieldAt<Ref<Text>>("currentGold", [](T& t) -> Ref<Text>& { return t.currentGold; });
  b.template fieldAt<int>("level", [](T& t) -> int& { return t.level; });
  b.template fieldAt<Ref<Text>>("level_Text", [](T& t) -> Ref<Text>& { return t.level_Text; });
  b.template fieldAt<ObjRef>(skillField, [](T& t) -> ObjRef& { return t.skill; });
  b.template fieldAt<Ref<Text>>(std::string("Need_") + costName + "_Text", [](T& t) -> Ref<Text>& { return t.costText; });
  const auto& specs = T::kLabels;
  for (std::size_t i = 0; i < specs.size(); ++i)
    b.template fieldAt<Ref<Text>>(specs[i].name, [i](T& t) -> Ref<Text>& { return t.labels[i]; });
  b.template fieldAt<int>("upgrade_price", [](T& t) -> int& { return t.upgrade_price; });
  b.template fieldAt<Ref<Button>>("upgrade_button", [](T& t) -> Ref<Button>& { return t.upgrade_button; });
  b.template fieldAt<Ref<Text>>("upgrade_Text", [](T& t) -> Ref<Text>& { return t.upgrade_Text; });
  if (T::kSkill == 1) {
    b.op("Upgrade", &T::Upgrade);
    return;
  }
  auto slots = [&] {
    for (int k = 0; k < 3; ++k) {
      const std::string n = std::to_string(k + 1);
      b.template fieldAt<Ref<Button>>(wiz ? "Skill_In_" + n + "_Icon" : "skill_In_Icon_" + n,
                                      [k](T& t) -> Ref<Button>& { return t.slotButtons[static_cast<std::size_t>(k)]; });
    }
  };
  if (!wiz) slots();
  b.template fieldAt<Ref<Image>>("skill_In_Shop", [](T& t) -> Ref<Image>& { return t.skill_In_Shop; });
  if (wiz) slots();
  b.op("Upgrade", &T::Upgrade);
}

// One entry per skill: hero, number, the name of its button reference and its labels.
#define TT_SKILL_SHOP(Name, IsWizard, Skill)                                           \
  class Name : public ComponentOf<Name, SkillShop> {                                  \
    TT_COMPONENT(Name)                                                                \
    static constexpr int kSkill = Skill;                                              \
    static const std::vector<ShopLabelSpec> kLabels;                                  \
    bool wizard() const override { return IsWizard; }                                 \
    int skillNumber() const override { return Skill; }                                \
    const std::vector<ShopLabelSpec>& labelSpecs() const override { return kLabels; } \
  };

TT_SKILL_SHOP(WarriorSkill_1_Shop, false, 1)
TT_SKILL_SHOP(WarriorSkill_2_Shop, false, 2)
TT_SKILL_SHOP(WarriorSkill_3_Shop, false, 3)
TT_SKILL_SHOP(WarriorSkill_4_Shop, false, 4)
TT_SKILL_SHOP(WarriorSkill_5_Shop, false, 5)
TT_SKILL_SHOP(WarriorSkill_6_Shop, false, 6)
TT_SKILL_SHOP(WizardSkill_1_Shop, true, 1)
TT_SKILL_SHOP(WizardSkill_2_Shop, true, 2)
TT_SKILL_SHOP(WizardSkill_3_Shop, true, 3)
TT_SKILL_SHOP(WizardSkill_4_Shop, true, 4)
TT_SKILL_SHOP(WizardSkill_5_Shop, true, 5)
TT_SKILL_SHOP(WizardSkill_6_Shop, true, 6)
#undef TT_SKILL_SHOP

// The skill shop entry among an object's components, or null.
SkillShop* skillShopOn(const GameObject* o);

}  // namespace tt
