#pragma once
#include "platform/core/game_object.hpp"

namespace tt {

// The player's language, saved: the system's (the rule the game starts with), Russian or English. Read
// as the scene loads, before any label starts; a new choice applies at once to every label of the scene
// and to the advert's own words.
class LanguageChoice : public ComponentOf<LanguageChoice> {
  TT_COMPONENT(LanguageChoice)
  static constexpr int kSystem = 0, kRussian = 1, kEnglish = 2;

  int choice = kSystem;

  void awake() override;
  void chooseSystem() { choose(kSystem); }
  void chooseRussian() { choose(kRussian); }
  void chooseEnglish() { choose(kEnglish); }
  // Saves and applies a choice; anything but the three does nothing.
  void choose(int which);

 private:
  void tellTheApp();
  void relabel();
};

}  // namespace tt
