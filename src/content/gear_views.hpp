#pragma once
// The look of the equipment shops: the pieces' pictures and frames, the slot tabs, an entry's price line
// and the hero's numbers beside his equipment.
#include <array>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"

namespace tt {

class Text;

// A piece's picture (slot 0..6, number 1..15) as an Image shows it, and its name ("warrior_sword_7").
Picture gearPicture(bool wizard, int slot, int number);
// A slot of the equipment panel with nothing worn in it: the slot's faint outline.
Picture emptyGearSlot(bool wizard, int slot);
// The frame round a piece: gold for one in use (owned in the shop, worn in the equipment panel), dim for
// one that is not.
Picture gearFrame(bool inUse);

// The slot tabs of a hero's equipment shop: one slot's list shows at a time (the others are off, so their
// entries do no work), its tab is edged in gold and its name stands over the list.
class ShopTabs : public ComponentOf<ShopTabs> {
  TT_COMPONENT(ShopTabs)
  std::vector<ObjRef> lists;     // by slot
  std::vector<ObjRef> tabs;      // by slot, each with an Image
  std::vector<ObjRef> headings;  // by slot
  int shown = 1;                 // the slot shown (the weapon, the first time)

  // Shows slot 0..6; another number changes nothing.
  void Show(int slot);
  // Shows the slot last shown: the way into the shop.
  void Open() { Show(shown); }
};

// The price line of an equipment entry: its price, or how much gold is missing for it, or that it is owned
// or worn and what selling it gives back; written again only when one of those changes.
class GearEntryView : public ComponentOf<GearEntryView> {
  TT_COMPONENT(GearEntryView)
  Ref<Text> line;
  void onEnable() override { shownKey_ = -1; }
  void update() override;

 private:
  long long shownKey_ = -1;
};

// The hero's numbers beside his equipment, as his stats hold them now (the same numbers his stats panel
// shows), each written when it changes: the warrior's damage, armour, magic resistance, health, will and
// speed; the wizard's spell power, armour, magic resistance, health, mana, regeneration and fireball cost.
class HeroNumbersView : public ComponentOf<HeroNumbersView> {
  TT_COMPONENT(HeroNumbersView)
  static constexpr int kValues = 7;
  ObjRef hero;
  std::array<Ref<Text>, kValues> values;  // in the order above; the warrior's seventh is empty
  void update() override;
};

}  // namespace tt
