// The level select: ten level cards, a mode panel per level, and the rewarded-advert corner.
#include "content/bosses/boss_catalog.hpp"
#include "content/look/look.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "shell/reclam_rewards.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

// A mode badge: a star, dark while the mode is not won, gold once it is (its button is interactable).
Button& badge(Scene& s, GameObject& parent, const std::string& name, Vec2 pos) {
  // The button carries no click action of its own. Its interactable flag is the stored "mode won"
  // state, so the star and its flag can't drift apart.
  GameObject& o = element(s, &parent, name, {0.5f, 0.5f}, pos, {54, 54});
  auto& img = o.addComponent<Image>();
  img.color = Color{0, 0, 0, 0};
  // The badge is only a picture, so it must not catch touches. The clear colour above leaves just
  // the star visible.
  img.raycastTarget = false;
  auto& b = o.addComponent<Button>();
  b.interactable = false;
  b.disabledColor = Color{255, 255, 255, 255};
  Ref<Button> self(&b);
  // The painter reads the flag afresh at each paint, so winning a mode needs no redraw call. The
  // Ref is tested first, and a button that is gone counts as not won.
  img.icon = [self](Painter& p, Vec2 c, float sz) {
    bool won = self && self->interactable;
    look::drawIcon(p, Icon::Star, c, sz * 0.95f, won ? kGold : Color{70, 74, 90, 255});
    // The tick is placed from the icon size: for sz 100 it is 35 across and sits 30 right and 30
    // below the star's centre, while the star is 95.
    if (won) look::drawIcon(p, Icon::Check, {c.x + sz * 0.3f, c.y + sz * 0.3f}, sz * 0.35f, Color{120, 230, 120, 255});
  };
  return b;
}

// A level's boss names, or the trial's number while its boss is still to come.
struct Names {
  std::string ru, en;
};
Names bossNames(int level) {
  // The definition decides, not a list of levels: once a level gets a definition, its card and
  // panel title take the new name with no change here.
  if (const BossDefinition* def = bossDefinition(level)) return {def->nameRu, def->nameEn};
  return {"Скоро", "Coming soon"};
}

// A message panel with its own OK button.
Image& messagePanel(Scene& s, GameObject& canvas, const std::string& name, const std::string& ru, const std::string& en) {
  GameObject& p = floatingPanel(s, canvas, name, {0, -40}, {640, 220}, Color{40, 24, 60, 252});
  label(s, p, "Text", ru, en, {0.5f, 1}, {0, -65}, {580, 90}, 28, palette::kText, true);
  Button& ok = button(s, p, "Ok", "Понятно", "OK", {0.5f, 0}, {0, 50}, {220, 66}, {.icon = Icon::Check, .fontSize = 24});
  ok.onClick.push_back(Binding::setActive(&p, false));
  p.setActive(false);
  return *p.getComponent<Image>();
}

// The chosen mode's chooser: outlined in gold with a tick at its end, so it reads as chosen without
// its colour.
void markWhenChosen(Button& chooser, const ToLevel_1& flow, int level, int mode, Vec2 size) {
  Image* ci = chooser.gameObject().getComponent<Image>();
  // The old painter is copied before the field is overwritten, and the new one calls it first.
  // Without that copy the chooser would lose the icon it was built with.
  auto baseIcon = ci->icon;
  ci->icon = [baseIcon, ref = Ref<const ToLevel_1>(&flow), level, mode, size](Painter& pt, Vec2 c, float sz) {
    if (baseIcon) baseIcon(pt, c, sz);
    // Both level and mode must match, because all ten panels share one ChosingLevel and
    // ChosingMode. With level 3 and mode 2 chosen, mode 2's chooser on level 4 stays plain.
    if (!ref || ref->ChosingLevel != level || ref->ChosingMode != mode) return;
    Vec2 half = size * 0.5f;
    // The outline lies 6 units outside the button. For the 420 by 80 chooser, half is {210, 40},
    // so it reaches 216 to each side and 46 up and down.
    pt.roundedRectOutlined({c.x - half.x - 6, c.y - half.y - 6}, {c.x + half.x + 6, c.y + half.y + 6}, 18,
                           Color{0, 0, 0, 0}, kGold, 4);
    // The tick's place follows the button's height, to stay clear of the rounded end: 210 - 40 *
    // 0.75 puts it 180 right of the centre, with a disc of radius 16.8.
    Vec2 tick{c.x + half.x - half.y * 0.75f, c.y};
    pt.circle(tick, half.y * 0.42f, kGold);
    look::drawIcon(pt, Icon::Check, tick, half.y * 0.55f, Color{30, 60, 30, 255});
  };
}

}  // namespace

void buildLevelSelect(GameSceneParts& p) {
  Scene& s = p.s;
  ToLevel_1& flow = *p.flow;
  GameObject& levels = *p.levels;
  GameObject* hub = p.hub;
  label(s, levels, "Title", "Выберите испытание", "Choose a trial", {0.5f, 1}, {0, -60}, {900, 70}, 46, kGold, true);
  Button& levelsBack = button(s, levels, "Back", "Назад", "Back", {0, 0}, {150, 70}, {240, 76}, {.icon = Icon::ArrowLeft});
  levelsBack.onClick.push_back(showOnly({p.heroChoice}, {&levels}));
  p.back.levelsBack = &levelsBack.gameObject();
  auto& modePanels = p.modePanels;
  // The hero whose gold the fights pay, as opposed to the advert's gold in the corner.
  GameObject& purse = panel(s, levels, "HeroGold", {0, 1}, {170, -60}, {300, 84}).gameObject();
  {
    auto* img = purse.getComponent<Image>();
    img->icon = [hc = Ref<ChoesnHero>(p.heroes)](Painter& pt, Vec2 c, float sz) {
      Icon who = hc && hc->isWizard() ? Icon::Wizard : Icon::Warrior;
      look::drawIcon(pt, who, {c.x - 150 + sz * 0.5f, c.y}, sz * 0.62f, palette::kText);
    };
    label(s, purse, "Label", "Золото героя", "Hero's gold", {0, 0.5f}, {175, 18}, {190, 30}, 20, palette::kDim);
    Text& gold = goldAmount(s, purse, "Gold", {0, 0.5f}, {175, -16}, {190, 38}, 30);
    auto& writer = gold.gameObject().addComponent<HeroGoldText>();
    writer.cam = hub;
  }
  for (int n = 1; n <= 10; ++n) {
    std::string id = std::to_string(n);
    GameObject& mp = floatingPanel(s, *p.canvas, "Level_" + id + "_Type", {0, -20}, {840, 540}, Color{16, 20, 34, 252});
    mp.setActive(false);
    modePanels[n] = &mp;
    flow.Level_Type[n] = &mp;
  }
  for (int n = 1; n <= 10; ++n) {
    std::string id = std::to_string(n);
    const Names names = bossNames(n);
    const BossDefinition* def = bossDefinition(n);
    int col = (n - 1) % 5, row = (n - 1) / 5;
    Vec2 pos{-440.0f + col * 220.0f, 90.0f - row * 210.0f};
    Button& lb = button(s, levels, "Level_" + id, "", "", {0.5f, 0.5f}, pos, {190, 180},
                        {.fill = Color{36, 50, 84, 240}, .radius = 20});
    Ref<Button> self(&lb);
    // The emblem keeps inside its card, above the name.
    lb.gameObject().getComponent<Image>()->icon = [self, n](Painter& pt, Vec2 c, float sz) {
      bool open = self && self->interactable;
      // Above the name and the best line under it.
      const Vec2 at{c.x, c.y - sz * 0.16f};
      look::drawLevelEmblem(pt, bossLook(n), at, sz * (open ? 0.72f : 0.64f));
      if (!open) {
        pt.circle(at, sz * 0.38f, Color{10, 10, 16, 150});
        look::drawIcon(pt, Icon::Lock, at, sz * 0.46f, Color{210, 210, 220, 255});
      }
    };
    dynamicText(s, lb.gameObject(), "Number", {0.5f, 0}, {0, 42}, {180, 34}, 26, palette::kText, true).text =
        id + ". ";
    // One line inside the card's edge, however long the name is in either language.
    Text& name = label(s, lb.gameObject(), "Name", names.ru, names.en, {0.5f, 0}, {0, 42}, {172, 34}, 22, palette::kText, true);
    name.autoShrink = true;
    name.wrap = false;
    lb.gameObject().findChild("Number")->setActive(false);
    // The chosen hero's best ordinary fight of this level, under its name.
    Text& cardBest = dynamicText(s, lb.gameObject(), "Best", {0.5f, 0}, {0, 14}, {176, 22}, 15, Color{255, 214, 120, 255}, true);
    cardBest.autoShrink = true;
    cardBest.wrap = false;
    auto& cardBestText = cardBest.gameObject().addComponent<BestResultText>();
    cardBestText.cam = hub;
    cardBestText.level = n;
    if (n > 1) {
      lb.interactable = false;
      flow.Level[n] = &lb;
    }
    lb.onClick.push_back(opInt(hub, "ToLevel_1", "ChoseLevel", n));
    lb.onClick.push_back(Binding::lambda([ref = Ref<ToLevel_1>(&flow), n] {
      if (ref) ref->ChosingMode = modeToOpenWith(*ref, n);
    }));
    std::vector<GameObject*> others;
    for (int k = 1; k <= 10; ++k)
      if (k != n) others.push_back(modePanels[k]);
    lb.onClick.push_back(showOnly({modePanels[n]}, others));

    // The level's mode panel.
    GameObject& mp = *modePanels[n];
    label(s, mp, "Title", "Уровень " + id + ": " + names.ru, "Level " + id + ": " + names.en, {0.5f, 1},
          {0, -45}, {700, 60}, 36, kGold, true);
    if (!def)
      label(s, mp, "BossToCome", "Босс этого испытания ещё в пути: бой откроется, когда он придёт",
            "This trial's boss is still on his way: the fight opens when he arrives", {0.5f, 1}, {0, -84}, {700, 26},
            18, Color{255, 200, 120, 255}).autoShrink = true;
    for (int m = 1; m <= 3; ++m) {
      const ModeName& row = modeName(m);
      float y = 125.0f - (m - 1) * 112.0f;
      std::string mid = std::to_string(m);
      Button& chooser = button(s, mp, "Level_" + id + "_Type_" + mid + "_Chose", row.ru, row.en, {0.5f, 0.5f},
                               {-140, y}, {420, 80}, {.fill = Color{52, 84, 140, 255}, .fontSize = 26});
      label(s, chooser.gameObject(), "Hint", row.hintRu, row.hintEn, {0.5f, 0}, {0, -14}, {400, 24}, 16, palette::kDim);
      if (def) chooser.onClick.push_back(opInt(flow.Level_Enemy[n].get(), def->controller, "ChoseMode", m));
      // The mode is remembered for the play button even before the boss exists.
      chooser.onClick.push_back(Binding::lambda([ref = Ref<ToLevel_1>(&flow), m] {
        if (ref) ref->ChosingMode = m;
      }));
      Button& star = badge(s, mp, "Level_" + id + "_Type_" + mid, {135, y});
      // The chosen hero's best of this mode, beside its star.
      Text& best = dynamicText(s, mp, "Level_" + id + "_Type_" + mid + "_Best", {0.5f, 0.5f}, {285, y}, {220, 30}, 18,
                               Color{255, 214, 120, 255});
      best.autoShrink = true;
      best.wrap = false;
      auto& bestText = best.gameObject().addComponent<BestResultText>();
      bestText.cam = hub;
      bestText.level = n;
      bestText.mode = m;
      (m == 1 ? flow.Level_Type_1 : m == 2 ? flow.Level_Type_2 : flow.Level_Type_3)[n] = &star;
      // Modes 2 and 3 open once mode 1 is won.
      if (m > 1) {
        chooser.interactable = false;
        (m == 2 ? flow.Level_Type_2_Chose : flow.Level_Type_3_Chose)[n] = &chooser;
      }
      markWhenChosen(chooser, flow, n, m, {420, 80});
    }
    Button& go = button(s, mp, "Play", "В бой!", "Fight!", {0.5f, 0}, {120, 60}, {300, 80},
                        {.fill = Color{60, 140, 80, 255}, .icon = Icon::Sword});
    auto& ready = go.gameObject().addComponent<FightReady>();
    ready.cam = hub;
    ready.level = n;
    ready.bossBuilt = def != nullptr;
    go.onClick.push_back(op(hub, "ToLevel_1", "ToLevel_1_BlackScreen"));
    Button& close = button(s, mp, "Close", "Закрыть", "Close", {0.5f, 0}, {-200, 60}, {240, 70},
                           {.fill = Color{70, 70, 90, 255}, .icon = Icon::Close, .fontSize = 24});
    close.onClick.push_back(Binding::setActive(&mp, false));
  }
}

void buildAdvertCorner(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject* hub = p.hub;
  auto* rewards = hub->getComponent<ReclamRewards>();
  // Level select: watch an advert for gold. The screen is reached only with a hero chosen, and the button
  // is also off without one, so a finished advert always has someone to pay.
  GameObject& corner = panel(s, *p.levels, "AdvertCorner", {1, 0}, {-300, 80}, {560, 140}).gameObject();
  Button& watch = button(s, corner, "Advert", "Смотреть", "Watch", {0, 0.5f}, {120, 18}, {210, 72},
                         {.fill = Color{70, 60, 110, 255}, .icon = Icon::Advert, .fontSize = 24});
  watch.onClick.push_back(op(hub, "ReclamRewards", "showRewards"));
  // What the next advert pays the hero, not what he has: the hero's own gold is at the top.
  auto rowLabel = [&](const char* name, const char* ru, const char* en, float y) {
    Text& t = label(s, corner, name, ru, en, {0, 0.5f}, {310, y}, {150, 30}, 20, palette::kDim);
    t.alignment = TextAlign::Left;
    t.autoShrink = true;
  };
  rowLabel("GoldLabel", "Реклама даст", "Advert pays", 40);
  Text& goldText = goldAmount(s, corner, "AdvertGoldText", {0, 0.5f}, {462, 40}, {130, 32}, 24);
  rowLabel("CountLabel", "Осталось реклам", "Adverts left", 0);
  Text& countText = dynamicText(s, corner, "rewardsText", {0, 0.5f}, {480, 0}, {94, 30}, 24, palette::kText, true);
  countText.alignment = TextAlign::Left;
  // Why the pay grows, or how to earn an advert when none is left.
  Text& why = dynamicText(s, corner, "Why", {0.5f, 0}, {0, 24}, {530, 30}, 17, palette::kDim);
  why.autoShrink = true;
  why.wrap = false;
  auto& state = watch.gameObject().addComponent<AdvertButton>();
  state.cam = hub;
  state.why = &why;
  Image& notReady = messagePanel(s, *p.canvas, "errorNotReady", "Реклама пока не готова. Попробуйте позже.",
                                 "No advert is ready yet. Try again later.");
  Image& notSupported = messagePanel(s, *p.canvas, "errorNotSup", "Реклама не поддерживается на этом устройстве.",
                                     "Adverts are not supported on this device.");
  for (Image* m : {&notReady, &notSupported}) p.back.messages.push_back(m->gameObject().findChild("Ok"));
  if (rewards) {
    rewards->AdvertGoldText = &goldText;
    rewards->rewardsText = &countText;
    rewards->errorNotReady = &notReady;
    rewards->errorNotSup = &notSupported;
  }

  // One ordinary advert per run, on the way back from a fight.
  if (p.back.resultToMenu)
    if (auto* b = p.back.resultToMenu->getComponent<Button>()) b->onClick.push_back(op(hub, "ReclamRewards", "showMenu"));
}

}  // namespace tt
