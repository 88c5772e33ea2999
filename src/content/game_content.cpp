#include "content/game_content.hpp"

#include <array>
#include <sstream>

#include "content/autoplay.hpp"
#include "content/boss_marker.hpp"
#include "content/level_scenery.hpp"
#include "content/look/backdrops.hpp"
#include "content/menu_extras.hpp"
#include "content/look/icons.hpp"
#include "content/look/look.hpp"
#include "content/ui_kit.hpp"
#include "content/views.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/slide_animator.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "shell/english_text.hpp"
#include "shell/sound_play.hpp"
#include "world/small_components.hpp"
#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/golem_controller.hpp"
#include "enemies/golem_rig.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_rig.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

// The menu backdrop is painted in reference pixels behind everything, centred on the menu camera.
class MenuBackdropView : public ComponentOf<MenuBackdropView, Drawable> {
  TT_COMPONENT(MenuBackdropView)
  void draw(Painter& p) override {
    float aspect = screenAspect(engine());
    float h = 720, w = 720 * aspect;
    float k = 18.0f / 720.0f;  // the menu camera shows 18 world units of height
    p.push();
    p.concat(Affine2{k, 0, 0, -k, -w * 0.5f * k, 9.0f});
    look::drawMenuBackdrop(p, w, h, static_cast<float>(engine().time().time()));
    p.pop();
  }
};
void MenuBackdropView::reflect(TypeBuilder<MenuBackdropView>&) {}

const char* kBossRu[11] = {"", "Голем", "Призрак", "Водяной дракон", "Колдун", "Гном",
                           "Горилла", "Лавовый голем", "Скорпион", "Великан", "Бог"};
const char* kBossEn[11] = {"", "Golem", "Ghost", "Water Dragon", "Sorcerer", "Gnome",
                           "Gorilla", "Lava Golem", "Scorpion", "Giant", "God"};

// The camera both scenes open on: the menu's view, 18 world units high.
GameObject& menuCamera(Scene& s) {
  GameObject& cam = s.create("Main Camera");
  cam.setPosition({0, 0, -5});
  cam.addComponent<Camera>().orthographicSize = 9;
  s.setMainCamera(&cam);
  return cam;
}

Binding showOnly(std::vector<GameObject*> show, std::vector<GameObject*> hide) {
  std::vector<ObjRef> s(show.begin(), show.end()), h(hide.begin(), hide.end());
  return Binding::lambda([s, h] {
    for (auto& o : h)
      if (o) o->setActive(false);
    for (auto& o : s)
      if (o) o->setActive(true);
  });
}

// A mode badge: a star, dark while the mode is not won, gold once it is (its button is interactable).
Button& badge(Scene& s, GameObject& parent, const std::string& name, Vec2 pos) {
  GameObject& o = element(s, &parent, name, {0.5f, 0.5f}, pos, {54, 54});
  auto& img = o.addComponent<Image>();
  img.color = Color{0, 0, 0, 0};
  img.raycastTarget = false;
  auto& b = o.addComponent<Button>();
  b.interactable = false;
  b.disabledColor = Color{255, 255, 255, 255};
  Ref<Button> self(&b);
  img.icon = [self](Painter& p, Vec2 c, float sz) {
    bool won = self && self->interactable;
    look::drawIcon(p, Icon::Star, c, sz * 0.95f, won ? kGold : Color{70, 74, 90, 255});
    if (won) look::drawIcon(p, Icon::Check, {c.x + sz * 0.3f, c.y + sz * 0.3f}, sz * 0.35f, Color{120, 230, 120, 255});
  };
  return b;
}

}  // namespace
TT_REGISTER(MenuBackdropView)

GameContent::GameContent(std::shared_ptr<const SoundBank> sounds)
    : sounds_(sounds ? std::move(sounds) : std::make_shared<const SoundBank>()),
      settings_(Config::loadData("settings.cfg")) {
  // Check the settings now so a bad file stops the game at start with a clear message.
  (void)settings_.str("ads.gameId");
  (void)settings_.flag("ads.testMode");
  (void)settings_.str("privacy.url");
  (void)settings_.num("audio.musicVolume", 0, 1);
  (void)settings_.num("audio.effectsVolume", 0, 1);
}

GameContent::~GameContent() = default;

void GameContent::registerScenes(Engine& engine) {
  engine.registerScene(0, [this](Scene& s) { buildStartScene(s); });
  engine.registerScene(1, [this](Scene& s) { buildGameScene(s); });
}

void GameContent::attachConsole(Engine& engine, Console& console) {
  auto* ads = dynamic_cast<LocalAdService*>(&engine.ads());
  // Game-specific console commands: the autoplay bot, and driving the local advert provider as a player
  // (or a test) would.
  console.setExtra([ads, &engine](const std::string& line, std::string& answer) {
    std::istringstream in(line);
    std::string cmd, what, value;
    in >> cmd >> what >> value;
    if (cmd == "autoplay") {
      std::string rest;
      std::getline(in, rest);
      answer = autoplayCommand(engine, what + rest);
      return;
    }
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
      answer = std::string(ads->isShowing() ? "showing " + (ads->placement().empty() ? std::string("default") : ads->placement())
                                                : "idle") + ", shown " +
               std::to_string(ads->shown());
      return;
    } else {
      answer = "error: ads takes skip, finish, state, ready on|off or supported on|off";
      return;
    }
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
  hi.onClick.push_back(op(&loader, "loadingGame", "DefaultQuality"));
  Button& lo = button(s, canvas, "LowQuality", "Низкое", "Low", {0.5f, 0.5f}, {170, 0}, {300, 90}, {.icon = Icon::Play});
  lo.onClick.push_back(op(&loader, "loadingGame", "LowQuality"));
  Button& ad = button(s, canvas, "Advert", "Реклама", "Advert", {0.5f, 0.5f}, {0, -130}, {300, 70},
                      {.fill = Color{70, 60, 110, 255}, .icon = Icon::Advert, .fontSize = 24});
  ad.onClick.push_back(op(&loader, "loadingGame", "advert"));
  Image& nr = panel(s, canvas, "isNotReady", {0.5f, 0.5f}, {0, -230}, {560, 60});
  label(s, nr.gameObject(), "Text", "Реклама пока не готова", "No advert is ready yet", {0.5f, 0.5f}, {0, 0}, {540, 50}, 24);
  nr.gameObject().setActive(false);
  Image& ns = panel(s, canvas, "isNotSupported", {0.5f, 0.5f}, {0, -300}, {560, 60});
  label(s, ns.gameObject(), "Text", "Реклама не поддерживается", "Adverts are not supported here", {0.5f, 0.5f}, {0, 0},
        {540, 50}, 24);
  ns.gameObject().setActive(false);
  lg.isNotReady = &nr.gameObject();
  lg.isNotSupported = &ns.gameObject();
  if (!notice_.empty()) {
    Text& t = dynamicText(s, canvas, "Notice", {0.5f, 0.0f}, {0, 40}, {1200, 60}, 22, Color{255, 200, 120, 255});
    t.text = notice_;
  }
}

// ---- Scene 1: the game ----------------------------------------------------------------------------

void GameContent::buildGameScene(Scene& s) {
  const SoundBank& snd = *sounds_;
  // Hub object: the camera with the shared services.
  GameObject& hub = menuCamera(s);
  auto& heroes = hub.addComponent<ChoesnHero>();
  auto& effects = hub.addComponent<AudioSource>();
  effects.playOnEnable = false;
  auto& sound = hub.addComponent<SoundPlay>();
  auto& flow = hub.addComponent<ToLevel_1>();
  auto& hubAnim = hub.addComponent<Animator>();
  hubAnim.setBool("Bash", false);
  flow.cam = &hub;
  hub.addComponent<GameQuit>();

  GameObject& musicObj = s.create("Music");
  auto& music = musicObj.addComponent<AudioSource>();
  music.clip = snd.get("menu_music");
  flow.music = &musicObj;
  flow.Menu_Music = snd.get("menu_music");
  sound.music = &music;

  GameObject& back = s.create("MenuBackdrop");
  back.addComponent<MenuBackdropView>().order = -100;
  GameObject& menuPlace = s.create("CharacterMenuPlace");
  menuPlace.setPosition({-7.5f, -6.0f, 0});
  flow.characterMenuPlace = &menuPlace;

  // Heroes: both in the scene, shown when chosen.
  auto heroView = [](GameObject& h, CharacterView::Kind kind) -> CharacterView& {
    auto& v = h.addComponent<CharacterView>();
    v.kind = kind;
    v.order = 10;
    h.setActive(false);
    return v;
  };
  WarriorRig wrig = buildWarrior(s, &hub, menuPlace.position(), &snd);
  GameObject& warrior = *wrig.warrior;
  CharacterView& warriorView = heroView(warrior, CharacterView::Kind::Warrior);
  warriorView.weapon = wrig.sword;
  warriorView.shield = wrig.shield;
  // The heroes stand on an invisible floor while the menus are shown.
  GameObject& menuFloor = s.create("MenuFloor");
  menuFloor.tag = "Ground";
  menuFloor.setPosition({menuPlace.position().x, menuPlace.position().y - 0.5f, 0});
  menuFloor.addComponent<BoxCollider2D>().size = {30, 1};
  GameObject& wizard = s.create("Wizard");
  wizard.tag = "Wizard";
  wizard.addComponent<Animator>().setBool("Idle", true);
  heroView(wizard, CharacterView::Kind::Wizard);
  {
    // The wizard's fight comes later; his numbers already count (gold paid by fights and adverts).
    const Config heroCfg = Config::loadData("heroes.cfg");
    auto& ws = wizard.addComponent<WizardStats>();
    ws.Armor = heroCfg.num("wizard.armor");
    ws.MagicResist = heroCfg.num("wizard.magicResist");
    ws.ManaRegeneration = heroCfg.num("wizard.manaRegeneration", 0, 1000);
  }
  heroes.warrior = &warrior;
  heroes.wizard = &wizard;

  // Levels: a place, a boss and scenery each; all asleep until entered.
  buildLevels(s, hub, flow, snd);

  // ---- Interface ----
  GameObject& canvas = stretched(s, nullptr, "Canvas");
  GameObject& menu = stretched(s, &canvas, "Menu");
  GameObject& heroChoice = stretched(s, &canvas, "HeroChoice");
  GameObject& levels = stretched(s, &canvas, "LevelSelect");
  GameObject& settings = stretched(s, &canvas, "Settings");
  GameObject& fight = stretched(s, &canvas, "Fight");
  heroChoice.setActive(false);
  levels.setActive(false);
  settings.setActive(false);
  flow.Level_Chose = &levels;
  flow.HeroBackground = &menu;

  // Main menu.
  label(s, menu, "Title", "Десять испытаний", "Ten Trials", {0.5f, 1}, {0, -90}, {900, 100}, 70, kGold, true);
  Button& play = button(s, menu, "Play", "Играть", "Play", {0.5f, 0.5f}, {0, 70}, {380, 86}, {.icon = Icon::Play});
  play.onClick.push_back(showOnly({&heroChoice}, {&menu}));
  Button& toSettings = button(s, menu, "SettingsButton", "Настройки", "Settings", {0.5f, 0.5f}, {0, -35}, {380, 76},
                              {.icon = Icon::Gear, .fontSize = 26});
  toSettings.onClick.push_back(showOnly({&settings}, {&menu}));
  Button& quit = button(s, menu, "Quit", "Выход", "Quit", {0.5f, 0.5f}, {0, -130}, {380, 76},
                        {.fill = palette::kDanger, .icon = Icon::Door, .fontSize = 26});
  quit.onClick.push_back(op(&hub, "GameQuit", "Quit"));

  // Hero choice: two cards with the heroes drawn on them.
  label(s, heroChoice, "Title", "Выберите героя", "Choose your hero", {0.5f, 1}, {0, -70}, {900, 80}, 50, kGold, true);
  auto heroCard = [&](const char* name, const char* ru, const char* en, float x, GameObject& me, GameObject& other,
                      const char* chooseOp, bool isWarrior) {
    Button& card = button(s, heroChoice, name, "", "", {0.5f, 0.5f}, {x, 10}, {300, 380},
                          {.fill = Color{30, 40, 64, 235}, .radius = 22});
    auto* img = card.gameObject().getComponent<Image>();
    Ref<ChoesnHero> hc(&heroes);
    ObjRef meRef(&me);
    img->icon = [hc, meRef, isWarrior](Painter& p, Vec2 c, float sz) {
      bool chosen = hc && meRef && hc->Hero == meRef;
      if (chosen) p.circle({c.x, c.y}, sz * 0.48f, Color{240, 196, 70, 50});
      static AnimState idle = [] { AnimState a; a.setBool("Idle", true); return a; }();
      look::PoseInput in;
      p.push();
      p.translate({c.x, c.y + sz * 0.42f});
      p.scale({sz / 3.6f, -sz / 3.6f});  // world units (y up) into the card (y down)
      if (isWarrior) look::drawWarrior(p, idle, in); else look::drawWizard(p, idle, in);
      p.pop();
      if (chosen) look::drawIcon(p, Icon::Check, {c.x + sz * 0.3f, c.y - sz * 0.4f}, sz * 0.18f, Color{120, 230, 120, 255});
    };
    label(s, card.gameObject(), "Name", ru, en, {0.5f, 0}, {0, 36}, {280, 50}, 32, palette::kText, true);
    card.onClick.push_back(op(&hub, "ChoesnHero", chooseOp));
    card.onClick.push_back(Binding::setActive(&me, true));
    card.onClick.push_back(Binding::setActive(&other, false));
  };
  heroCard("WarriorCard", "Воин", "Warrior", -190, warrior, wizard, "choseWarrior", true);
  heroCard("WizardCard", "Маг", "Wizard", 190, wizard, warrior, "choseWizard", false);
  Button& toLevels = button(s, heroChoice, "ToLevels", "К уровням", "To the levels", {1, 0}, {-190, 70}, {320, 80},
                            {.icon = Icon::ArrowRight});
  toLevels.gameObject().addComponent<NeedsHero>().cam = &hub;
  toLevels.onClick.push_back(showOnly({&levels}, {&heroChoice}));
  Button& heroBack = button(s, heroChoice, "Back", "Назад", "Back", {0, 0}, {150, 70}, {240, 76}, {.icon = Icon::ArrowLeft});
  heroBack.onClick.push_back(showOnly({&menu}, {&heroChoice}));

  // Level select: ten level buttons, and per level a mode panel with three choosers and three badges.
  label(s, levels, "Title", "Выберите испытание", "Choose a trial", {0.5f, 1}, {0, -60}, {900, 70}, 46, kGold, true);
  Button& levelsBack = button(s, levels, "Back", "Назад", "Back", {0, 0}, {150, 70}, {240, 76}, {.icon = Icon::ArrowLeft});
  levelsBack.onClick.push_back(showOnly({&heroChoice}, {&levels}));
  std::array<GameObject*, 11> modePanels{};
  for (int n = 1; n <= 10; ++n) {
    std::string id = std::to_string(n);
    GameObject& mp = panel(s, canvas, "Level_" + id + "_Type", {0.5f, 0.5f}, {0, -20}, {760, 540},
                           Color{16, 20, 34, 252}).gameObject();
    mp.setActive(false);
    modePanels[n] = &mp;
    flow.Level_Type[n] = &mp;
  }
  for (int n = 1; n <= 10; ++n) {
    std::string id = std::to_string(n);
    int col = (n - 1) % 5, row = (n - 1) / 5;
    Vec2 pos{-440.0f + col * 220.0f, 90.0f - row * 210.0f};
    Button& lb = button(s, levels, "Level_" + id, "", "", {0.5f, 0.5f}, pos, {190, 180},
                        {.fill = Color{36, 50, 84, 240}, .radius = 20});
    Ref<Button> self(&lb);
    lb.gameObject().getComponent<Image>()->icon = [self, n](Painter& p, Vec2 c, float sz) {
      bool open = self && self->interactable;
      look::drawLevelEmblem(p, n, {c.x, c.y - sz * 0.12f}, sz * (open ? 0.95f : 0.8f));
      if (!open) {
        p.circle({c.x, c.y - sz * 0.12f}, sz * 0.42f, Color{10, 10, 16, 150});
        look::drawIcon(p, Icon::Lock, {c.x, c.y - sz * 0.12f}, sz * 0.5f, Color{210, 210, 220, 255});
      }
    };
    dynamicText(s, lb.gameObject(), "Number", {0.5f, 0}, {0, 26}, {180, 40}, 26, palette::kText, true).text =
        id + ". ";
    label(s, lb.gameObject(), "Name", kBossRu[n], kBossEn[n], {0.5f, 0}, {0, 26}, {180, 40}, 22, palette::kText, true);
    lb.gameObject().findChild("Number")->setActive(false);
    if (n > 1) {
      lb.interactable = false;
      flow.Level[n] = &lb;
    }
    lb.onClick.push_back(opInt(&hub, "ToLevel_1", "ChoseLevel", n));
    std::vector<GameObject*> others;
    for (int k = 1; k <= 10; ++k)
      if (k != n) others.push_back(modePanels[k]);
    lb.onClick.push_back(showOnly({modePanels[n]}, others));

    // The level's mode panel.
    GameObject& mp = *modePanels[n];
    label(s, mp, "Title", "Уровень " + id + ": " + kBossRu[n], "Level " + id + ": " + kBossEn[n], {0.5f, 1},
          {0, -45}, {700, 60}, 36, kGold, true);
    struct ModeRow {
      const char* ru;
      const char* en;
      const char* hintRu;
      const char* hintEn;
    };
    const ModeRow rows[3] = {{"Обычный бой", "Ordinary fight", "Победите босса", "Defeat the boss"},
                             {"Три победы", "Three kills", "Победите босса трижды", "Defeat the boss three times"},
                             {"Одна жизнь", "One life", "У героя одно очко здоровья", "Your hero has one health point"}};
    for (int m = 1; m <= 3; ++m) {
      float y = 125.0f - (m - 1) * 112.0f;
      std::string mid = std::to_string(m);
      Button& chooser = button(s, mp, "Level_" + id + "_Type_" + mid + "_Chose", rows[m - 1].ru, rows[m - 1].en,
                               {0.5f, 0.5f}, {-60, y}, {420, 80}, {.fill = Color{52, 84, 140, 255}, .fontSize = 26});
      label(s, chooser.gameObject(), "Hint", rows[m - 1].hintRu, rows[m - 1].hintEn, {0.5f, 0}, {0, -14}, {400, 24}, 16,
            palette::kDim);
      chooser.onClick.push_back(opInt(flow.Level_Enemy[n].get(), bossControllerName(n), "ChoseMode", m));
      // The mode is remembered for the play button even before the boss exists.
      chooser.onClick.push_back(Binding::lambda([ref = Ref<ToLevel_1>(&flow), m] {
        if (ref) ref->ChosingMode = m;
      }));
      Button& star = badge(s, mp, "Level_" + id + "_Type_" + mid, {230, y});
      (m == 1 ? flow.Level_Type_1 : m == 2 ? flow.Level_Type_2 : flow.Level_Type_3)[n] = &star;
      // Modes 2 and 3 open once mode 1 is won.
      if (m > 1) {
        chooser.interactable = false;
        (m == 2 ? flow.Level_Type_2_Chose : flow.Level_Type_3_Chose)[n] = &chooser;
      }
      // The chosen mode is outlined.
      Image* ci = chooser.gameObject().getComponent<Image>();
      auto baseIcon = ci->icon;
      ci->icon = [baseIcon, ref = Ref<ToLevel_1>(&flow), n, m, size = Vec2{420, 80}](Painter& p, Vec2 c, float sz) {
        if (baseIcon) baseIcon(p, c, sz);
        if (ref && ref->ChosingLevel == n && ref->ChosingMode == m)
          p.roundedRectOutlined({c.x - size.x * 0.5f - 6, c.y - size.y * 0.5f - 6},
                                {c.x + size.x * 0.5f + 6, c.y + size.y * 0.5f + 6}, 18, Color{0, 0, 0, 0}, kGold, 4);
      };
    }
    Button& go = button(s, mp, "Play", "В бой!", "Fight!", {0.5f, 0}, {120, 60}, {300, 80},
                        {.fill = Color{60, 140, 80, 255}, .icon = Icon::Sword});
    go.gameObject().addComponent<NeedsHero>().cam = &hub;
    go.onClick.push_back(op(&hub, "ToLevel_1", "ToLevel_1_BlackScreen"));
    Button& close = button(s, mp, "Close", "Закрыть", "Close", {0.5f, 0}, {-200, 60}, {240, 70},
                           {.fill = Color{70, 70, 90, 255}, .icon = Icon::Close, .fontSize = 24});
    close.onClick.push_back(Binding::setActive(&mp, false));
  }

  // Settings: volumes, save, the two resets (each asks first) and quit.
  Image& sp = panel(s, settings, "Panel", {0.5f, 0.5f}, {0, 0}, {820, 600});
  GameObject& sPanel = sp.gameObject();
  label(s, sPanel, "Title", "Настройки", "Settings", {0.5f, 1}, {0, -45}, {700, 60}, 44, kGold, true);
  label(s, sPanel, "MusicLabel", "Музыка", "Music", {0.5f, 1}, {-250, -130}, {240, 40}, 28);
  Slider& musicSlider = slider(s, sPanel, "MusicVolume", {0.5f, 1}, {110, -130}, {420, 40}, 0, 1,
                               settings_.num("audio.musicVolume"));
  label(s, sPanel, "EffectsLabel", "Звуки", "Sounds", {0.5f, 1}, {-250, -200}, {240, 40}, 28);
  Slider& effectsSlider = slider(s, sPanel, "GameVolume", {0.5f, 1}, {110, -200}, {420, 40}, 0, 1,
                                 settings_.num("audio.effectsVolume"));
  sound.MusicVolume = &musicSlider;
  sound.GameVolume = &effectsSlider;
  Button& save = button(s, sPanel, "Save", "Сохранить", "Save", {0.5f, 1}, {0, -290}, {320, 70},
                        {.fill = Color{60, 140, 80, 255}, .icon = Icon::Check, .fontSize = 26});
  save.onClick.push_back(op(&hub, "SoundPlay", "saveVolume"));

  auto confirm = [&](const std::string& name, const std::string& ru, const std::string& en, const char* opName) {
    Image& cp = panel(s, canvas, name, {0.5f, 0.5f}, {0, 0}, {700, 300}, Color{30, 12, 16, 240});
    GameObject& c = cp.gameObject();
    label(s, c, "Question", ru, en, {0.5f, 1}, {0, -80}, {640, 110}, 30, palette::kText, true);
    Button& yes = button(s, c, "Yes", "Стереть", "Erase", {0.5f, 0}, {-150, 70}, {240, 76},
                         {.fill = palette::kDanger, .icon = Icon::Trash, .fontSize = 26});
    yes.onClick.push_back(Binding::setActive(&c, false));
    yes.onClick.push_back(op(&hub, "ToLevel_1", opName));
    Button& no = button(s, c, "No", "Отмена", "Cancel", {0.5f, 0}, {150, 70}, {240, 76}, {.icon = Icon::Close, .fontSize = 26});
    no.onClick.push_back(Binding::setActive(&c, false));
    c.setActive(false);
    return &c;
  };
  GameObject* askLevels = confirm("ConfirmDeleteLevels", "Стереть прогресс уровней? Золото, снаряжение и навыки останутся.",
                                  "Erase the level progress? Gold, equipment and skills stay.", "DeleteLevels");
  GameObject* askAll = confirm("ConfirmDeleteKeys", "Стереть весь прогресс? Игра начнётся заново.",
                               "Erase all progress? The game starts over.", "DeleteKeys");
  Button& delLevels = button(s, sPanel, "DeleteLevels", "Сбросить уровни", "Reset levels", {0.5f, 1}, {-190, -400},
                             {340, 70}, {.fill = Color{120, 70, 40, 255}, .icon = Icon::Trash, .fontSize = 24});
  delLevels.onClick.push_back(Binding::setActive(askLevels, true));
  Button& delAll = button(s, sPanel, "DeleteKeys", "Сбросить всё", "Reset everything", {0.5f, 1}, {190, -400}, {340, 70},
                          {.fill = palette::kDanger, .icon = Icon::Trash, .fontSize = 24});
  delAll.onClick.push_back(Binding::setActive(askAll, true));
  Button& sQuit = button(s, sPanel, "Quit", "Выйти из игры", "Quit the game", {0.5f, 0}, {190, 60}, {340, 70},
                         {.fill = Color{70, 70, 90, 255}, .icon = Icon::Door, .fontSize = 24});
  sQuit.onClick.push_back(op(&hub, "GameQuit", "Quit"));
  Button& sBack = button(s, sPanel, "Back", "Назад", "Back", {0.5f, 0}, {-190, 60}, {340, 70}, {.icon = Icon::ArrowLeft, .fontSize = 24});
  sBack.onClick.push_back(showOnly({&menu}, {&settings}));

  // Fight screen: thumb-sized hold buttons in the bottom corners, bars at the top, pause and result panels.
  flow.control = &fight;
  auto& fightAnim = fight.addComponent<Animator>();
  // "Hidden" slides the controls off the bottom of the screen, out of reach of touches.
  auto& fightSlide = fight.addComponent<SlideAnimator>();
  fightSlide.duration = 0.3f;
  fightSlide.unscaledTime = true;
  flow.control_Anim = &fightAnim;
  auto hold = [&](const std::string& name, Icon icon, Vec2 anchor, Vec2 pos, const char* down, const char* up) {
    Button& b = button(s, fight, name, "", "", anchor, pos, {110, 110},
                       {.fill = Color{30, 40, 70, 190}, .radius = 55, .icon = icon});
    b.gameObject().getComponent<Image>()->shape = ImageShape::Circle;
    b.onPress.push_back(op(&warrior, "WarriorController", down));
    if (up) b.onRelease.push_back(op(&warrior, "WarriorController", up));
    return &b;
  };
  hold("RunBack", Icon::ArrowLeft, {0, 0}, {95, 95}, "RunBack", "RunBackUp");
  hold("RunForward", Icon::ArrowRight, {0, 0}, {235, 95}, "RunForward", "RunForwardUp");
  hold("Attack", Icon::Sword, {1, 0}, {-95, 95}, "attacking", nullptr);
  hold("Shield", Icon::Shield, {1, 0}, {-235, 95}, "shield", "shieldOff");
  hold("Jump", Icon::Jump, {1, 0}, {-95, 235}, "Jump", "JumpingOff");
  hold("Sneak", Icon::Sneak, {1, 0}, {-235, 235}, "SneakDown", "SneakUp");
  // Bars: the hero's health and will on the left, the boss's health on the right.
  auto bar = [&](GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Color fill) -> Slider& {
    Slider& sl = slider(s, parent, name, anchor, pos, {360, 26}, 0, 100, 100);
    sl.interactable = false;
    sl.showHandle = false;
    sl.fillColor = fill;
    dynamicText(s, sl.gameObject(), "Value", {0.5f, 0.5f}, {0, 0}, {340, 26}, 18, palette::kText, true);
    return sl;
  };
  auto barText = [](Slider& sl) { return sl.gameObject().findChild("Value")->getComponent<Text>(); };
  Slider& heroHealth = bar(fight, "HeroHealth", {0, 1}, {210, -40}, Color{220, 60, 60, 255});
  Slider& heroWill = bar(fight, "WillBar", {0, 1}, {210, -76}, Color{240, 170, 50, 255});
  Slider& shieldBar = bar(fight, "ShieldBar", {0, 1}, {210, -112}, Color{120, 170, 230, 255});
  heroWill.gameObject().setActive(false);
  shieldBar.gameObject().setActive(false);
  flow.Will = &heroWill.gameObject();
  flow.ShieldHealth = &shieldBar.gameObject();
  if (auto* ws = warrior.getComponent<WarriorStats>()) {
    ws->HealthSlider = &heroHealth;
    ws->HealthBar = barText(heroHealth);
    ws->WillSlider = &heroWill;
    ws->WillBar = barText(heroWill);
  }
  if (wrig.shield)
    if (auto* ss = wrig.shield->getComponent<WarriorShieldStats>()) {
      ss->healthBar = &shieldBar;
      ss->healthText = barText(shieldBar);
    }
  Slider& bossHealth = bar(fight, "BossHealth", {1, 1}, {-210, -40}, Color{170, 80, 220, 255});
  if (auto* es = flow.Level_Enemy[1] ? flow.Level_Enemy[1]->getComponent<EnemyStats>() : nullptr) {
    es->HealthSlider = &bossHealth;
    es->HealthBar = barText(bossHealth);
  }
  Button& pause = button(s, fight, "Pause", "", "", {0.5f, 1}, {0, -50}, {80, 80}, {.icon = Icon::Pause});
  // The pause shades the whole fight and takes every touch; its card sits in the middle.
  GameObject& pausePanel = stretched(s, &canvas, "PauseCollider");
  pausePanel.addComponent<Image>().color = Color{0, 0, 0, 130};
  panel(s, pausePanel, "Card", {0.5f, 0.5f}, {0, 0}, {560, 360});
  label(s, pausePanel, "Title", "Пауза", "Paused", {0.5f, 0.5f}, {0, 120}, {500, 60}, 44, kGold, true);
  Button& resume = button(s, pausePanel, "Resume", "Продолжить", "Resume", {0.5f, 0.5f}, {0, 10}, {380, 76},
                          {.icon = Icon::Play, .fontSize = 26});
  Button& pRetry = button(s, pausePanel, "Retry", "Заново", "Retry", {0.5f, 0.5f}, {-100, -120}, {180, 70},
                          {.icon = Icon::Retry, .fontSize = 22});
  Button& pMenu = button(s, pausePanel, "Menu", "Меню", "Menu", {0.5f, 0.5f}, {100, -120}, {180, 70},
                         {.icon = Icon::Home, .fontSize = 22});
  pausePanel.setActive(false);
  flow.PauseCollider = &pausePanel;
  pause.onClick.push_back(op(&hub, "ToLevel_1", "Pause"));
  pause.onClick.push_back(Binding::setActive(&pausePanel, true));
  resume.onClick.push_back(Binding::setActive(&pausePanel, false));
  resume.onClick.push_back(op(&hub, "ToLevel_1", "UnPause"));
  pRetry.onClick.push_back(op(&hub, "ToLevel_1", "ToLevel_1_Again_BlackScreen"));
  pMenu.onClick.push_back(op(&hub, "ToLevel_1", "ToLevel_1_ToMenu_BlackScreen"));
  fight.setActive(false);

  Text& kills = dynamicText(s, canvas, "Mode2Kills", {0.5f, 1}, {0, -110}, {200, 50}, 34, kGold, true);
  kills.text = "0/3";
  kills.gameObject().setActive(false);
  flow.mode_2_kills_counter = &kills;
  // The result panel: the result word, the gold and the advert token; then retry or back to the menu.
  GameObject& result = panel(s, canvas, "Rewards", {0.5f, 0.5f}, {0, 0}, {620, 420}).gameObject();
  Text& winLose = dynamicText(s, result, "Win_Lose_Text", {0.5f, 1}, {0, -60}, {560, 70}, 52, kGold, true);
  label(s, result, "GoldLabel", "Золото", "Gold", {0.5f, 0.5f}, {-120, 40}, {200, 44}, 28);
  Text& goldText = dynamicText(s, result, "reward_Text", {0.5f, 0.5f}, {120, 40}, {200, 44}, 32, kGold, true);
  label(s, result, "TokenLabel", "Реклама за золото", "Adverts for gold", {0.5f, 0.5f}, {-120, -15}, {260, 44}, 24);
  Text& tokenText = dynamicText(s, result, "reward_Rewards", {0.5f, 0.5f}, {120, -15}, {200, 44}, 32, palette::kText, true);
  Button& retry = button(s, result, "Again", "Заново", "Retry", {0.5f, 0}, {-140, 60}, {240, 76}, {.icon = Icon::Retry, .fontSize = 26});
  retry.onClick.push_back(op(&hub, "ToLevel_1", "ToLevel_1_Again_BlackScreen"));
  Button& back2 = button(s, result, "ToMenu", "В меню", "Menu", {0.5f, 0}, {140, 60}, {240, 76}, {.icon = Icon::Home, .fontSize = 26});
  back2.onClick.push_back(op(&hub, "ToLevel_1", "ToLevel_1_ToMenu_BlackScreen"));
  result.setActive(false);
  flow.rewards = &result;
  buildMenuExtras(s, {.hub = &hub, .canvas = &canvas, .menu = &menu, .levels = &levels,
                      .golem = flow.Level_Enemy[1].get(), .toMenu = &back2.gameObject(),
                      .heroChoice = &heroChoice, .warrior = &warrior, .wizard = &wizard});
  for (int n = 1; n <= 10; ++n) {
    auto* frame = flow.Level_Enemy[n] ? flow.Level_Enemy[n]->getComponent<BossFight>() : nullptr;
    if (!frame) continue;
    frame->control = &fight;
    frame->controlHidden = &fightAnim;
    frame->mode_2_kills_counter = &kills;
    frame->rewards = &result;
    frame->reward_Text = &goldText;
    frame->reward_Rewards = &tokenText;
    frame->Win_Lose_Text = &winLose;
    frame->cam = &hub;
  }

  // Black screen: fades in and out over the transitions.
  GameObject& black = stretched(s, &canvas, "BlackScreen");
  auto& bi = black.addComponent<Image>();
  bi.color = Color{0, 0, 0, 0};
  bi.raycastTarget = false;
  auto& ba = black.addComponent<Animator>();
  ba.setBool("Hidden", true);
  auto& slide = black.addComponent<SlideAnimator>();
  slide.fade = true;
  flow.blackScreenAnim = &ba;

  GameObject& marker = s.create("BossMarker");
  auto& bm = marker.addComponent<BossMarker>();
  bm.cam = &hub;
  bm.order = 50;

  auto& menuHeroes = hub.addComponent<MenuHeroesView>();
  menuHeroes.heroes = {&warrior, &wizard};
  menuHeroes.coveringScreens = {&heroChoice, &levels};

  // The back key: the top-most way out first.
  auto& backKey = canvas.addComponent<BackKey>();
  auto backTo = [&](GameObject* o) {
    if (o) backKey.buttons.push_back(o);
  };
  backTo(askLevels->findChild("No"));
  backTo(askAll->findChild("No"));
  for (const char* msg : {"errorNotReady", "errorNotSup"})
    if (GameObject* m = canvas.findChild(msg)) backTo(m->findChild("Ok"));
  backTo(&resume.gameObject());
  backTo(&back2.gameObject());
  backTo(&pause.gameObject());
  for (int n = 1; n <= 10; ++n) backTo(modePanels[n]->findChild("Close"));
  backTo(&levelsBack.gameObject());
  backTo(&heroBack.gameObject());
  backTo(&sBack.gameObject());

  if (!notice_.empty()) {
    Image& np = panel(s, canvas, "Notice", {0.5f, 0}, {0, 60}, {1100, 80}, Color{60, 30, 10, 235});
    dynamicText(s, np.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {1080, 70}, 20, Color{255, 220, 170, 255}).text = notice_;
    Button& ok = button(s, np.gameObject(), "Ok", "OK", "OK", {1, 0.5f}, {-50, 0}, {80, 56}, {.fontSize = 22});
    ok.onClick.push_back(Binding::setActive(&np.gameObject(), false));
    backKey.buttons.insert(backKey.buttons.begin(), ObjRef(&ok.gameObject()));
  }
}

}  // namespace tt
