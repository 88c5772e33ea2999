#pragma once
#include <string>
#include <vector>

#include "heroes/hero_stats.hpp"
#include <type_traits>
#include <utility>

#include "platform/ui/image.hpp"
#include "platform/ui/ui_fields.hpp"
#include "progress/shop_offer.hpp"

namespace tt {

class Button;

// One piece of a hero's equipment: an entry of his shop and the objects on him that show it when worn.
// What the warrior's and the wizard's pieces share; each hero's class names its own bonuses, keys and
// weapons. A piece is not owned, owned, or worn; worn exactly while its Item object is on (its own flag,
// whatever the hero's), and only the piece itself switches that object. The pieces of a slot know each
// other through OtherItems; there is no inventory besides them. What the hero's numbers are comes from
// his stats, which sum his base and the worn pieces again at every change.
//
// Buying, selling, wearing and taking off are each saved as one event: the gold, the ownership and the
// worn slot commit together or not at all.
class EquipmentPiece : public ShopOffer {
 public:
  static constexpr int kSlots = 7;
  static constexpr int kPieces = 15;  // per slot

  ObjRef Item;                  // on the hero; for a weapon the weapon object itself
  ObjRef Item_2, Item_3, Item_4;  // further objects that show it, each optional
  Ref<Button> buy_Item;
  Ref<Button> sell_Item;
  Ref<Button> enquip_Item;
  Ref<Button> UnEnquip_Item;
  Picture DefaultSquare;       // the frame of a piece in use: owned in the shop, worn in the equipment panel
  Picture DefaultSquareNoUse;  // the frame of a piece not in use
  Picture equipmentIcon;       // the equipment panel's empty slot
  Picture ItemIcon;            // this piece in the equipment panel while worn
  Ref<Image> ShopSquare;       // this entry's frame in the shop
  Ref<Image> EquipmentSquare;  // the slot's frame in the equipment panel (shared by the slot's pieces)
  Ref<Image> EquipmentItem;    // the slot's icon in the equipment panel (shared)
  bool Item_Buying = false;    // owned
  int price_Item = 0;
  float armor = 0;
  float health = 0;
  float Magic_Resist = 0;
  int ItemNumber = 0;          // 1..15 within its slot
  std::vector<ObjRef> OtherItems;  // the slot's other fourteen pieces

  void start() override;
  void update() override;

  void Item_Buy();
  void Item_Sell();
  void Item_Enquip();
  void Item_Unenquip();
  void Item_BuyLoad();
  void Item_SellLoad();

  bool worn() const { return Item && Item->activeSelf(); }
  // The slot (the hero's ItemType value, 0..6) and the hero.
  virtual int slot() const = 0;
  virtual bool wizard() const = 0;
  // What the piece adds to the hero's numbers while worn.
  virtual GearNumbers bonus() const = 0;
  // The store keys: whether the piece is owned, and the number of the piece worn in its slot.
  virtual std::string ownershipKey() const = 0;
  std::string wornKey() const;
  // The slots whose piece is a weapon the controller holds (sword and shield; rod and staff). Their piece 1
  // is the hero's starter, owned and worn in the scene with its bonuses in his base numbers.
  bool weaponSlot() const { return slot() == 1 || slot() == 2; }
  bool starterPiece() const { return weaponSlot() && ItemNumber == 1; }
  // The refund of a sale: half the price, rounded down.
  int refund() const { return price_Item / 2; }

  HeroStats* stats() const;
  // The piece of `o`, either hero's, or null.
  static EquipmentPiece* on(const GameObject* o);

 protected:
  EquipmentPiece() = default;
  EquipmentPiece(const EquipmentPiece&) = default;

  // The controller's weapon reference for this slot takes `item` (null: this piece is put down, so the
  // reference is cleared if it still holds this piece).
  virtual void handOver(GameObject* item) = 0;
  // Whether this piece's ownership is the starter's, loaded by its own rule at start.
  virtual bool starterOwnership() const { return starterPiece(); }

  // The record of hero piece type T in its declared order: `heroName` (warrior / wizard) and the fields
  // both heroes share up to the armour bonus, then what `middle` adds (the hero's own bonuses), then the
  // number, T's `type` and the slot's other pieces.
  template <class T, class Middle>
  static void reflectPiece(TypeBuilder<T>& b, const char* heroName, Middle middle);

 private:
  void showOwned();
  void showNotOwned();
  void showEmptySlot();
  void showWornSlot();
  void showButtons();
  void putOn();
  void removeLooksAndBonuses();
  void clearWornKey(PrefsStore& store);
  void emptySlotRefresh(PrefsStore& store);
  void setLooks(bool on);
};

template <class T, class Middle>
void EquipmentPiece::reflectPiece(TypeBuilder<T>& b, const char* heroName, Middle middle) {
  auto shared = [&b](const char* name, auto EquipmentPiece::*m) {
    using M = std::remove_reference_t<decltype(std::declval<T&>().*m)>;
    b.template fieldAt<M>(name, [m](T& t) -> M& { return t.*m; });
  };
  b.template fieldAt<ObjRef>(heroName, [](T& t) -> ObjRef& { return t.hero; });
  b.template fieldAt<Ref<Text>>("currentGold", [](T& t) -> Ref<Text>& { return t.currentGold; });
  shared("Item", &EquipmentPiece::Item);
  shared("Item_2", &EquipmentPiece::Item_2);
  shared("Item_3", &EquipmentPiece::Item_3);
  shared("Item_4", &EquipmentPiece::Item_4);
  shared("buy_Item", &EquipmentPiece::buy_Item);
  shared("sell_Item", &EquipmentPiece::sell_Item);
  shared("enquip_Item", &EquipmentPiece::enquip_Item);
  shared("UnEnquip_Item", &EquipmentPiece::UnEnquip_Item);
  b.custom(ui::pictureField<T>("DefaultSquare", &EquipmentPiece::DefaultSquare));
  b.custom(ui::pictureField<T>("DefaultSquareNoUse", &EquipmentPiece::DefaultSquareNoUse));
  b.custom(ui::pictureField<T>("equipmentIcon", &EquipmentPiece::equipmentIcon));
  b.custom(ui::pictureField<T>("ItemIcon", &EquipmentPiece::ItemIcon));
  shared("ShopSquare", &EquipmentPiece::ShopSquare);
  shared("EquipmentSquare", &EquipmentPiece::EquipmentSquare);
  shared("EquipmentItem", &EquipmentPiece::EquipmentItem);
  shared("Item_Buying", &EquipmentPiece::Item_Buying);
  shared("price_Item", &EquipmentPiece::price_Item);
  b.limit("price_Item", {0, 1e6f});
  shared("armor", &EquipmentPiece::armor);
  middle();
  shared("ItemNumber", &EquipmentPiece::ItemNumber);
  b.limit("ItemNumber", {1, static_cast<float>(kPieces)});
  b.field("type", &T::type, ValueRange{0, kSlots - 1});
  shared("OtherItems", &EquipmentPiece::OtherItems);
  b.op("Item_Buy", &T::Item_Buy)
      .op("Item_Sell", &T::Item_Sell)
      .op("Item_Enquip", &T::Item_Enquip)
      .op("Item_Unenquip", &T::Item_Unenquip)
      .op("Item_BuyLoad", &T::Item_BuyLoad)
      .op("Item_SellLoad", &T::Item_SellLoad);
}

}  // namespace tt
