#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/app/app_services.hpp"

namespace tt {

class Engine;

// Application services as the game sees them; the backend fills in how (window or headless).
class GameApp : public AppServices {
 public:
  Engine* engine = nullptr;
  std::string languageOverride;  // "" = ask the system
  std::function<std::string()> systemLanguageFn;
  std::function<bool(const std::string&)> openUrlFn;
  std::function<void(int)> qualityFn;

  void loadScene(int number) override;
  void setQuality(int level) override;
  int quality() const override { return quality_; }
  void quit() override { quit_ = true; }
  bool quitRequested() const { return quit_; }
  bool openUrl(const std::string& url) override;
  std::string systemLanguage() const override;
  // One run's override (--lang) first, then the player's choice, then the system's language.
  std::string gameLanguage() const override;
  void setLanguageChoice(const std::string& code) override { choice_ = code; }
  const std::string& lastUrl() const { return lastUrl_; }

 private:
  int quality_ = 1;
  std::string choice_;
  bool quit_ = false;
  std::string lastUrl_;
};

// Only an absolute https address with a host may be opened.
bool isSafeWebAddress(const std::string& url);

}  // namespace tt
