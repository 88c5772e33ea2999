/*
 * Keeps the quality, language choice and last accepted address, and hands the outside work to the
 * engine or to callbacks. An unset callback is skipped: the stored values still change, and only
 * the outward effect is missing.
 */
#include "shell/game_app.hpp"

#include <cctype>

#include "platform/core/engine.hpp"

namespace tt {

void GameApp::loadScene(int number) {
  if (engine) engine->loadScene(number);
}

void GameApp::setQuality(int level) {
  // Two levels exist: -3 and 0 become 0, while 1 and 7 become 1.
  quality_ = level <= 0 ? 0 : 1;
  if (qualityFn) qualityFn(quality_);
}

bool isSafeWebAddress(const std::string& url) {
  const std::string scheme = "https://";
  // The length test also guarantees that the character read after the scheme exists.
  if (url.rfind(scheme, 0) != 0 || url.size() <= scheme.size()) return false;
  for (char ch : url)
    if (std::iscntrl(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '"' || ch == '\'' || ch == '\\')
      return false;
  char first = url[scheme.size()];
  return std::isalnum(static_cast<unsigned char>(first)) != 0;
}

bool GameApp::openUrl(const std::string& url) {
  if (!isSafeWebAddress(url)) return false;
  // Recorded before the callback runs, so it holds the accepted address even when opening fails.
  lastUrl_ = url;
  return openUrlFn ? openUrlFn(url) : false;
}

std::string GameApp::gameLanguage() const {
  if (!languageOverride.empty()) return languageOverride;
  if (!choice_.empty()) return choice_;
  return systemLanguageFn ? systemLanguageFn() : std::string();
}

std::string GameApp::systemLanguage() const {
  if (!languageOverride.empty()) return languageOverride;
  return systemLanguageFn ? systemLanguageFn() : std::string();
}

}  // namespace tt
