#pragma once
#include <array>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

// A hero's three quick slots (the warrior's and the wizard's each have one): which skill button sits in
// each, the markers on the fight screen whose places the buttons take, and the slots' pictures on the
// hero's skill screen.
class WarriorSkills : public ComponentOf<WarriorSkills> {
  TT_COMPONENT(WarriorSkills)
  // Both layout anchors of a button in slot k, in fractions of the screen.
  static constexpr std::array<Vec2, 3> kSlotPoints{Vec2{0.35f, 0.15f}, Vec2{0.48f, 0.15f}, Vec2{0.61f, 0.15f}};

  std::array<ObjRef, 3> slot;                // slot_1..3
  std::array<Ref<Image>, 3> Icon;            // Icon_1..3: the markers
  std::array<ObjRef, 3> Icon_In_Shop;        // Icon_1_In_Shop..3: carry an Image each
  std::string defaultIcon;                   // the empty slot's picture, by name
  Image::IconDrawer defaultIconDrawer;       // and as drawn

  // Slot k's picture on the skill screen shows `from`'s picture, or the empty slot's without one.
  void showInShop(int k, const Image* from);

  // The keys 1, 2 and 3 (a pad's Y and triggers) press the button in their slot as a thumb would, held
  // while the key is: refused as a touch is, and let go when the key is or the bar hides.
  void update() override;
  void onDisable() override;

 private:
  struct KeyHold {
    UiSystem::HeldPress press;
    bool on = false;
  };
  std::array<KeyHold, 3> keyHolds_{};
  void letGoKey(std::size_t k);
};

// On each skill button, next to its skill: which of the twelve skills it is, and putting it into a quick
// slot. At its start-up it takes the slot its saved key names; a skill moved into a taken slot sends the
// other one out of the bar. Skill 1 starts in a slot of the scene's choosing, which a saved slot of its
// own replaces before any skill takes its slot: so the slots restored at load never depend on the order
// in which the buttons start.
class WarriorSkill_fastIcon : public ComponentOf<WarriorSkill_fastIcon> {
  TT_COMPONENT(WarriorSkill_fastIcon)
  ObjRef WarriorSkills;
  std::array<bool, 7> Warrior_Skill{};  // 1..6
  std::array<bool, 7> Wizard_Skill{};   // 1..6

  void awake() override;
  void start() override;
  void InIcon_1() { place(1); }
  void InIcon_2() { place(2); }
  void InIcon_3() { place(3); }
  // Puts this button's skill into slot k (1..3); other numbers do nothing.
  void place(int k);

  // Whose skill and which (1..6), from the flag that is set; 0 when none is.
  bool forWizard() const;
  int skill() const;
  std::string slotKey() const;

 private:
  class WarriorSkills* bar() const;
};

}  // namespace tt
