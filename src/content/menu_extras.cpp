/*
 * Builds several pieces of the menu interface and supplies small components that keep parts of it
 * in step with the game on each update. buildMenuExtras puts ReclamRewards and difficultyLevel on
 * the hub, then creates buttons whose click bindings name operations on those two, and hands them
 * the texts and panels they work with. The hub is the shared meeting point: NeedsHero and
 * HeroStatsPanel look up ChoesnHero through it to learn whether a hero is chosen, and which. The
 * update methods poll that state instead of being told of changes, so they keep no copy that could
 * go stale.
 */
#include "content/menu_extras.hpp"

#include <vector>

#include "content/ui_kit.hpp"
#include "content/views.hpp"
#include "enemies/difficulty_level.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/reclam_rewards.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

// One difficulty as both choosers show it: the menu box and the first-run card build their buttons
// from the same entry, so name, operation and colour can't drift apart. The two hint texts appear
// on the first-run card.
struct Preset {
  const char* name;  // object name
  const char* op;    // difficultyLevel's operation
  const char* ru;
  const char* en;
  const char* hintRu;
  const char* hintEn;
  Color fill;
};
// The order matters: buildMenuExtras pairs entry i with marks[i], which lists EASY, NORMAL, HARD.
// Reordering one without the other would put the "chosen" mark under the wrong button.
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

// A message panel with its own OK button.
Image& messagePanel(Scene& s, GameObject& canvas, const std::string& name, const std::string& ru, const std::string& en) {
  Image& p = panel(s, canvas, name, {0.5f, 0.5f}, {0, -40}, {640, 220}, Color{40, 24, 60, 245});
  label(s, p.gameObject(), "Text", ru, en, {0.5f, 1}, {0, -65}, {580, 90}, 28, palette::kText, true);
  Button& ok = button(s, p.gameObject(), "Ok", "Понятно", "OK", {0.5f, 0}, {0, 50}, {220, 66}, {.icon = Icon::Check, .fontSize = 24});
  // OK hides the panel but doesn't destroy it, so the reference that ReclamRewards holds stays
  // good and the message can be shown again.
  ok.onClick.push_back(Binding::setActive(&p.gameObject(), false));
  p.gameObject().setActive(false);
  return p;
}

}  // namespace

void NeedsHero::reflect(TypeBuilder<NeedsHero>& b) { b.field("cam", &NeedsHero::cam); }
TT_REGISTER(NeedsHero)

void NeedsHero::refresh() {
  // Runs from onEnable as well as update, so a button that has just come up doesn't wait for its
  // next update to get the right state. With no ChoesnHero found, the button is off, the same as
  // with no hero chosen.
  auto* b = gameObject().getComponent<Button>();
  auto* h = hubGet<ChoesnHero>(cam);
  if (b) b->interactable = h && h->Hero;
}

void HeroStatsPanel::reflect(TypeBuilder<HeroStatsPanel>& b) {
  b.field("cam", &HeroStatsPanel::cam)
      .field("warriorGroup", &HeroStatsPanel::warriorGroup)
      .field("wizardGroup", &HeroStatsPanel::wizardGroup)
      .field("hint", &HeroStatsPanel::hint);
}
TT_REGISTER(HeroStatsPanel)

void HeroStatsPanel::update() {
  // A missing ChoesnHero counts as no choice: both flags are false and the hint shows.
  auto* h = hubGet<ChoesnHero>(cam);
  bool warrior = h && h->isWarrior(), wizard = h && h->isWizard();
  // A group is null when its hero had no stats component at build time. Choosing that hero then
  // hides the hint and shows no rows.
  if (warriorGroup) warriorGroup->setActive(warrior);
  if (wizardGroup) wizardGroup->setActive(wizard);
  if (hint) hint->setActive(!warrior && !wizard);
}

void BackKey::reflect(TypeBuilder<BackKey>& b) { b.field("buttons", &BackKey::buttons); }
TT_REGISTER(BackKey)

void BackKey::update() {
  if (!engine().input().getKeyDown(Key::Escape)) return;
  UiSystem& ui = gameObject().scene().ui();
  // List order is priority. An entry that is null, has no Button, is inactive or is refused by
  // clickButton is passed over and the next one is tried; the first accepted click ends the loop,
  // so one key press never presses two buttons.
  for (const ObjRef& o : buttons) {
    auto* b = o ? o->getComponent<Button>() : nullptr;
    // clickButton needs somewhere to put its reason for refusing; here a refusal just means trying
    // the next button.
    std::string why;
    if (b && o->activeInHierarchy() && ui.clickButton(*b, why)) return;
  }
}

void MenuHeroesView::reflect(TypeBuilder<MenuHeroesView>& b) {
  b.field("heroes", &MenuHeroesView::heroes).field("coveringScreens", &MenuHeroesView::coveringScreens);
}
TT_REGISTER(MenuHeroesView)

void MenuHeroesView::update() {
  bool covered = false;
  // One active screen is enough to cover the heroes; null entries count as not covering.
  for (const ObjRef& o : coveringScreens) covered = covered || (o && o->activeInHierarchy());
  for (const ObjRef& h : heroes)
    if (auto* v = h ? h->getComponent<CharacterView>() : nullptr) v->setEnabled(!covered);
}

namespace {

// One line of a stats column. The English text also becomes part of the row's object names, so it
// should differ between rows of a group.
struct StatRow {
  const char* ru;
  const char* en;
  // Address of a field inside the hero's stats component, which statsGroup fills with the new
  // value text. The component must therefore exist before the rows are built.
  Ref<Text>* target;
};

// A column of "name  value" rows; the hero's stats component writes the values each frame.
GameObject& statsGroup(Scene& s, GameObject& panelObj, const std::string& name, const std::vector<StatRow>& rows) {
  GameObject& g = stretched(s, &panelObj, name);
  // Rows start 80 below the top edge, leaving room for the title, and step down by 40: seven rows
  // run from -80 to -320 in a panel 380 high. An eighth would land at -360, nearly on the bottom
  // edge.
  float y = -80;
  for (const StatRow& r : rows) {
    label(s, g, std::string("Name_") + r.en, r.ru, r.en, {0.5f, 1}, {-42, y}, {186, 30}, 17, palette::kDim);
    Text& v = dynamicText(s, g, std::string("Value_") + r.en, {0.5f, 1}, {92, y}, {80, 30}, 22, palette::kText, true);
    *r.target = &v;
    y -= 40;
  }
  // Starts hidden; HeroStatsPanel::update turns on the group of the chosen hero.
  g.setActive(false);
  return g;
}

void buildHeroStats(Scene& s, const MenuExtrasParts& parts) {
  if (!parts.heroChoice) return;
  Image& p = panel(s, *parts.heroChoice, "HeroStats", {1, 0.5f}, {-150, 10}, {280, 380});
  GameObject& po = p.gameObject();
  label(s, po, "Title", "Герой", "Hero", {0.5f, 1}, {0, -35}, {260, 40}, 28, kGold, true);
  auto& view = po.addComponent<HeroStatsPanel>();
  view.cam = parts.hub;
  // The row list takes addresses of fields in ws, so it can be built only when the component is
  // there. Otherwise warriorGroup stays null, which update allows for. The wizard's group follows
  // the same rule.
  if (auto* ws = parts.warrior ? parts.warrior->getComponent<WarriorStats>() : nullptr)
    view.warriorGroup = &statsGroup(s, po, "Warrior", {{"Золото", "Gold", &ws->GoldText},
                                                         {"Урон", "Damage", &ws->DamageText},
                                                         {"Броня", "Armour", &ws->ArmorText},
                                                         {"Защита от магии", "Magic resist", &ws->MagicResistText},
                                                         {"Здоровье", "Health", &ws->HealthText},
                                                         {"Воля", "Will", &ws->WillText},
                                                         {"Скорость удара", "Attack speed", &ws->AttackSpeedText}});
  if (auto* zs = parts.wizard ? parts.wizard->getComponent<WizardStats>() : nullptr)
    view.wizardGroup = &statsGroup(s, po, "Wizard", {{"Золото", "Gold", &zs->GoldText},
                                                       {"Сила чар", "Spell power", &zs->SpellDamageText},
                                                       {"Броня", "Armour", &zs->ArmorText},
                                                       {"Защита от магии", "Magic resist", &zs->MagicResistText},
                                                       {"Здоровье", "Health", &zs->HealthText},
                                                       {"Мана", "Mana", &zs->ManaText},
                                                       {"Восстановление", "Mana regen", &zs->ManaRegenerationText}});
  Text& hint = label(s, po, "Hint", "Выберите героя, чтобы увидеть его силы", "Choose a hero to see his strengths",
                     {0.5f, 0.5f}, {0, 0}, {240, 120}, 22, palette::kDim);
  view.hint = &hint.gameObject();
}

}  // namespace

// hub, canvas, menu and levels must be set, as they are used without a check. golem, toMenu,
// heroChoice, warrior and wizard may be null, and what depends on them is left out. The stats
// components must already be on the warrior and wizard.
void buildMenuExtras(Scene& s, const MenuExtrasParts& parts) {
  buildHeroStats(s, parts);
  GameObject* hub = parts.hub;
  auto& rewards = hub->addComponent<ReclamRewards>();
  rewards.cam = hub;
  auto& difficulty = hub->addComponent<difficultyLevel>();
  difficulty.golem = parts.golem;
  if (parts.golem) difficulty.golemStone = parts.golem->findChild("golemStone");

  // Menu: the three presets in the bottom-right corner, the chosen one marked.
  GameObject& box = panel(s, *parts.menu, "Difficulty", {1, 0}, {-270, 100}, {510, 165}).gameObject();
  label(s, box, "Title", "Сложность", "Difficulty", {0.5f, 1}, {0, -24}, {440, 36}, 26, kGold, true);
  // Addresses of the difficulty component's own fields, in the order of kPresets, so the loop can
  // store each mark as it creates it.
  Ref<Text>* marks[3] = {&difficulty.EASY, &difficulty.NORMAL, &difficulty.HARD};
  for (int i = 0; i < 3; ++i) {
    const Preset& pr = kPresets[i];
    // Gives x = -160, 0 and 160; with buttons 150 wide, a gap of 10 stays between neighbours.
    float x = -160.0f + 160.0f * static_cast<float>(i);
    Button& b = button(s, box, pr.name, pr.ru, pr.en, {0.5f, 0.5f}, {x, 2}, {150, 56}, {.fill = pr.fill, .fontSize = 20});
    bindPreset(b, hub, pr);
    Text& mark = label(s, box, std::string(pr.name) + "Mark", "выбрано", "chosen", {0.5f, 0}, {x, 20}, {150, 26}, 18, kGold, true);
    // All three marks start hidden: nothing here knows which preset is in force, so
    // difficultyLevel receives the marks through its fields.
    mark.gameObject().setActive(false);
    *marks[i] = &mark;
  }
  // The privacy page opens from a plain link-like button under the menu.
  Button& privacy = button(s, *parts.menu, "Privacy", "Политика конфиденциальности", "Privacy policy", {0, 0},
                           {175, 40}, {320, 50}, {.fill = Color{30, 36, 56, 220}, .edge = Color{90, 110, 150, 160}, .fontSize = 18});
  privacy.onClick.push_back(op(hub, "difficultyLevel", "privPolic"));

  // The first run asks for a difficulty before anything else.
  // A full-screen shade takes every touch meant for the menu behind; the card sits in its middle.
  GameObject& first = stretched(s, parts.canvas, "DiffLevelChose");
  // This Image is both the shade and the handle by which ReclamRewards gets the whole panel, so it
  // has to sit on the root object, not on the card.
  first.addComponent<Image>().color = Color{0, 0, 0, 150};
  panel(s, first, "Card", {0.5f, 0.5f}, {0, 0}, {820, 420}, Color{16, 20, 34, 250});
  label(s, first, "Title", "Выберите сложность", "Choose the difficulty", {0.5f, 0.5f}, {0, 150}, {760, 60}, 42, kGold, true);
  label(s, first, "Hint", "Её можно сменить в меню в любой момент", "You can change it in the menu at any time",
        {0.5f, 0.5f}, {0, 95}, {760, 36}, 22, palette::kDim);
  for (int i = 0; i < 3; ++i) {
    const Preset& pr = kPresets[i];
    // Gives x = -250, 0 and 250; with buttons 220 wide the row spans 720 of the card's 820.
    float x = -250.0f + 250.0f * static_cast<float>(i);
    Button& b = button(s, first, pr.name, pr.ru, pr.en, {0.5f, 0.5f}, {x, -20}, {220, 90}, {.fill = pr.fill, .fontSize = 28});
    label(s, first, std::string(pr.name) + "Hint", pr.hintRu, pr.hintEn, {0.5f, 0.5f}, {x, -95}, {230, 30}, 20, palette::kDim);
    bindPreset(b, hub, pr);
    // Added after the preset's own two bindings, and only to these buttons: the menu's presets
    // have no panel to close.
    b.onClick.push_back(Binding::setActive(&first, false));
  }
  // Built hidden, so it stays out of the way until something activates it.
  first.setActive(false);
  rewards.diffLevelChose = first.getComponent<Image>();

  // Level select: watch an advert for gold. The screen is reached only with a hero chosen, and the button
  // is also off without one, so a finished advert always has someone to pay.
  GameObject& corner = panel(s, *parts.levels, "AdvertCorner", {1, 0}, {-270, 70}, {500, 110}).gameObject();
  Button& watch = button(s, corner, "Advert", "Смотреть", "Watch", {0, 0.5f}, {120, 0}, {210, 76},
                         {.fill = Color{70, 60, 110, 255}, .icon = Icon::Advert, .fontSize = 24});
  watch.onClick.push_back(op(hub, "ReclamRewards", "showRewards"));
  // Goes on the button's own object because refresh looks for the Button beside itself.
  watch.gameObject().addComponent<NeedsHero>().cam = hub;
  label(s, corner, "GoldLabel", "Золото", "Gold", {0, 0.5f}, {330, 22}, {150, 30}, 20, palette::kDim);
  Text& goldText = dynamicText(s, corner, "AdvertGoldText", {0, 0.5f}, {445, 22}, {80, 30}, 24, kGold, true);
  label(s, corner, "CountLabel", "Осталось", "Left", {0, 0.5f}, {330, -20}, {150, 30}, 20, palette::kDim);
  Text& countText = dynamicText(s, corner, "rewardsText", {0, 0.5f}, {445, -20}, {80, 30}, 24, palette::kText, true);
  // The two dynamic texts are created empty of meaning here; ReclamRewards gets them as its fields
  // for the gold and the remaining count.
  rewards.AdvertGoldText = &goldText;
  rewards.rewardsText = &countText;
  rewards.errorNotReady = &messagePanel(s, *parts.canvas, "errorNotReady", "Реклама пока не готова. Попробуйте позже.",
                                        "No advert is ready yet. Try again later.");
  rewards.errorNotSup = &messagePanel(s, *parts.canvas, "errorNotSup", "Реклама не поддерживается на этом устройстве.",
                                      "Adverts are not supported on this device.");

  // One ordinary advert per run, on the way back from a fight.
  if (parts.toMenu)
    if (auto* b = parts.toMenu->getComponent<Button>()) b->onClick.push_back(op(hub, "ReclamRewards", "showMenu"));
}

}  // namespace tt
