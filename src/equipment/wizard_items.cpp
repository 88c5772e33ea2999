/*
 * Gives the shared equipment piece its wizard half: his own fields within the common record, the
 * bonuses his stats receive, and the rod or staff passed to his controller.
 */
#include "equipment/wizard_items.hpp"

#include "heroes/wizard_controller.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace tt {

void WizardItems::reflect(TypeBuilder<WizardItems>& b) {
  reflectPiece(b, "wizard", [&b] {
    b.field("Spell_Damage", &WizardItems::Spell_Damage);
    b.fieldAt<float>("health", [](WizardItems& w) -> float& { return w.health; });
    b.field("Mana", &WizardItems::Mana);
    b.field("Mana_Regeneration", &WizardItems::Mana_Regeneration);
    b.fieldAt<float>("Magic_Resist", [](WizardItems& w) -> float& { return w.Magic_Resist; });
    b.field("ItemName", &WizardItems::ItemName);
  });
}
TT_REGISTER(WizardItems)

GearNumbers WizardItems::bonus() const {
  return {.damage = Spell_Damage, .armor = armor, .health = health, .resource = Mana,
          .magicResist = Magic_Resist, .regeneration = Mana_Regeneration};
}

void WizardItems::handOver(GameObject* item) {
  auto* ctrl = hero ? hero->getComponent<WizardController>() : nullptr;
  if (!ctrl) return;
  // Any type but Rod binds to Staff here, so the return below must come before held is used: a Hat
  // would otherwise replace the staff.
  ObjRef& held = type == ItemType::Rod ? ctrl->Rod : ctrl->Staff;
  if (type != ItemType::Rod && type != ItemType::Staff) return;
  if (item) held = item;
  else if (held == Item) held.reset();
}

}  // namespace tt
