// Command line: a window, or the headless backend for scripts, tests and benchmarks.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bots/campaign.hpp"
#include "content/autoplay.hpp"
#include "content/data_check.hpp"
#include "content/game_content.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/console/console.hpp"
#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/canvas.hpp"
#include "platform/sdl/commit_kill.hpp"
#include "platform/sdl/run_folder.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_files.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/store/memory_prefs.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "progress/save_keys.hpp"
#include "shell/game_app.hpp"

namespace {

// Printed to stdout by --help and to stderr after each bad argument. The defaults and ranges named
// here repeat by hand those in Options and parseArgs, so a change there needs one here.
const char* kUsage =
    "Usage: tentrials [options]\n"
    "  (no options)          play in a window\n"
    "  --headless            run without a window or sound (needs --script, standard input or --autoplay)\n"
    "  --script FILE         run console commands from FILE (headless)\n"
    "  --strict              stop at the first console error with exit code 1\n"
    "  --autoplay            let the bot play one fight from the menu to the result panel (headless)\n"
    "  --hero warrior|wizard --level N --mode M --difficulty easy|normal|hard   the autoplay fight\n"
    "  --reaction SECONDS    the autoplay bot answers the boss's moves this late, as a player would (0 to 2)\n"
    "  --gear N              the autoplay hero first buys and wears piece N (1 to 15) of every slot in his shop\n"
    "  --campaign            the bot plays a whole game from a fresh store, shopping between fights (headless;\n"
    "                        with --hero, --difficulty, --reaction, default 0.3 s, and --seed)\n"
    "  --campaigns K         K campaigns, over the seeds from --seed on, and a table over them\n"
    "  --levels N            the campaign is levels 1 to N (default 10)\n"
    "  --buys all|gear|skills|nothing   what the campaign's shopping may buy (default all)\n"
    "  --seed N              seed of the random numbers (default 1)\n"
    "  --dt SECONDS          headless frame time, above 0 and at most 0.1 (default 0.015625 = 1/64 s)\n"
    "  --lang ru|en          override the system language\n"
    "  --save-dir DIR        folder of the saved progress (headless default: a fresh temporary folder)\n"
    "  --data DIR            folder of the game's assets: its data files, and the font under fonts/\n"
    "                        (default: assets/ beside the executable)\n"
    "  --scene N             start in scene N (0 start screen, 1 game; default 0)\n"
  "  --screen WxH          the window's size, or the headless screen's (default 1280x720)\n"
    "  --help                this text\n";

// The defaults are the plain windowed game. An empty string means the option was not given, and so
// does gear 0, since --gear takes only 1 to 15.
struct Options {
  bool headless = false, strict = false, autoplay = false, help = false, campaign = false;
  std::string script, lang, saveDir, dataDir, hero = "warrior", difficulty, buys = "all";
  unsigned long long seed = 1;
  float dt = 1.0f / 64.0f;
  float reaction = 0;
  // 0 is a legal reaction time, so the number alone cannot tell "--reaction 0" from no option.
  // runCampaigns needs the difference to keep its own default.
  bool reactionGiven = false;
  int scene = 0, level = 1, mode = 1, gear = 0, campaigns = 1, levels = 10;
  int screenW = 1280, screenH = 720;
};

// Ends the process with code 2. As it never returns, the parsers below use what they checked
// without an else branch.
[[noreturn]] void badArgument(const std::string& what) {
  std::fprintf(stderr, "tentrials: %s\n%s", what.c_str(), kUsage);
  std::exit(2);
}

// Each value is checked where it is read, while clashes between options wait until the loop is
// over, so the order of the arguments does not matter. An option given twice keeps its last value.
Options parseArgs(int argc, char** argv) {
  Options o;
  // Advances the caller's index, so the main loop steps over the value. The next argument is taken
  // whatever it looks like: in "--hero --strict" the hero is "--strict", which the check on the
  // hero then refuses.
  auto value = [&](int& i, const std::string& name) -> std::string {
    if (i + 1 >= argc) badArgument(name + " needs a value");
    return argv[++i];
  };
  // An empty path is refused because an empty string in Options reads as "not given": --save-dir
  // "" would otherwise quietly fall back to the default folder.
  auto path = [&](int& i, const std::string& name) -> std::string {
    std::string v = value(i, name);
    if (v.empty()) badArgument(name + " needs a path, got an empty one");
    return v;
  };
  auto number = [&](int& i, const std::string& name, long lo, long hi) -> long {
    std::string v = value(i, name);
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // After "12x" the end pointer rests on the x, so the value is refused. An empty value needs
    // its own test, because there the end pointer already rests on the terminator.
    if (v.empty() || *end || n < lo || n > hi)
      badArgument(name + " expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                  ", got '" + v + "'");
    return n;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") o.headless = true;
    else if (a == "--strict") o.strict = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--campaign") o.campaign = true;
    else if (a == "--campaigns") {
      // The count implies --campaign, so "--campaigns 5" is enough by itself.
      o.campaign = true;
      o.campaigns = static_cast<int>(number(i, a, 1, 10000));
    } else if (a == "--levels") o.levels = static_cast<int>(number(i, a, 1, 10));
    else if (a == "--buys") {
      o.buys = value(i, a);
      if (o.buys != "all" && o.buys != "gear" && o.buys != "skills" && o.buys != "nothing")
        badArgument("--buys expects all, gear, skills or nothing, got '" + o.buys + "'");
    }
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--script") {
      o.script = path(i, a);
      // With an error code the check does not throw, and a path that does not exist passes here.
      // main reports it when it tries to open the script.
      std::error_code ec;
      if (std::filesystem::is_directory(o.script, ec)) badArgument("--script expects a file, '" + o.script + "' is a folder");
    }
    else if (a == "--lang") {
      o.lang = value(i, a);
      if (o.lang != "ru" && o.lang != "en") badArgument("--lang expects ru or en, got '" + o.lang + "'");
    } else if (a == "--save-dir") o.saveDir = path(i, a);
    else if (a == "--data") o.dataDir = path(i, a);
    else if (a == "--hero") {
      o.hero = value(i, a);
      if (o.hero != "warrior" && o.hero != "wizard") badArgument("--hero expects warrior or wizard, got '" + o.hero + "'");
    } else if (a == "--difficulty") {
      o.difficulty = value(i, a);
      if (o.difficulty != "easy" && o.difficulty != "normal" && o.difficulty != "hard")
        badArgument("--difficulty expects easy, normal or hard, got '" + o.difficulty + "'");
    } else if (a == "--seed") o.seed = static_cast<unsigned long long>(number(i, a, 0, 2147483647L));
    else if (a == "--level") o.level = static_cast<int>(number(i, a, 1, 10));
    else if (a == "--mode") o.mode = static_cast<int>(number(i, a, 1, 3));
    else if (a == "--gear") o.gear = static_cast<int>(number(i, a, 1, 15));
    else if (a == "--scene") o.scene = static_cast<int>(number(i, a, 0, 1));
    else if (a == "--screen") {
      std::string v = value(i, a);
      char* mid = nullptr;
      char* end = nullptr;
      long w = std::strtol(v.c_str(), &mid, 10);
      // For "1024x768" the first strtol stops at the x and the second reads 768. The digit test
      // refuses "1024x+768" and "1024x 768", which strtol would accept; end then stays null, and
      // the check below turns that into an error.
      long h = *mid == 'x' && std::isdigit(static_cast<unsigned char>(mid[1])) ? std::strtol(mid + 1, &end, 10) : 0;
      // From a small phone's screen to the largest a render target is sure to be.
      if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])) || !end || *end || w < 320 || h < 240 ||
          w > 7680 || h > 4320)
        badArgument("--screen expects a width and a height from 320x240 to 7680x4320, e.g. 1024x768, got '" + v + "'");
      o.screenW = static_cast<int>(w);
      o.screenH = static_cast<int>(h);
    }
    else if (a == "--dt") {
      std::string v = value(i, a);
      char* end = nullptr;
      float d = std::strtof(v.c_str(), &end);
      // The engine cuts a longer frame down to its longest, so a larger --dt would pass less game time
      // than every 'wait' asks for.
      static_assert(tt::Time::kMaxFrame == 0.1f, "the messages name the longest frame");
      // The range is written as a negated "inside" test so that "nan", which strtof reads, fails
      // too: every comparison with it is false.
      if (v.empty() || *end || !(d > 0.0f && d <= tt::Time::kMaxFrame))
        badArgument("--dt expects seconds above 0 and at most 0.1, got '" + v + "'");
      o.dt = d;
    } else if (a == "--reaction") {
      std::string v = value(i, a);
      char* end = nullptr;
      float r = std::strtof(v.c_str(), &end);
      // Negated for the same reason as in --dt, but here 0 is allowed and means no delay.
      if (v.empty() || *end || !(r >= 0.0f && r <= 2.0f)) badArgument("--reaction expects seconds from 0 to 2, got '" + v + "'");
      o.reaction = r;
      o.reactionGiven = true;
    } else badArgument("unknown argument '" + a + "'");
  }
  if (o.autoplay && !o.script.empty()) badArgument("--autoplay and --script cannot be used together");
  if (o.campaign && (o.autoplay || !o.script.empty()))
    badArgument("--campaign cannot be used together with --autoplay or --script");
  if (o.campaign && o.gear) badArgument("--gear belongs to --autoplay: a campaign buys its own gear");
  // A single campaign may keep its progress in a given folder. Several would share it, and the
  // second would no longer start fresh.
  if (o.campaign && !o.saveDir.empty() && o.campaigns > 1)
    badArgument("--campaigns plays each campaign from a fresh store of its own: give no --save-dir");
  // These three need no window, so they switch to headless by themselves. Commands from standard
  // input still need --headless, since without options the game opens a window.
  if (!o.headless && (!o.script.empty() || o.autoplay || o.campaign)) o.headless = true;
  return o;
}

// Campaigns, each from a fresh store in a folder of its own (the given one for a single campaign) and a
// fresh game seeded by its number: one line a fight and a summary each, then a table over them all.
int runCampaigns(const Options& opt, tt::GameContent& content) {
  using namespace tt;
  CampaignOptions co;
  co.wizard = opt.hero == "wizard";
  co.difficulty = opt.difficulty.empty() ? "normal" : opt.difficulty;
  // Without --reaction the default inside CampaignOptions stands, not the 0 from Options, which is
  // meant for --autoplay.
  if (opt.reactionGiven) co.reaction = opt.reaction;
  co.levels = opt.levels;
  // "all" sets both flags, "gear" and "skills" one each, and "nothing" leaves both false.
  co.buyGear = opt.buys == "all" || opt.buys == "gear";
  co.buySkills = opt.buys == "all" || opt.buys == "skills";
  std::vector<CampaignResult> runs;
  for (int k = 0; k < opt.campaigns; ++k) {
    // Consecutive seeds: --seed 5 --campaigns 3 plays 5, 6 and 7, so one campaign of a batch can
    // be repeated alone with its own seed.
    const unsigned long long seed = opt.seed + static_cast<unsigned long long>(k);
    std::string saveDir = opt.saveDir;
    // Declared before the store, so the store is closed before the folder is removed at the end of
    // each round.
    std::unique_ptr<sdl::RunFolder> folder;
    if (saveDir.empty()) {
      std::string why;
      folder = sdl::RunFolder::create(why);
      // One folder that cannot be made ends the whole batch, without the table; what earlier
      // campaigns printed stands.
      if (!folder) {
        std::fprintf(stderr, "tentrials: %s\n", why.c_str());
        return 1;
      }
      saveDir = folder->path();
    }
    auto opened = SqlitePrefs::open(saveDir, "progress.db", keys::savedKinds());
    NullAudioDevice audio(NullAudioDevice::Remember::Nothing);
    LocalAdService ads;
    // The engine's constructor takes the app, so the app exists first and gets its pointer back to
    // the engine afterwards. Store, audio, adverts and app are all declared before the engine and
    // so outlive it.
    GameApp app;
    app.languageOverride = opt.lang;
    app.systemLanguageFn = [] { return sdl::SdlHost::systemLanguage(); };
    // Reports success without opening anything, so a long batch starts no browser.
    app.openUrlFn = [](const std::string&) { return true; };
    Engine engine(*opened.store, audio, ads, app, seed);
    app.engine = &engine;
    engine.setScreenSize(opt.screenW, opt.screenH);
    content.registerScenes(engine);
    // Set before the store's opening message is passed on below, so that message is printed too.
    engine.onMessage = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
    if (!opened.message.empty()) engine.message(opened.message);
    // A campaign starts from the start screen whatever --scene says.
    engine.loadScene(0);
    Console console(engine, opt.dt, {});
    content.attachConsole(engine, console);
    if (opt.campaigns > 1) std::cout << "campaign " << k + 1 << " of " << opt.campaigns << ", seed " << seed << "\n";
    runs.push_back(runCampaign(engine, console, co, &std::cout));
    std::cout.flush();
    // Commits while the folder still exists; with --save-dir this is the progress that stays after
    // the run.
    opened.store->commit();
  }
  if (opt.campaigns > 1) printCampaignTable(runs, co, std::cout);
  // One campaign that was not won makes the exit code 1, so a script can test a whole batch by its
  // code.
  for (const CampaignResult& r : runs)
    if (!r.won) return 1;
  return 0;
}

}  // namespace

// Exit codes: 0 for a finished run, 1 for a failed one (a console error under --strict, an
// autoplay error, a campaign not won or without a folder), 2 for a bad argument or unreadable
// script, 3 for bad game files, 4 when no window can be made. The locals are destroyed in reverse
// order, so their order of declaration matters: the engine goes before the services it was given,
// and the store before its folder and the host.
int main(int argc, char** argv) {
  using namespace tt;
  Options opt = parseArgs(argc, argv);
  // Looked at only after all arguments have parsed, so "--help --level 99" is still an error with
  // code 2.
  if (opt.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Has to come before the content and the font are read, as both lie in this folder.
  sdl::useGameAssets(opt.dataDir);
  // Sounds are made off the critical path, and only for a window: headless runs hear nothing. The
  // workers start at once, beside the data check and the window's creation.
  auto sounds = std::make_shared<SoundBank>(SoundBank::Making::Later);
  if (!opt.headless) sounds->makeInBackground();
  // Every data file is read and checked once, before anything starts, so a bad file stops here.
  std::unique_ptr<GameContent> content;
  // Bad data shows up in two ways: the constructor throws DataError, while checkDataFiles returns
  // a text that is empty when all is well. Both end with code 3.
  try {
    content = std::make_unique<GameContent>(sounds);
  } catch (const DataError& e) {
    sdl::SdlHost::startFailed(std::string("tentrials: bad data file: ") + e.what());
    return 3;
  }
  if (std::string bad = checkDataFiles(*content); !bad.empty()) {
    sdl::SdlHost::startFailed("tentrials: bad data file: " + bad);
    return 3;
  }

  // Leaves before any host, store or engine is made here, because each campaign builds its own
  // set.
  if (opt.campaign) return runCampaigns(opt, *content);

  std::unique_ptr<sdl::SdlHost> host;
  std::unique_ptr<AudioDevice> audio;
  if (!opt.headless) {
    std::string error;
    // The font is one of the game's files: one that cannot be read stops the start as a bad data file does
    // (headless runs read it at their first screenshot).
    if (!sdl::SdlCanvas::readFonts(error)) {
      sdl::SdlHost::startFailed("tentrials: " + error);
      return 3;
    }
    host = sdl::SdlHost::createWindow(error, opt.screenW, opt.screenH);
    if (!host) {
      // Named as it was started, so the line can be run as it reads.
      sdl::SdlHost::startFailed(error + " Run headless instead: " + argv[0] + " --headless --script FILE");
      return 4;
    }
    std::string audioMsg;
    audio = sdl::SdlAudioDevice::open(audioMsg);
    if (!audioMsg.empty()) std::fprintf(stderr, "%s\n", audioMsg.c_str());
    // Without a real device nobody would hear the sounds, so the background work begun above is
    // stopped.
    if (!audio->isReal()) sounds->stopMaking();
  } else {
    audio = std::make_unique<NullAudioDevice>(NullAudioDevice::Remember::Nothing);
  }

  // Saved progress: the per-user folder in a window; headless runs never touch a player's progress.
  std::string saveDir = opt.saveDir;
  std::unique_ptr<sdl::RunFolder> tempSave;  // declared before the store, so removed after it closes
  // If the folder cannot be made the run still goes on, with saveDir left empty.
  if (saveDir.empty() && opt.headless) {
    std::string why;
    tempSave = sdl::RunFolder::create(why);
    if (tempSave)
      saveDir = tempSave->path();
    else
      std::fprintf(stderr, "tentrials: %s\n", why.c_str());
  }
  // The second test matters when the temporary folder failed: a headless run with an empty saveDir
  // must not fall through to the player's own folder.
  if (saveDir.empty() && !opt.headless) saveDir = sdl::SdlHost::prefPath();
  auto opened = SqlitePrefs::open(saveDir, "progress.db", keys::savedKinds());
  // Only the store is moved out; opened.message stays in place and is read further down.
  std::unique_ptr<PrefsStore> store = std::move(opened.store);
  // The store is held by its base type, so the cast picks out the one kind armCommitKill takes;
  // any other store is left alone.
  if (auto* onDisk = dynamic_cast<SqlitePrefs*>(store.get())) sdl::armCommitKill(*onDisk);

  LocalAdService ads;
  GameApp app;
  app.languageOverride = opt.lang;
  app.systemLanguageFn = [] { return sdl::SdlHost::systemLanguage(); };
  app.openUrlFn = [headless = opt.headless](const std::string& url) {
    if (headless) {
      std::printf("would open %s\n", url.c_str());
      return true;
    }
    return sdl::SdlHost::openUrl(url);
  };
  app.qualityFn = [](int q) { sdl::SdlHost::setQuality(q); };

  // Asked after the override and the system language are set, since the app is all isRussian is
  // given to decide by.
  ads.russian = isRussian(app);
  Engine engine(*store, *audio, ads, app, opt.seed);
  engine.setScreenSize(opt.screenW, opt.screenH);
  app.engine = &engine;
  content->registerScenes(engine);
  engine.onMessage = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
  if (!opened.message.empty()) {
    engine.message(opened.message);  // printed, and listed by the console's `messages`
    content->showNotice(opened.message);
  }
  engine.loadScene(opt.scene);

  if (!opt.headless) {
    // The start screen plays nothing; the game scene's menus play their clips from the first frame.
    if (audio->isReal() && opt.scene == 1) sounds->awaitMenuClips();
    // Holds a reference to the local store, so it must be cleared before the store goes, as is
    // done after the loop.
    host->onBackground = [&store] { store->commit(); };
    // Short of memory, the level tunes nobody hears are given back; each is made again when next played.
    auto lowMemory = engine.appEvents().listen([&sounds](AppEvent e) {
      if (e == AppEvent::LowMemory) sounds->releaseIdleTunes();
    });
    double last = sdl::SdlHost::secondsNow();
    while (!app.quitRequested()) {
      engine.input().beginFrame();
      if (!host->pollEvents(engine.input(), engine.appEvents())) break;
      double now = sdl::SdlHost::secondsNow();
      {
        // The lock covers the update and the drawing. The inner block releases it before present,
        // so whoever waits for the lock is not held up by that call too.
        auto frame = host->frameLock();
        // Measured from the start of the previous frame, so the time spent in present counts:
        // 10.000 to 10.016 gives 0.016. The subtraction is done in double, as a float would lose
        // small steps once the clock has grown large.
        engine.frame(static_cast<float>(now - last));
        engine.render(host->canvas());
      }
      last = now;
      host->present();
    }
    // Closed by the window, the system or the game's own quit: what was won goes to disk first. The store
    // goes before the host, so the host stops calling on it.
    auto frame = host->frameLock();
    host->onBackground = nullptr;
    store->commit();
    return 0;
  }

  // Headless: the console, optionally with screenshots from an off-screen renderer.
  std::unique_ptr<sdl::SdlHost> offscreen;
  Console::Hooks hooks;
  // The renderer is made at the first screenshot, so runs that take none need no graphics. It
  // keeps the screen size of that moment for all later shots.
  hooks.screenshot = [&](const std::string& path, std::string& error) {
    if (!offscreen) {
      offscreen = sdl::SdlHost::createOffscreen(engine.screenWidth(), engine.screenHeight(), error);
      if (!offscreen) return false;
    }
    // Draws the present state without running a frame, so taking a screenshot does not advance the
    // game.
    engine.render(offscreen->canvas());
    bool ok = offscreen->screenshot(path);
    if (!ok) error = "could not write " + path;
    return ok;
  };
  Console console(engine, opt.dt, hooks);
  content->attachConsole(engine, console);
  int errors = 0;
  if (opt.autoplay) {
    auto result =
        runAutoplayFight(engine, console, opt.hero, opt.level, opt.mode, opt.difficulty, opt.reaction, opt.gear);
    std::printf("%s\n", result.c_str());
    store->commit();
    // rfind from position 0 tests only the beginning, so a result that mentions "error" further on
    // still counts as a success.
    return result.rfind("error", 0) == 0 ? 1 : 0;
  }
  if (!opt.script.empty()) {
    std::ifstream in(opt.script);
    if (!in) {
      std::fprintf(stderr, "tentrials: cannot read script '%s'\n", opt.script.c_str());
      return 2;
    }
    errors = console.runStream(in, std::cout, opt.strict, opt.script);
  } else {
    errors = console.runStream(std::cin, std::cout, opt.strict, "stdin");
  }
  store->commit();
  // Without --strict the errors are left to the console's output and the exit code stays 0.
  if (opt.strict && errors > 0) return 1;
  return 0;
}
