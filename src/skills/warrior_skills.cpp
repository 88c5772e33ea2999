/*
 * Turns keys into presses of a three-slot skill bar and moves skill buttons between its slots. The
 * bar holds which button sits where, and place() changes that slot, its skill-screen picture and
 * the stored slot number together, so that the three agree. At load, awake() takes a saved skill 1
 * out of the scene's slot, then start() places each button by its stored number.
 */
#include "skills/warrior_skills.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progress/save_keys.hpp"
#include "skills/skill_levels.hpp"

namespace tt {

void WarriorSkills::reflect(TypeBuilder<WarriorSkills>& b) {
  using W = WarriorSkills;
  for (int k = 0; k < 3; ++k)
    b.fieldAt<ObjRef>("slot_" + std::to_string(k + 1), [k](W& w) -> ObjRef& { return w.slot[static_cast<std::size_t>(k)]; });
  for (int k = 0; k < 3; ++k)
    b.fieldAt<Ref<Image>>("Icon_" + std::to_string(k + 1),
                          [k](W& w) -> Ref<Image>& { return w.Icon[static_cast<std::size_t>(k)]; });
  for (int k = 0; k < 3; ++k)
    b.fieldAt<ObjRef>("Icon_" + std::to_string(k + 1) + "_In_Shop",
                      [k](W& w) -> ObjRef& { return w.Icon_In_Shop[static_cast<std::size_t>(k)]; });
  b.field("defaultIcon", &W::defaultIcon);
}
TT_REGISTER(WarriorSkills)

void WarriorSkills::update() {
  const Input& in = engine().input();
  constexpr Key kKeys[] = {Key::Slot1, Key::Slot2, Key::Slot3};
  for (std::size_t k = 0; k < 3; ++k) {
    // An accepted press stays on until the key is let go, so no second press overwrites its
    // HeldPress. A refused press or an empty slot leaves the flag off, and letting go then does
    // nothing.
    if (in.getKeyDown(kKeys[k]) && !keyHolds_[k].on) {
      auto* button = slot[k] ? slot[k]->getComponent<Button>() : nullptr;
      std::string why;
      if (button) keyHolds_[k].on = scene().ui().pressButton(*button, why, &keyHolds_[k].press);
    }
    // Pressed and let go within one frame is a tap.
    if (in.getKeyUp(kKeys[k])) letGoKey(k);
  }
}

void WarriorSkills::onDisable() {
  for (std::size_t k = 0; k < 3; ++k) letGoKey(k);
}

// Clearing the flag first means that a release which hides the bar, and so comes back here through
// onDisable(), finds nothing left to let go.
void WarriorSkills::letGoKey(std::size_t k) {
  if (!keyHolds_[k].on) return;
  keyHolds_[k].on = false;
  std::string why;
  UiSystem::release(keyHolds_[k].press, why);
}

void WarriorSkills::showInShop(int k, const Image* from) {
  if (k < 1 || k > 3) return;
  const ObjRef& pic = Icon_In_Shop[static_cast<std::size_t>(k - 1)];
  auto* img = pic ? pic->getComponent<Image>() : nullptr;
  if (!img) return;
  img->picture = from ? from->picture : defaultIcon;
  img->icon = from ? from->icon : defaultIconDrawer;
}

void WarriorSkill_fastIcon::reflect(TypeBuilder<WarriorSkill_fastIcon>& b) {
  using F = WarriorSkill_fastIcon;
  b.field("WarriorSkills", &F::WarriorSkills);
  for (int n = 1; n <= 6; ++n)
    b.fieldAt<bool>("Warrior_Skill_" + std::to_string(n),
                    [n](F& f) -> bool& { return f.Warrior_Skill[static_cast<std::size_t>(n)]; });
  for (int n = 1; n <= 6; ++n)
    b.fieldAt<bool>("Wizard_Skill_" + std::to_string(n),
                    [n](F& f) -> bool& { return f.Wizard_Skill[static_cast<std::size_t>(n)]; });
  b.op("InIcon_1", &F::InIcon_1).op("InIcon_2", &F::InIcon_2).op("InIcon_3", &F::InIcon_3);
}
TT_REGISTER(WarriorSkill_fastIcon)

bool WarriorSkill_fastIcon::forWizard() const {
  for (int n = 1; n <= 6; ++n)
    if (Wizard_Skill[static_cast<std::size_t>(n)]) return true;
  return false;
}

// Wizard flags win over warrior flags, then the lowest number wins: with wizard 5 and warrior 2
// both set, the answer is 5.
int WarriorSkill_fastIcon::skill() const {
  const auto& flags = forWizard() ? Wizard_Skill : Warrior_Skill;
  for (int n = 1; n <= 6; ++n)
    if (flags[static_cast<std::size_t>(n)]) return n;
  return 0;
}

std::string WarriorSkill_fastIcon::slotKey() const { return keys::skillSlot(forWizard(), skill()); }

// The word `class` is needed because the member of the same name hides the type here.
class WarriorSkills* WarriorSkill_fastIcon::bar() const {
  return WarriorSkills ? WarriorSkills->getComponent<class WarriorSkills>() : nullptr;
}

void WarriorSkill_fastIcon::place(int k) {
  class WarriorSkills* slots = bar();
  if (!slots || k < 1 || k > 3 || skill() == 0) return;
  PrefsStore& store = engine().store();
  PrefsStore::Group move(store);  // the slot left, the one taken and the one pushed out go together
  GameObject* me = &gameObject();
  const bool wiz = forWizard();
  // Leaves the present slot first: moving skill 4 from slot 1 to 3 empties slot[0] and turns its
  // key from 1 to 0, before 3 is written at the end.
  for (int j = 1; j <= 3; ++j) {
    ObjRef& s = slots->slot[static_cast<std::size_t>(j - 1)];
    if (s.get() != me) continue;
    s.reset();
    slots->showInShop(j, nullptr);
    for (int n = 1; n <= 6; ++n)
      if (store.getInt(keys::skillSlot(wiz, n)) == j) store.setInt(keys::skillSlot(wiz, n), 0);
  }
  ObjRef& target = slots->slot[static_cast<std::size_t>(k - 1)];
  // The button pushed out is hidden and its key zeroed, so start() keeps it out of the bar at the
  // next load.
  if (GameObject* other = target.get(); other && other != me) {
    other->setActive(false);
    if (auto* icon = other->getComponent<WarriorSkill_fastIcon>(); icon && icon->skill() != 0)
      store.setInt(icon->slotKey(), 0);
  }
  me->setActive(true);
  target = me;
  slots->showInShop(k, me->getComponent<Image>());
  if (auto* rt = me->getComponent<RectTransform>()) {
    const Vec2 at = WarriorSkills::kSlotPoints[static_cast<std::size_t>(k - 1)];
    // Equal anchors pin the button to one point, (0.48, 0.15) for slot 2; without a marker it
    // keeps the offset it had.
    rt->anchorMin = rt->anchorMax = at;
    const Ref<Image>& marker = slots->Icon[static_cast<std::size_t>(k - 1)];
    if (auto* mrt = marker ? marker->gameObject().getComponent<RectTransform>() : nullptr)
      rt->anchoredPosition = mrt->anchoredPosition;
  }
  // Must follow the clearing loop, which would zero this key when the button goes back into the
  // slot it already had.
  store.setInt(slotKey(), k);
  store.commit();
}

void WarriorSkill_fastIcon::awake() {
  if (skill() != 1 || !engine().store().hasKey(slotKey())) return;
  class WarriorSkills* slots = bar();
  if (!slots) return;
  for (int j = 1; j <= 3; ++j)
    if (slots->slot[static_cast<std::size_t>(j - 1)].get() == &gameObject()) {
      slots->slot[static_cast<std::size_t>(j - 1)].reset();
      slots->showInShop(j, nullptr);
    }
}

void WarriorSkill_fastIcon::start() {
  const int n = skill();
  if (n == 0) return;
  PrefsStore& store = engine().store();
  const std::string key = slotKey();
  const bool has = store.hasKey(key);
  // A stored slot the game does not have reads as the nearest one it has.
  const int k = clampStored(store.getInt(key), 0, 3);
  // Without a slot the button hides, except a skill 1 with no stored key, which keeps the scene's
  // place. A stored 0 hides skill 1 too; a stored 7 reads as 3.
  if (k == 0 && (n != 1 || has)) gameObject().setActive(false);
  if (k >= 1) place(k);
  store.commit();
}

}  // namespace tt
