#include "equipment/equipment_piece.hpp"

#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "progress/save_keys.hpp"

namespace tt {

namespace {

void interactable(const Ref<Button>& b, bool on) {
  if (b) b->interactable = on;
}

void show(const Ref<Image>& image, const Picture& picture) {
  if (image) image->show(picture);
}

}  // namespace

std::string EquipmentPiece::wornKey() const { return keys::equipmentWorn(wizard(), slot()); }

HeroStats* EquipmentPiece::stats() const { return hero ? hero->getComponent<HeroStats>() : nullptr; }

EquipmentPiece* EquipmentPiece::on(const GameObject* o) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (auto* piece = dynamic_cast<EquipmentPiece*>(c.get())) return piece;
  return nullptr;
}

// ---- the looks of the entry and of the equipment panel ----

void EquipmentPiece::showButtons() {
  // Owned and worn: sell and take off; owned: sell and wear; not owned: buy (when the gold is there).
  interactable(sell_Item, Item_Buying);
  interactable(enquip_Item, Item_Buying && !worn());
  interactable(UnEnquip_Item, Item_Buying && worn());
}

void EquipmentPiece::showOwned() {
  Item_Buying = true;
  interactable(buy_Item, false);
  showButtons();
  show(ShopSquare, DefaultSquare);
}

void EquipmentPiece::showNotOwned() {
  Item_Buying = false;
  interactable(buy_Item, true);
  interactable(sell_Item, false);
  interactable(enquip_Item, false);
  interactable(UnEnquip_Item, false);
  show(ShopSquare, DefaultSquareNoUse);
}

void EquipmentPiece::showEmptySlot() {
  show(EquipmentSquare, DefaultSquareNoUse);
  show(EquipmentItem, equipmentIcon);
}

void EquipmentPiece::showWornSlot() {
  show(EquipmentSquare, DefaultSquare);
  show(EquipmentItem, ItemIcon);
}

void EquipmentPiece::setLooks(bool on) {
  for (const ObjRef* o : {&Item, &Item_2, &Item_3, &Item_4})
    if (*o) (*o)->setActive(on);
}

// ---- wearing ----

void EquipmentPiece::putOn() {
  setLooks(true);
  if (HeroStats* s = stats()) s->wear(slot(), ItemNumber, bonus());
  if (weaponSlot()) handOver(Item.get());
}

void EquipmentPiece::removeLooksAndBonuses() {
  setLooks(false);
  if (HeroStats* s = stats()) s->takeOff(slot(), ItemNumber);
  if (weaponSlot()) handOver(nullptr);
}

void EquipmentPiece::clearWornKey(PrefsStore& store) { store.setInt(wornKey(), 0); }

void EquipmentPiece::emptySlotRefresh(PrefsStore& store) {
  if (store.getInt(wornKey()) == 0) showEmptySlot();
}

// ---- the operations ----

void EquipmentPiece::Item_Buy() {
  trade(-price_Item, [&](PrefsStore& store) {
    showOwned();
    if (ItemNumber >= 1 && ItemNumber <= kPieces) store.setInt(ownershipKey(), 1);
  });
}

void EquipmentPiece::Item_Sell() {
  trade(refund(), [&](PrefsStore& store) {
    const bool wasWorn = worn();
    showNotOwned();
    store.setInt(ownershipKey(), 0);
    if (wasWorn) {
      // A worn piece is taken off in the same press.
      showEmptySlot();
      removeLooksAndBonuses();
      clearWornKey(store);
    }
    emptySlotRefresh(store);
  });
}

void EquipmentPiece::Item_Enquip() {
  PrefsStore& store = engine().store();
  PrefsStore::Group event(store);
  // The slot's worn piece comes off first, so its bonuses go before this one's arrive.
  for (const ObjRef& other : OtherItems)
    if (EquipmentPiece* piece = on(other.get()); piece && piece != this && piece->worn()) piece->Item_Unenquip();
  interactable(enquip_Item, false);
  interactable(UnEnquip_Item, true);
  showWornSlot();
  putOn();
  store.setInt(wornKey(), ItemNumber);
  store.commit();
}

void EquipmentPiece::Item_Unenquip() {
  PrefsStore& store = engine().store();
  PrefsStore::Group event(store);
  interactable(enquip_Item, true);
  interactable(UnEnquip_Item, false);
  showEmptySlot();
  removeLooksAndBonuses();
  clearWornKey(store);
  store.commit();
}

void EquipmentPiece::Item_BuyLoad() { showOwned(); }

void EquipmentPiece::Item_SellLoad() {
  PrefsStore& store = engine().store();
  PrefsStore::Group event(store);
  showNotOwned();
  if (worn()) {
    showEmptySlot();
    removeLooksAndBonuses();
    // A worn key naming another piece stays: that piece puts itself on in its own start-up.
    if (store.getInt(wornKey()) == ItemNumber) clearWornKey(store);
    store.commit();
  }
  emptySlotRefresh(store);
  store.commit();
}

void EquipmentPiece::start() {
  PrefsStore& store = engine().store();
  PrefsStore::Group event(store);
  const std::string owned = ownershipKey();
  // Ownership: an ordinary piece is owned when its key says so; the starters keep the scene's state
  // (owned and worn) unless their key says otherwise.
  if (!starterOwnership() && store.getInt(owned) == 1) Item_BuyLoad();
  if (starterOwnership() && store.hasKey(owned)) {
    const int v = store.getInt(owned);
    if (v == 1) Item_BuyLoad();
    if (v == 0) Item_SellLoad();
  }
  // Wearing: the worn key's piece puts itself on (the starters are on already when they are worn).
  if (store.getInt(wornKey()) == ItemNumber && !starterPiece()) Item_Enquip();
  store.commit();
}

void EquipmentPiece::update() {
  showGold();
  refreshBuyButton(buy_Item, gold(), price_Item, !Item_Buying);
}

}  // namespace tt
