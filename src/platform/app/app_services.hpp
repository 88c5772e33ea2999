#pragma once
#include <string>

namespace tt {

// What the game asks of the application around it. The backends provide it.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void loadScene(int number) = 0;   // takes effect at the end of the frame
  virtual void setQuality(int level) = 0;   // 0 low, 1 default
  virtual int quality() const = 0;
  virtual void quit() = 0;
  virtual bool openUrl(const std::string& url) = 0;  // absolute https:// only; never through a shell
  virtual std::string systemLanguage() const = 0;    // two-letter code, "" when unknown
  // The language the game speaks: the player's choice when he made one, else the system's.
  virtual std::string gameLanguage() const { return systemLanguage(); }
  // The player's choice: "ru", "en", or "" to follow the system.
  virtual void setLanguageChoice(const std::string& /*code*/) {}
};

// Texts are Russian when the game speaks Russian, English otherwise.
inline bool isRussian(const AppServices& app) { return app.gameLanguage() == "ru"; }

}  // namespace tt
