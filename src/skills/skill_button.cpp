/*
 * Shared behaviour of a skill's button: its cooldown display, its cost label and the blocker laid
 * over it. showCooldownStart fills the image and sets the seconds, then countDown drains both by
 * the time passed until the empty fill ends the cooldown. heroResource() is what the cost is
 * measured against, both for enabling the button and for placing the blocker.
 */
#include "skills/skill_button.hpp"

#include <cmath>
#include <string>

#include "platform/core/reflection.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tt {

// Points into this button, so a write through it changes the live value; callers must expect null
// for other numbers.
float* SkillButton::number(SkillNumber n) {
  switch (n) {
    case SkillNumber::Cost: return &cost;
    case SkillNumber::Cooldown: return &cooldown;
    default: return nullptr;
  }
}

Button* SkillButton::button() const { return gameObject().getComponent<Button>(); }

void SkillButton::showCooldownStart() {
  On_cooldown = true;
  if (cooldownImage) cooldownImage->setFillAmount(1);
  if (cooldown_Text) cooldown_Text->gameObject().setActive(true);
  cooldown_On_Text = cooldown;
}

void SkillButton::emptyCooldownFill() {
  if (cooldownImage) cooldownImage->setFillAmount(0);
}

bool SkillButton::cooldownShown() const { return cooldown_Text && cooldown_Text->gameObject().activeSelf(); }

void SkillButton::showSecondsLeft() {
  if (!cooldown_Text) return;
  const float left = cooldown_On_Text;
  // Rounds up, so 2.3 shows 3 and 0.2 still shows 1. The bounds keep the cast within int:
  // negative, NaN or huge values show 0.
  const int seconds = left > 0 && left < 1e6f ? static_cast<int>(std::ceil(left)) : 0;
  if (seconds == shownSeconds_ && !cooldown_Text->text.empty()) return;
  shownSeconds_ = seconds;
  cooldown_Text->text = std::to_string(seconds);
}

void SkillButton::showCostAndAffordability() {
  setLabel(costText, cost);
  const float have = heroResource();
  Button* b = button();
  if (!b) return;
  if (have >= cost) b->interactable = true;
  if (have < cost) b->interactable = false;
}

void SkillButton::countDown(float dt) {
  if (!On_cooldown) return;
  // The fill loses the frame's share of the whole: with a cooldown of 8, a dt of 0.02 takes
  // 0.0025. The fill, not the seconds count, decides the end below.
  if (cooldownImage) cooldownImage->setFillAmount(cooldownImage->fillAmount() - dt / cooldown);
  showSecondsLeft();
  cooldown_On_Text -= dt;
  if (!cooldownImage || cooldownImage->fillAmount() == 0) {
    On_cooldown = false;
    if (cooldown_Text) cooldown_Text->gameObject().setActive(false);
  }
}

void SkillButton::updateBlocker(bool stillCooling, bool heroFree) {
  if (!stillCooling && heroFree) {
    setObjectActive(SkillCollider ? ObjRef(&SkillCollider->gameObject()) : ObjRef(), false);
    return;
  }
  // When the hero cannot pay, the blocker is left as it was, neither moved nor hidden.
  if (heroResource() < cost || !SkillCollider) return;
  GameObject& blocker = SkillCollider->gameObject();
  blocker.setActive(true);
  auto* mine = gameObject().getComponent<RectTransform>();
  auto* its = blocker.getComponent<RectTransform>();
  if (mine && its) {
    its->anchorMin = mine->anchorMin;
    its->anchorMax = mine->anchorMax;
    its->anchoredPosition = mine->anchoredPosition;
  }
}

// The cast also matches classes derived from SkillButton; the first match in component order is
// returned.
SkillButton* skillButtonOn(const GameObject* o) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (auto* s = dynamic_cast<SkillButton*>(c.get())) return s;
  return nullptr;
}

}  // namespace tt
