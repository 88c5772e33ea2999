/*
 * Builds the start screen and the game scene from the data tables, and answers the game's own
 * console commands. The constructor loads the tables and reads the settings once; registerScenes
 * then gives the engine one builder for each scene. The game scene's builder checks the numbers
 * first, then passes a single GameSceneParts through a chain of build functions: earlier ones
 * leave in it the objects that later ones use, so their order matters. The black screen, the back
 * key and the notice come last, since they lie over or point at what the chain has made.
 */
#include "content/game_content.hpp"

#include <array>
#include <sstream>

#include "content/autoplay.hpp"
#include "content/boss_marker.hpp"
#include "content/content_tables.hpp"
#include "content/data_ranges.hpp"
#include "content/equipment_tables.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/anim/animator.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/slide_animator.hpp"
#include "progress/to_level_1.hpp"
#include "shell/english_text.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;



// A null bank is replaced by an empty one, so buildGameScene can dereference sounds_ without a
// test. The settings below are read only for the errors the reading can throw; their values are
// dropped.
GameContent::GameContent(std::shared_ptr<const SoundBank> sounds)
    : sounds_(sounds ? std::move(sounds) : std::make_shared<const SoundBank>()), tables_(ContentTables::load()) {
  // Check the settings now so a bad file stops the game at start with a clear message.
  const Config& settings = tables_->settings;
  (void)settings.str("ads.gameId");
  (void)settings.flag("ads.testMode");
  (void)settings.str("privacy.url");
  (void)settings.num("audio.musicVolume", 0, 1);
  (void)settings.num("audio.effectsVolume", 0, 1);
}

GameContent::~GameContent() = default;

void GameContent::registerScenes(Engine& engine) {
  // The builders keep `this`, so the content must live as long as the engine can still build a
  // scene. They read notice_ when they run, so showNotice also reaches a scene registered before
  // it was called.
  engine.registerScene(0, [this](Scene& s) { buildStartScene(s); });
  engine.registerScene(1, [this](Scene& s) { buildGameScene(s); });
}

void GameContent::attachConsole(Engine& engine, Console& console) {
  // Null when the engine uses another kind of advert service; the advert commands then answer with
  // an error, while autoplay still works. The command keeps this pointer and the engine by
  // reference, so both must outlive its use by the console.
  auto* ads = dynamic_cast<LocalAdService*>(&engine.ads());
  // Game-specific console commands: the autoplay bot, and driving the local advert provider as a player
  // (or a test) would.
  console.setExtra([ads, &engine](const std::string& line, std::string& answer) {
    std::istringstream in(line);
    // Words the line lacks stay empty. The tests on value.empty() below rely on this: "ads skip"
    // is accepted, "ads skip now" falls through to the usage error.
    std::string cmd, what, value;
    in >> cmd >> what >> value;
    if (cmd == "autoplay") {
      std::string rest;
      std::getline(in, rest);
      answer = autoplayCommand(engine, what + rest);
      return;
    }
    // For a command that is not the game's, the answer is left as it came in.
    if (cmd != "ads") return;
    if (!ads) { answer = "error: no local advert provider"; return; }
    if (what == "skip" && value.empty()) {
      if (!ads->isShowing()) { answer = "error: no advert is showing"; return; }
      ads->skip();
    } else if (what == "finish" && value.empty()) {
      if (!ads->isShowing()) { answer = "error: no advert is showing"; return; }
      ads->finishNow();
    } else if ((what == "ready" || what == "supported") && (value == "on" || value == "off")) {
      (what == "ready" ? ads->ready : ads->supported) = value == "on";
    } else if (what == "state" && value.empty()) {
      // With no advert on and two shown before, this reads "idle, shown 2"; during an advert
      // without a placement name it starts with "showing default".
      answer = std::string(ads->isShowing() ? "showing " + (ads->placement().empty() ? std::string("default") : ads->placement())
                                                : "idle") + ", shown " +
               std::to_string(ads->shown());
      return;
    } else {
      answer = "error: ads takes skip, finish, state, ready on|off or supported on|off";
      return;
    }
    // Reached only by the commands that changed something; the state query and the errors have
    // already returned.
    answer = "ok";
  });
}

// ---- Scene 0: the start screen --------------------------------------------------------------------

void GameContent::buildStartScene(Scene& s) {
  menuCamera(s);
  GameObject& back = s.create("Backdrop");
  back.addComponent<MenuBackdropView>().order = -100;

  GameObject& canvas = stretched(s, nullptr, "Canvas");
  GameObject& loader = s.create("Loader", &canvas);
  auto& lg = loader.addComponent<loadingGame>();
  label(s, canvas, "Title", "Десять испытаний", "Ten Trials", {0.5f, 0.5f}, {0, 200}, {900, 100}, 72, kGold, true);
  label(s, canvas, "Subtitle", "Выберите качество графики", "Choose the graphics quality", {0.5f, 0.5f}, {0, 110},
        {900, 50}, 30, palette::kText);
  Button& hi = button(s, canvas, "DefaultQuality", "Высокое", "High", {0.5f, 0.5f}, {-170, 0}, {300, 90},
                      {.icon = Icon::Play});
  // The component and its operation are given as text, which the compiler cannot check: renaming
  // either one in loadingGame means changing it here too.
  hi.onClick.push_back(op(&loader, "loadingGame", "DefaultQuality"));
  Button& lo = button(s, canvas, "LowQuality", "Низкое", "Low", {0.5f, 0.5f}, {170, 0}, {300, 90}, {.icon = Icon::Play});
  lo.onClick.push_back(op(&loader, "loadingGame", "LowQuality"));
  Button& ad = button(s, canvas, "Advert", "Реклама", "Advert", {0.5f, 0.5f}, {0, -130}, {300, 70},
                      {.fill = Color{70, 60, 110, 255}, .icon = Icon::Advert, .fontSize = 24});
  ad.onClick.push_back(op(&loader, "loadingGame", "advert"));
  Image& nr = panel(s, canvas, "isNotReady", {0.5f, 0.5f}, {0, -230}, {560, 60});
  label(s, nr.gameObject(), "Text", "Реклама пока не готова", "No advert is ready yet", {0.5f, 0.5f}, {0, 0}, {540, 50}, 24);
  // Built complete but switched off; the loader gets the object itself through isNotReady below,
  // so it can be switched on without a search by name.
  nr.gameObject().setActive(false);
  Image& ns = panel(s, canvas, "isNotSupported", {0.5f, 0.5f}, {0, -300}, {560, 60});
  label(s, ns.gameObject(), "Text", "Реклама не поддерживается", "Adverts are not supported here", {0.5f, 0.5f}, {0, 0},
        {540, 50}, 24);
  ns.gameObject().setActive(false);
  lg.isNotReady = &nr.gameObject();
  lg.isNotSupported = &ns.gameObject();
  // The text is not cleared after use, so the same notice appears here and again in the game
  // scene.
  if (!notice_.empty()) {
    // A notice is one ready string, not a Russian and English pair as the labels above take, so it
    // goes in as dynamic text.
    Text& t = dynamicText(s, canvas, "Notice", {0.5f, 0.0f}, {0, 40}, {1200, 60}, 22, Color{255, 200, 120, 255});
    t.text = notice_;
  }
}

// ---- Scene 1: the game ----------------------------------------------------------------------------

void GameContent::buildGameScene(Scene& s) {
  // Every number in range before anything is built from them.
  for (const Config* c : {&tables_->heroes, &tables_->bosses, &tables_->missiles, &tables_->presets, &tables_->skills,
                          &tables_->equipment})
    checkDataRanges(*c);
  // This check combines the heroes' numbers with the gear's, so it runs after each of the two
  // files has passed its own ranges.
  checkGearRanges(tables_->heroes, tables_->equipment);
  // Lives only for this call and refers to the scene and the tables rather than copying them.
  // Whatever must last beyond the build has to be stored in a component.
  GameSceneParts p{.s = s, .snd = *sounds_, .data = *tables_, .notice = notice_};
  // Must precede buildHeroes, which dereferences the hub and the menu place set here.
  buildHub(p);
  buildHeroes(p);
  // Levels: a place, a boss and scenery each; all asleep until entered.
  buildLevels(p);

  // The interface, in the order it is drawn.
  buildScreens(p);
  buildMainMenu(p);
  buildHeroChoice(p);
  buildSkillScreens(p);
  buildEquipmentShops(p);
  buildLevelSelect(p);
  buildSettings(p);
  buildQuitQuestion(p);
  buildFightScreen(p);
  buildSkillBars(p);
  buildDifficultyChoice(p);
  buildAdvertCorner(p);

  // Set by buildScreens, so nothing above that call could use it.
  GameObject& canvas = *p.canvas;
  // The bosses' own panels, over every screen.
  for (const BuiltBoss& built : p.bosses)
    if (built.overlay) built.overlay(s, canvas);
  // Black screen: fades in and out over the transitions.
  GameObject& black = stretched(s, &canvas, "BlackScreen");
  auto& bi = black.addComponent<Image>();
  // Fully clear at the start, or the first frame would be black.
  bi.color = Color{0, 0, 0, 0};
  // The image covers the whole canvas even while clear; without this it would take the clicks
  // meant for the buttons under it.
  bi.raycastTarget = false;
  auto& ba = black.addComponent<Animator>();
  // Hidden starts true to agree with the clear colour above.
  ba.addBool("Hidden", true);
  ba.addBool("UnHidden");
  auto& slide = black.addComponent<SlideAnimator>();
  slide.fade = true;
  p.flow->blackScreenAnim = &ba;

  GameObject& marker = s.create("BossMarker");
  auto& bm = marker.addComponent<BossMarker>();
  bm.cam = p.hub;
  // Over the heroes, whose views use order 10, and the backdrop at -100.
  bm.order = 50;

  auto& menuHeroes = p.hub->addComponent<MenuHeroesView>();
  menuHeroes.heroes = {p.warrior, p.wizard};
  menuHeroes.coveringScreens = {p.heroChoice, p.levels, p.warriorSkills.screen, p.wizardSkills.screen,
                                p.warriorShop.screen, p.wizardShop.screen};

  // The back key: the top-most way out first.
  auto& backKey = canvas.addComponent<BackKey>();
  // Null buttons are skipped, so a screen built without one leaves no gap in the list. The order
  // of the calls below is the order of priority, so a new button belongs ahead of those on the
  // screens it covers.
  auto backTo = [&](GameObject* o) {
    if (o) backKey.buttons.push_back(o);
  };
  for (GameObject* o : p.back.confirmations) backTo(o);
  for (GameObject* o : p.back.messages) backTo(o);
  backTo(p.back.resume);
  backTo(p.back.resultToMenu);
  backTo(p.back.pause);
  // Mode panels are numbered from 1 to match the levels. All ten must exist by now; a panel that
  // yields no Close button is just passed over.
  for (int n = 1; n <= 10; ++n) backTo(p.modePanels[n]->findChild("Close"));
  backTo(p.back.levelsBack);
  backTo(p.warriorSkills.back);
  backTo(p.wizardSkills.back);
  backTo(p.warriorShop.back);
  backTo(p.wizardShop.back);
  backTo(p.back.heroBack);
  backTo(p.back.settingsBack);
  // Last of all: quitting is offered only when no other way out comes first.
  backTo(p.back.menuQuit);

  if (!notice_.empty()) {
    // Made after BlackScreen and therefore drawn over it, so the notice stays readable during a
    // transition.
    Image& np = panel(s, canvas, "Notice", {0.5f, 0}, {0, 60}, {1100, 80}, Color{60, 30, 10, 235});
    dynamicText(s, np.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {1080, 70}, 20, Color{255, 220, 170, 255}).text = notice_;
    Button& ok = button(s, np.gameObject(), "Ok", "OK", "OK", {1, 0.5f}, {-50, 0}, {80, 56}, {.fontSize = 22});
    // The button is a child of the panel, so it goes away together with it.
    ok.onClick.push_back(Binding::setActive(&np.gameObject(), false));
    // Goes before even the confirmations added above, because the notice lies over every screen.
    backKey.buttons.insert(backKey.buttons.begin(), ObjRef(&ok.gameObject()));
  }
}

}  // namespace tt
