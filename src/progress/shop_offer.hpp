#pragma once
// What every shop of the game shares: the skill entries and both heroes' equipment pieces are offers, each
// with a price in one hero's gold. The buy button is usable exactly while the hero can pay and the offer is
// open, the shop's gold line shows his purse, and every purchase or sale is saved as one event.
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/prefs_store.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

class Button;
class Text;

class ShopOffer : public Component {
 public:
  ObjRef hero;            // whose stats carry the purse that pays
  Ref<Text> currentGold;  // the shop's gold line (offers of one screen may share it)

  HeroPurse* purse() const { return hero ? hero->getComponent<HeroPurse>() : nullptr; }
  int gold() const {
    const HeroPurse* p = purse();
    return p ? p->gold() : 0;
  }
  // How much gold the hero still lacks for `price` (0 when he can pay).
  int missingFor(int price) const { return price > gold() ? price - gold() : 0; }

  // The shop's words for the gold line, the price and what is missing, in the game's language.
  static std::string goldLine(int gold, bool russian);
  static std::string missingLine(int missing, bool russian);

 protected:
  ShopOffer() = default;
  ShopOffer(const ShopOffer&) = default;

  // The buy button's state for a price, refreshed each frame: not interactable while the hero is short of
  // it; interactable while he can pay and the offer is `open`; otherwise as it was.
  static void refreshBuyButton(const Ref<Button>& button, int gold, int price, bool open);
  // The gold line, written only when the gold or the language changed.
  void showGold();
  // Gold changing hands (a price paid is negative, a refund positive) and the offer's own records (`record`
  // writes its keys), saved together: the store commits once, after both, so a kill keeps all or none.
  template <class Record>
  void trade(int goldChange, Record record) {
    PrefsStore& store = engine().store();
    PrefsStore::Group event(store);
    if (HeroPurse* p = purse()) p->creditGold(goldChange);
    record(store);
    store.commit();
  }

 private:
  int shownGold_ = 0;
  int shownLanguage_ = -1;  // 0 English, 1 Russian; -1 nothing shown yet
};

}  // namespace tt
