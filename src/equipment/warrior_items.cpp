/*
 * Gives the shared equipment piece its warrior half: his own fields within the common record, the
 * bonuses handed to the stats on wearing, the ownership key, and the sword or shield passed to his
 * controller.
 */
#include "equipment/warrior_items.hpp"

#include "heroes/warrior_controller.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/save_keys.hpp"

namespace tt {

void WarriorItems::reflect(TypeBuilder<WarriorItems>& b) {
  reflectPiece(b, "warrior", [&b] {
    b.field("attack", &WarriorItems::attack);
    b.fieldAt<float>("health", [](WarriorItems& w) -> float& { return w.health; });
    b.field("will", &WarriorItems::will);
    b.field("Speed", &WarriorItems::Speed);
    b.fieldAt<float>("Magic_Resist", [](WarriorItems& w) -> float& { return w.Magic_Resist; });
  });
}
TT_REGISTER(WarriorItems)

GearNumbers WarriorItems::bonus() const {
  return {.damage = attack, .armor = armor, .health = health, .resource = will, .speed = Speed,
          .magicResist = Magic_Resist};
}

std::string WarriorItems::ownershipKey() const { return keys::equipmentItem(false, slot(), ItemNumber); }

// With null, the reference is cleared only if it still holds this piece's Item, so a sword or
// shield that has since replaced it stays in hand.
void WarriorItems::handOver(GameObject* item) {
  auto* ctrl = hero ? hero->getComponent<WarriorController>() : nullptr;
  if (!ctrl) return;
  if (type == ItemType::Sword) {
    if (item) ctrl->wieldSword(item);
    else if (ctrl->Sword == Item) ctrl->wieldSword(nullptr);
  }
  if (type == ItemType::Shield) {
    if (item) ctrl->Shield = item;
    else if (ctrl->Shield == Item) ctrl->Shield.reset();
  }
}

}  // namespace tt
