/*
 * Words a shop's gold and shortage lines in Russian or English, and keeps the buy button and the
 * gold line in step with the hero's purse, touching the label only when the gold or language
 * differs.
 */
#include "progress/shop_offer.hpp"

#include "platform/app/app_services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/labels.hpp"

namespace tt {

std::string ShopOffer::goldLine(int gold, bool russian) {
  return std::string(russian ? "(У вас $" : "(Current gold $") + std::to_string(gold) + ")";
}

std::string ShopOffer::missingLine(int missing, bool russian) {
  return std::string(russian ? "Не хватает $" : "Need $") + std::to_string(missing) + (russian ? "" : " more");
}

void ShopOffer::refreshBuyButton(const Ref<Button>& button, int gold, int price, bool open) {
  if (!button) return;
  if (gold < price) button->interactable = false;
  // An affordable but closed offer matches neither test: with gold 50, price 40 and `open` false,
  // the button keeps its earlier state.
  if (gold >= price && open) button->interactable = true;
}

void ShopOffer::showGold() {
  if (!currentGold) return;
  const int language = isRussian(engine().app()) ? 1 : 0;
  const int g = gold();
  if (language == shownLanguage_ && g == shownGold_) return;
  shownLanguage_ = language;
  shownGold_ = g;
  setLabel(currentGold, goldLine(g, language == 1));
}

}  // namespace tt
