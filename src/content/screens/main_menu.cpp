// The main menu, and the difficulty choice: the menu's three preset buttons and the first-run panel.
#include "content/content_tables.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "enemies/difficulty_level.hpp"
#include "progress/to_level_1.hpp"
#include "shell/reclam_rewards.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

struct Preset {
  const char* name;  // object name
  const char* op;    // difficultyLevel's operation
  const char* ru;
  const char* en;
  const char* hintRu;
  const char* hintEn;
  Color fill;
};
const Preset kPresets[3] = {
    {"Easy", "easy", "Легко", "Easy", "Боссы слабее", "Weaker bosses", Color{50, 120, 70, 255}},
    {"Normal", "normal", "Нормально", "Normal", "Как задумано", "As intended", Color{48, 92, 160, 255}},
    {"Hard", "hard", "Сложно", "Hard", "Для опытных", "For the seasoned", Color{150, 60, 50, 255}},
};

// The first press on any difficulty button also records that the choice was made; the preset's own
// commit right after it makes that record durable.
void bindPreset(Button& b, GameObject* hub, const Preset& preset) {
  b.onClick.push_back(op(hub, "ReclamRewards", "dlevelchose"));
  b.onClick.push_back(op(hub, "difficultyLevel", preset.op));
}

}  // namespace

void buildMainMenu(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject& menu = *p.menu;
  label(s, menu, "Title", "Десять испытаний", "Ten Trials", {0.5f, 1}, {0, -90}, {900, 100}, 70, kGold, true);
  Button& play = button(s, menu, "Play", "Играть", "Play", {0.5f, 0.5f}, {0, 70}, {380, 86}, {.icon = Icon::Play});
  play.onClick.push_back(showOnly({p.heroChoice}, {&menu}));
  Button& toSettings = button(s, menu, "SettingsButton", "Настройки", "Settings", {0.5f, 0.5f}, {0, -35}, {380, 76},
                              {.icon = Icon::Gear, .fontSize = 26});
  toSettings.onClick.push_back(showOnly({p.settings}, {&menu}));
  Button& quit = button(s, menu, "Quit", "Выход", "Quit", {0.5f, 0.5f}, {0, -130}, {380, 76},
                        {.fill = palette::kDanger, .icon = Icon::Door, .fontSize = 26});
  p.quitButtons.push_back(&quit);
  p.back.menuQuit = &quit.gameObject();
}

void buildDifficultyChoice(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject* hub = p.hub;
  auto& rewards = hub->addComponent<ReclamRewards>();
  rewards.cam = hub;
  auto& difficulty = hub->addComponent<difficultyLevel>();
  // Checked as the scene is built, so a bad row stops the game at start.
  difficulty.presets = std::make_shared<const PresetTable>(PresetTable::fromConfig(p.data.presets));
  difficulty.privacyAddress = privacyUrl(p.data.settings);
  // Every boss and attack a preset writes, as the boss definitions name them.
  for (const BossDefinition* def : bossDefinitions()) {
    const BuiltBoss& built = p.bosses[static_cast<size_t>(def->level)];
    difficulty.rows.push_back({.name = def->presetRow, .object = built.boss, .boss = true, .mana = def->presetMana});
    for (const auto& [row, obj] : built.attacks) difficulty.rows.push_back({.name = row, .object = obj, .boss = false});
  }

  // Menu: the three presets in the bottom-right corner, the chosen one marked.
  GameObject& box = panel(s, *p.menu, "Difficulty", {1, 0}, {-270, 100}, {510, 165}).gameObject();
  label(s, box, "Title", "Сложность", "Difficulty", {0.5f, 1}, {0, -24}, {440, 36}, 26, kGold, true);
  Ref<Text>* marks[3] = {&difficulty.EASY, &difficulty.NORMAL, &difficulty.HARD};
  for (int i = 0; i < 3; ++i) {
    const Preset& pr = kPresets[i];
    float x = -160.0f + 160.0f * static_cast<float>(i);
    Button& b = button(s, box, pr.name, pr.ru, pr.en, {0.5f, 0.5f}, {x, 2}, {150, 56}, {.fill = pr.fill, .fontSize = 20});
    bindPreset(b, hub, pr);
    Text& mark = label(s, box, std::string(pr.name) + "Mark", "выбрано", "chosen", {0.5f, 0}, {x, 20}, {150, 26}, 18, kGold, true);
    mark.gameObject().setActive(false);
    *marks[i] = &mark;
  }
  // The privacy page opens from a plain link-like button under the menu.
  Button& privacy = button(s, *p.menu, "Privacy", "Политика конфиденциальности", "Privacy policy", {0, 0},
                           {175, 40}, {320, 50}, {.fill = Color{30, 36, 56, 220}, .edge = Color{90, 110, 150, 160}, .fontSize = 18});
  privacy.onClick.push_back(op(hub, "difficultyLevel", "privPolic"));

  // The first run asks for a difficulty before anything else.
  // A full-screen shade takes every touch meant for the menu behind; the card sits in its middle.
  GameObject& first = stretched(s, p.canvas, "DiffLevelChose");
  first.addComponent<Image>().color = palette::kShade;
  panel(s, first, "Card", {0.5f, 0.5f}, {0, 0}, {820, 420}, Color{16, 20, 34, 250});
  label(s, first, "Title", "Выберите сложность", "Choose the difficulty", {0.5f, 0.5f}, {0, 150}, {760, 60}, 42, kGold, true);
  label(s, first, "Hint", "Её можно сменить в меню в любой момент", "You can change it in the menu at any time",
        {0.5f, 0.5f}, {0, 95}, {760, 36}, 22, palette::kDim);
  for (int i = 0; i < 3; ++i) {
    const Preset& pr = kPresets[i];
    float x = -250.0f + 250.0f * static_cast<float>(i);
    Button& b = button(s, first, pr.name, pr.ru, pr.en, {0.5f, 0.5f}, {x, -20}, {220, 90}, {.fill = pr.fill, .fontSize = 28});
    label(s, first, std::string(pr.name) + "Hint", pr.hintRu, pr.hintEn, {0.5f, 0.5f}, {x, -95}, {230, 30}, 20, palette::kDim);
    bindPreset(b, hub, pr);
    b.onClick.push_back(Binding::setActive(&first, false));
  }
  first.setActive(false);
  rewards.diffLevelChose = first.getComponent<Image>();
}

}  // namespace tt
