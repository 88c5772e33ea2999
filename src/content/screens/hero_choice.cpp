// The hero choice: two cards with the heroes drawn on them, the chosen hero's stats, the way on.
#include "content/look/look.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "content/views.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

// The two cards and the stats panel, side by side about the screen's middle, 40 apart.
constexpr float kWarriorCardX = -330, kWizardCardX = 10, kStatsX = 340;

// One line of the stats panel. The target points at a Text reference inside the hero's stats
// component, so filling a row here is what connects that component to the label it writes.
struct StatRow {
  const char* ru;
  const char* en;
  Ref<Text>* target;
};

// A column of "name  value" rows; the hero's stats component writes the values each frame.
GameObject& statsGroup(Scene& s, GameObject& panelObj, const std::string& name, const std::vector<StatRow>& rows) {
  // The rows share one parent that covers the whole panel, so a hero's stats can be shown or
  // hidden with a single switch.
  GameObject& g = stretched(s, &panelObj, name);
  // Offsets are from the panel's top edge and each row takes 40. The wizard's eight rows therefore
  // run from -80 to -360, which nearly fills the 380-high panel; a ninth would land at -400,
  // outside it.
  float y = -80;
  for (const StatRow& r : rows) {
    Text& n = label(s, g, std::string("Name_") + r.en, r.ru, r.en, {0.5f, 1}, {-50, y}, {180, 30}, 17, palette::kDim);
    // Names in either language must stay on one line, because a wrapped second line would run into
    // the row 40 below.
    n.autoShrink = true;
    n.wrap = false;
    Text& v = dynamicText(s, g, std::string("Value_") + r.en, {0.5f, 1}, {94, y}, {96, 30}, 22, palette::kText, true);
    v.autoShrink = true;
    v.wrap = false;
    *r.target = &v;
    y -= 40;
  }
  // Starts hidden; HeroStatsPanel::update turns on the group of the chosen hero.
  g.setActive(false);
  return g;
}

// Builds both heroes' groups in the same place and leaves the choice between them to
// HeroStatsPanel. A hero with no stats component gets no group, and the view's reference to it
// stays empty, which its update allows for.
void buildHeroStats(GameSceneParts& p) {
  Scene& s = p.s;
  // Beside the two cards, with the same gap between it and them as between the cards.
  Image& pn = panel(s, *p.heroChoice, "HeroStats", {0.5f, 0.5f}, {kStatsX, 10}, {300, 380});
  GameObject& po = pn.gameObject();
  label(s, po, "Title", "Герой", "Hero", {0.5f, 1}, {0, -35}, {280, 40}, 28, kGold, true);
  auto& view = po.addComponent<HeroStatsPanel>();
  view.cam = p.hub;
  if (auto* ws = p.warrior ? p.warrior->getComponent<WarriorStats>() : nullptr)
    view.warriorGroup = &statsGroup(s, po, "Warrior", {{"Золото", "Gold", &ws->GoldText},
                                                         {"Урон", "Damage", &ws->DamageText},
                                                         {"Броня", "Armour", &ws->ArmorText},
                                                         {"Защита от магии", "Magic resist", &ws->MagicResistText},
                                                         {"Здоровье", "Health", &ws->HealthText},
                                                         {"Воля", "Will", &ws->WillText},
                                                         {"Скорость", "Speed", &ws->AttackSpeedText}});
  if (auto* zs = p.wizard ? p.wizard->getComponent<WizardStats>() : nullptr)
    view.wizardGroup = &statsGroup(s, po, "Wizard", {{"Золото", "Gold", &zs->GoldText},
                                                       {"Сила чар", "Spell power", &zs->SpellDamageText},
                                                       {"Броня", "Armour", &zs->ArmorText},
                                                       {"Защита от магии", "Magic resist", &zs->MagicResistText},
                                                       {"Здоровье", "Health", &zs->HealthText},
                                                       {"Мана", "Mana", &zs->ManaText},
                                                       {"Восстановление", "Mana regen", &zs->ManaRegenerationText},
                                                       {"Мана на шар", "Fireball mana", &zs->NeedManaText}});
  // Sits in the middle of the same panel as the two groups, so it may show only while neither of
  // them does.
  Text& hint = label(s, po, "Hint", "Выберите героя, чтобы увидеть его силы", "Choose a hero to see his strengths",
                     {0.5f, 0.5f}, {0, 0}, {260, 120}, 22, palette::kDim);
  view.hint = &hint.gameObject();
}

}  // namespace

// Builds the screen from one card recipe used twice. A card's click list both records the choice
// on the hub and swaps which hero object is active; the outline, the stats panel and the way on
// then read the recorded choice for themselves.
void buildHeroChoice(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject& heroChoice = *p.heroChoice;
  label(s, heroChoice, "Title", "Выберите героя", "Choose your hero", {0.5f, 1}, {0, -70}, {900, 80}, 50, kGold, true);
  auto heroCard = [&](const char* name, const char* ru, const char* en, float x, GameObject& me, GameObject& other,
                      const char* chooseOp, bool isWarrior) {
    // The button gets no caption of its own: the figure takes up the middle, and the name is a
    // separate label at the bottom edge.
    Button& card = button(s, heroChoice, name, "", "", {0.5f, 0.5f}, {x, 10}, {300, 380},
                          {.fill = Color{30, 40, 64, 235}, .radius = 22});
    auto* img = card.gameObject().getComponent<Image>();
    // The drawing runs long after this function has returned, so it keeps references it can test
    // on each draw and captures nothing by reference from the builder.
    Ref<ChoesnHero> hc(p.heroes);
    ObjRef meRef(&me);
    img->icon = [hc, meRef, isWarrior](Painter& pt, Vec2 c, float sz) {
      bool chosen = hc && meRef && hc->Hero == meRef;
      if (chosen) pt.circle({c.x, c.y}, sz * 0.48f, Color{240, 196, 70, 50});
      // Built on the first draw and shared by both cards. The figures stand in the idle pose
      // whatever the real hero's animation is doing.
      static AnimState idle = [] { AnimState a; a.setBool("Idle", true); return a; }();
      look::PoseInput in;
      // Dressed as he is now.
      if (auto* view = meRef ? meRef->getComponent<CharacterView>() : nullptr) in.gear = view->wornGear();
      pt.push();
      // Puts the drawing's origin below the card's centre and flips y. With sz at 360, the origin
      // lies 151.2 below the centre and one world unit takes 100 card units.
      pt.translate({c.x, c.y + sz * 0.42f});
      pt.scale({sz / 3.6f, -sz / 3.6f});  // world units (y up) into the card (y down)
      if (isWarrior) look::drawWarrior(pt, idle, in); else look::drawWizard(pt, idle, in);
      // The flip and scale must be undone before the tick is drawn, since its position and size
      // are given in card coordinates.
      pt.pop();
      if (chosen) look::drawIcon(pt, Icon::Check, {c.x + sz * 0.3f, c.y - sz * 0.4f}, sz * 0.18f, Color{120, 230, 120, 255});
    };
    label(s, card.gameObject(), "Name", ru, en, {0.5f, 0}, {0, 36}, {280, 50}, 32, palette::kText, true);
    // Each hero keeps his own gold: shown on his card, chosen or not.
    Text& gold = goldAmount(s, card.gameObject(), "Gold", {0, 1}, {100, -32}, {170, 36}, 26);
    gold.autoShrink = true;
    gold.wrap = false;
    auto& writer = gold.gameObject().addComponent<HeroGoldText>();
    writer.cam = p.hub;
    // Ties the amount to this card's hero. Left empty, HeroGoldText would follow the chosen hero
    // and both cards would show the same gold.
    writer.hero = &me;
    // Choosing also makes this hero's object active and the other's inactive, so changing from one
    // card to the other leaves one hero in play.
    card.onClick.push_back(op(p.hub, "ChoesnHero", chooseOp));
    card.onClick.push_back(Binding::setActive(&me, true));
    card.onClick.push_back(Binding::setActive(&other, false));
  };
  // The two calls pass the same pair of heroes in opposite order: the first is the card's own, the
  // second the one it switches off.
  heroCard("WarriorCard", "Воин", "Warrior", kWarriorCardX, *p.warrior, *p.wizard, "choseWarrior", true);
  heroCard("WizardCard", "Маг", "Wizard", kWizardCardX, *p.wizard, *p.warrior, "choseWizard", false);
  Button& toLevels = button(s, heroChoice, "ToLevels", "К уровням", "To the levels", {1, 0}, {-170, 70}, {280, 80},
                            {.icon = Icon::ArrowRight});
  // Keeps the button off until a hero is chosen, so this way to the levels cannot be taken without
  // one.
  toLevels.gameObject().addComponent<NeedsHero>().cam = p.hub;
  toLevels.onClick.push_back(showOnly({p.levels}, {&heroChoice}));
  Button& heroBack = button(s, heroChoice, "Back", "Назад", "Back", {0, 0}, {150, 70}, {240, 76}, {.icon = Icon::ArrowLeft});
  heroBack.onClick.push_back(showOnly({p.menu}, {&heroChoice}));
  p.back.heroBack = &heroBack.gameObject();
  buildHeroStats(p);
}

}  // namespace tt
