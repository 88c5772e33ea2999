#pragma once
#include "equipment/equipment_piece.hpp"

namespace tt {

// A piece of the warrior's equipment: 15 in each of his seven slots. Worn, it adds its bonuses to his
// stats (damage, armour, health, will, magic resistance) and to his running force, and a sword or a
// shield is handed to his controller.
class WarriorItems : public ComponentOf<WarriorItems, EquipmentPiece> {
  TT_COMPONENT(WarriorItems)
  enum class ItemType : int { Helm, Sword, Shield, Armor, Shoulder, Boots, Bracer };

  float attack = 0;
  float will = 0;
  float Speed = 0;
  ItemType type = ItemType::Helm;

  int slot() const override { return static_cast<int>(type); }
  bool wizard() const override { return false; }
  GearNumbers bonus() const override;
  std::string ownershipKey() const override;

 protected:
  void handOver(GameObject* item) override;
};

}  // namespace tt
