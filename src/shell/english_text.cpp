/*
 * Puts labels into the game's language and runs the start screen, where a quality button sets the
 * level and then loads scene 1. The advert set-up reads its identifier from the settings file and
 * starts the service only if that identifier consists of digits; ReclamRewards uses the same
 * function on the hub.
 */
#include "shell/english_text.hpp"

#include <cctype>

#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/text.hpp"

namespace tt {

void EnglishText::reflect(TypeBuilder<EnglishText>& b) {
  b.field("russian", &EnglishText::russian).field("english", &EnglishText::english);
}
TT_REGISTER(EnglishText)

void EnglishText::apply() {
  auto* t = gameObject().getComponent<Text>();
  if (!t) return;
  if (isRussian(engine().app())) {
    // A label built without its Russian text keeps what it shows.
    if (!russian.empty()) t->text = russian;
  } else {
    t->text = english;
  }
}

void loadingGame::reflect(TypeBuilder<loadingGame>& b) {
  b.field("isNotReady", &loadingGame::isNotReady).field("isNotSupported", &loadingGame::isNotSupported);
  b.op("DefaultQuality", &loadingGame::DefaultQuality)
      .op("LowQuality", &loadingGame::LowQuality)
      .op("advert", &loadingGame::advert);
}
TT_REGISTER(loadingGame)

AdSettings adSettings() {
  AdSettings s;
  try {
    Config c = Config::loadData("settings.cfg");
    s.gameId = c.str("ads.gameId");
    s.testMode = c.flag("ads.testMode");
  } catch (const DataError&) {
    // main() validates the settings file at start-up; here a missing value simply means no adverts.
  }
  return s;
}

void initializeAds(Engine& engine) {
  auto& ads = engine.ads();
  if (!ads.isSupported()) return;
  AdSettings s = adSettings();
  // An empty identifier starts as false and the loop cannot raise it again. With "12a4" the letter
  // turns the flag false and the && keeps it false at the 4, so neither reaches initialize().
  bool digits = !s.gameId.empty();
  for (char ch : s.gameId) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
  if (!digits) return;
  ads.initialize(s.gameId, s.testMode);
}

void loadingGame::start() { initializeAds(engine()); }

void loadingGame::DefaultQuality() {
  engine().app().setQuality(1);
  engine().app().loadScene(1);
}

void loadingGame::LowQuality() {
  engine().app().setQuality(0);
  engine().app().loadScene(1);
}

void loadingGame::advert() {
  auto& ads = engine().ads();
  // The two panels are decided separately: the first depends on readiness, the second on support,
  // so both can open on one press.
  if (ads.isReady())
    ads.show();
  else if (isNotReady)
    isNotReady->setActive(true);
  if (!ads.isSupported() && isNotSupported) isNotSupported->setActive(true);
}

}  // namespace tt
