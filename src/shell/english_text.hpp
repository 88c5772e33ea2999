#pragma once
#include <string>

#include "platform/core/game_object.hpp"

namespace tt {

// Sits on a text label that carries its Russian text; switches it to English unless the game speaks Russian.
class EnglishText : public ComponentOf<EnglishText> {
  TT_COMPONENT(EnglishText)
  std::string russian;
  std::string english;
  void start() override { apply(); }
  // Writes the label's text in the game's language (again after the player changed it).
  void apply();
};

// The start screen: the quality choice loads the game scene; it may also show an advert.
class loadingGame : public ComponentOf<loadingGame> {
  TT_COMPONENT(loadingGame)
  ObjRef isNotReady;
  ObjRef isNotSupported;
  void start() override;
  void DefaultQuality();
  void LowQuality();
  void advert();
};

// The advertising identifier and test flag are build settings (data/settings.cfg), never literals.
struct AdSettings {
  std::string gameId;
  bool testMode = false;
};
AdSettings adSettings();
void initializeAds(class Engine& engine);

}  // namespace tt
