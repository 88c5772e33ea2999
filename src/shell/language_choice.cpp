/*
 * Carries the player's language from the store to the app, the adverts and the labels. The order
 * in choose() matters: each label asks the app for the language when it is applied, so the app
 * must be told before relabel() runs, or the labels would be rewritten in the previous language.
 */
#include "shell/language_choice.hpp"

#include "platform/core/engine.hpp"
#include "progress/save_keys.hpp"
#include "shell/english_text.hpp"

namespace tt {

void LanguageChoice::reflect(TypeBuilder<LanguageChoice>& b) {
  b.field("choice", &LanguageChoice::choice);
  b.op("chooseSystem", &LanguageChoice::chooseSystem)
      .op("chooseRussian", &LanguageChoice::chooseRussian)
      .op("chooseEnglish", &LanguageChoice::chooseEnglish);
}
TT_REGISTER(LanguageChoice)

void LanguageChoice::awake() {
  PrefsStore& store = engine().store();
  int stored = store.hasKey(keys::kLanguage) ? store.getInt(keys::kLanguage) : kSystem;
  // A stored number that is none of the three follows the system.
  choice = stored == kRussian || stored == kEnglish ? stored : kSystem;
  tellTheApp();
}

void LanguageChoice::choose(int which) {
  if (which != kSystem && which != kRussian && which != kEnglish) return;
  choice = which;
  PrefsStore& store = engine().store();
  store.setInt(keys::kLanguage, choice);
  store.commit();
  tellTheApp();
  relabel();
}

void LanguageChoice::tellTheApp() {
  engine().app().setLanguageChoice(choice == kRussian ? "ru" : choice == kEnglish ? "en" : "");
  // Asks the app instead of testing the choice, because the system choice is sent as an empty code
  // and a run's override can outrank it.
  engine().ads().setRussian(isRussian(engine().app()));
}

void LanguageChoice::relabel() {
  for (auto& o : scene().objects()) {
    if (o->destroyed()) continue;
    if (auto* e = o->getComponent<EnglishText>()) e->apply();
  }
}

}  // namespace tt
