#pragma once
#include <string>

#include "platform/core/game_object.hpp"
#include "skills/skill_levels.hpp"

namespace tt {

class Button;
class Image;
class Text;

// What the twelve skill buttons share: the live record of a skill's cost and cooldown on the fight
// screen. Each frame a button shows its cost, can be pressed only while the hero can pay, runs its
// cooldown display (a fill that empties and the seconds left) and lays its blocker over itself while the
// skill cannot be used. Each skill adds its own numbers and what its press does.
class SkillButton : public Component {
 public:
  ObjRef hero;                  // Warrior / Wizard: carries the hero's stats and controller
  Ref<Image> cooldownImage;     // Skill_<n>_Cooldown: fill 1 just started, 0 ready
  bool On_cooldown = false;
  float cooldown = 0;
  float cooldown_On_Text = 0;   // seconds left, as shown
  Ref<Text> cooldown_Text;      // its object is active only while a cooldown is shown
  Ref<Text> costText;           // Need_Will_Text / Need_Mana_Text
  float cost = 0;               // Need_Will / Need_Mana
  Ref<Image> SkillCollider;     // the blocker (not every skill has one)

  // The field behind a level-table number, or null when this skill has no such number.
  virtual float* number(SkillNumber n);
  // The cooldown started as the hero controllers start it: On_cooldown, fill 1, seconds shown from the
  // whole cooldown.
  void showCooldownStart();
  // The level flow's reset: the fill emptied, so a running countdown ends on the next frame.
  void emptyCooldownFill();
  // Whether the seconds label is up (a cooldown is shown, or a press is waiting for its countdown).
  bool cooldownShown() const;
  // Writes cooldown_On_Text into the seconds label as a countdown is read: whole seconds, rounded up
  // ("7" for 6.2 seconds left). Formats only when the shown number changes.
  void showSecondsLeft();
  // The button on this object, or null.
  Button* button() const;

  // The fields every skill button registers, in each class's declared order: the hero, then (after any
  // class field between them) the cooldown group, then the cost pair. `heroName` is Warrior or Wizard,
  // `cost` Will or Mana, `n` the skill's number.
  template <class T>
  static void reflectHero(TypeBuilder<T>& b, const char* heroName) {
    b.template fieldAt<ObjRef>(heroName, [](T& t) -> ObjRef& { return t.hero; });
  }
  template <class T>
  static void reflectCooldown(TypeBuilder<T>& b, int n, bool privateOnCooldown = false,
                              bool privateSecondsLeft = false) {
    b.template fieldAt<Ref<Image>>("Skill_" + std::to_string(n) + "_Cooldown",
                                   [](T& t) -> Ref<Image>& { return t.cooldownImage; });
    b.template fieldAt<bool>("On_cooldown", [](T& t) -> bool& { return t.On_cooldown; }, privateOnCooldown);
    b.template fieldAt<float>("cooldown", [](T& t) -> float& { return t.cooldown; });
    b.template fieldAt<float>("cooldown_On_Text", [](T& t) -> float& { return t.cooldown_On_Text; },
                              privateSecondsLeft);
    b.template fieldAt<Ref<Text>>("cooldown_Text", [](T& t) -> Ref<Text>& { return t.cooldown_Text; });
  }
  template <class T>
  static void reflectCost(TypeBuilder<T>& b, const char* resource) {
    b.template fieldAt<Ref<Text>>(std::string("Need_") + resource + "_Text",
                                  [](T& t) -> Ref<Text>& { return t.costText; });
    b.template fieldAt<float>(std::string("Need_") + resource, [](T& t) -> float& { return t.cost; });
  }
  template <class T>
  static void reflectBlocker(TypeBuilder<T>& b) {
    b.template fieldAt<Ref<Image>>("SkillCollider", [](T& t) -> Ref<Image>& { return t.SkillCollider; });
  }

 protected:
  SkillButton() = default;
  SkillButton(const SkillButton&) = default;

  // The resource the hero pays with (will or mana); 0 without stats.
  virtual float heroResource() const = 0;

  // The frame's display steps: the cost label, the button pressable only while the hero can pay.
  void showCostAndAffordability();
  // The countdown of a running cooldown: the fill lowered by dt / cooldown and the seconds shown before
  // they are lowered; at an empty fill the countdown stops and the seconds label goes.
  void countDown(float dt);
  // The blocker: laid exactly over the button while the skill cannot be used and the hero can pay,
  // taken away while it can be used; unchanged while he cannot pay (the button is greyed then).
  void updateBlocker(bool stillCooling, bool heroFree);

 private:
  int shownSeconds_ = -1;
};

// The skill button among an object's components, or null.
SkillButton* skillButtonOn(const GameObject* o);

}  // namespace tt
