#include "content/data_check.hpp"

#include "content/game_content.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/memory_prefs.hpp"
#include "shell/game_app.hpp"

namespace tt {

std::string checkDataFiles(GameContent& content) {
  try {
    MemoryPrefs prefs;
    NullAudioDevice audio{NullAudioDevice::Remember::Nothing};
    LocalAdService ads;
    GameApp app;
    app.languageOverride = "en";
    Engine scratch(prefs, audio, ads, app, 1);
    content.registerScenes(scratch);
    scratch.loadScene(1);
    // Start-up steps read their tables (the stored difficulty preset) in the first frame.
    scratch.frame(0.02f);
  } catch (const DataError& e) {
    return e.what();
  }
  return {};
}

}  // namespace tt
