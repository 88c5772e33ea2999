// `tentrials_bench --window-fight N`: the fight of level N in a window, as a player sees and hears it (the
// real sound device and bank, the renderer a player gets), entered through the menus with the bot at the
// controls, drawn until the frame probe ends it. The memory benchmark sets it against a bare window.
#include <cstdio>
#include <memory>
#include <string>

#include "content/autoplay.hpp"
#include "content/game_content.hpp"
#include "level_fight.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/core/app_events.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/store/memory_prefs.hpp"
#include "progress/fight_boss.hpp"
#include "progress/fight_hero.hpp"
#include "shell/game_app.hpp"

namespace tt::bench {

int windowFight(int level) {
  auto sounds = std::make_shared<SoundBank>(SoundBank::Making::Later);
  sounds->makeInBackground();
  GameContent content(sounds);
  std::string error;
  auto host = sdl::SdlHost::createWindow(error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 4;
  }
  std::string message;
  std::unique_ptr<AudioDevice> audio = sdl::SdlAudioDevice::open(message);
  if (!audio->isReal()) sounds->stopMaking();
  MemoryPrefs store(levelsWon(level));
  LocalAdService ads;
  GameApp app;
  app.languageOverride = "en";
  Engine engine(store, *audio, ads, app, 7);
  app.engine = &engine;
  content.registerScenes(engine);
  engine.loadScene(1);
  const std::string lv = std::to_string(level);
  const std::string path[] = {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels",
                              "Canvas/LevelSelect/Level_" + lv, "Canvas/Level_" + lv + "_Type/Play"};
  AppEvents events;
  for (int frame = 0;; ++frame) {
    engine.input().beginFrame();
    if (!host->pollEvents(engine.input(), events)) return 0;
    // A press every few frames through the menus, then the bot once the fight has begun.
    const int step = frame / 4;
    if (frame % 4 == 3 && step < 5) {
      GameObject* o = engine.scene().find(path[step]);
      Button* b = o ? o->getComponent<Button>() : nullptr;
      std::string why;
      if (!b || !engine.scene().ui().clickButton(*b, why)) {
        std::fprintf(stderr, "cannot press %s %s\n", path[step].c_str(), why.c_str());
        return 1;
      }
    }
    if (frame == 20 + 90) {
      const ObjRef hub(engine.scene().mainCamera());
      if (!currentFightHero(hub) || !currentBossTarget(hub) || autoplayCommand(engine, "on") != "ok") {
        std::fprintf(stderr, "the level %d fight did not start with the bot at the controls\n", level);
        return 1;
      }
    }
    engine.frame(1.0f / 60.0f);
    engine.render(host->canvas());
    host->present();
  }
}

}  // namespace tt::bench
