// The fight screen: thumb-sized hold buttons in the bottom corners, the bars at the top, the pause and
// result panels, and every boss's frame wired to them.
#include "content/scene_parts.hpp"
#include "content/screens/fight_views.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ui/slide_animator.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "shell/app_focus.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

void buildFightScreen(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject* hub = p.hub;
  ToLevel_1& flow = *p.flow;
  GameObject& fight = *p.fight;
  GameObject& canvas = *p.canvas;
  flow.control = &fight;
  auto& fightAnim = fight.addComponent<Animator>();
  fightAnim.addBool("Hidden");
  fightAnim.addBool("UnHidden");
  // "Hidden" slides the controls off the bottom of the screen, out of reach of touches.
  auto& fightSlide = fight.addComponent<SlideAnimator>();
  fightSlide.duration = 0.3f;
  fightSlide.unscaledTime = true;
  flow.control_Anim = &fightAnim;
  // The buttons reach whichever hero is current.
  fight.addComponent<FightButtons>().cam = hub;
  auto hold = [&](const std::string& name, Icon icon, Vec2 anchor, Vec2 pos, const char* down, const char* up) {
    Button& b = button(s, fight, name, "", "", anchor, pos, {110, 110},
                       {.fill = Color{30, 40, 70, 190}, .radius = 55, .icon = icon});
    b.gameObject().getComponent<Image>()->shape = ImageShape::Circle;
    b.onPress.push_back(op(&fight, "FightButtons", down));
    if (up) b.onRelease.push_back(op(&fight, "FightButtons", up));
    return &b;
  };
  hold("RunBack", Icon::ArrowLeft, {0, 0}, {95, 95}, "RunBack", "RunBackUp");
  hold("RunForward", Icon::ArrowRight, {0, 0}, {235, 95}, "RunForward", "RunForwardUp");
  Button* attack = hold("Attack", Icon::Sword, {1, 0}, {-95, 95}, "attacking", nullptr);
  Button* guard = hold("Shield", Icon::Shield, {1, 0}, {-235, 95}, "shield", "shieldOff");
  // The wizard casts a fireball and raises a mana shield: with him in the fight the two buttons show those.
  auto byHero = [&](Button* b, Icon warrior, Icon wizard) {
    Ref<ChoesnHero> heroes(p.heroes);
    b->gameObject().getComponent<Image>()->icon = [heroes, warrior, wizard](Painter& pt, Vec2 c, float sz) {
      look::drawIcon(pt, heroes && heroes->isWizard() ? wizard : warrior, c, sz * 0.7f, palette::kText);
    };
  };
  byHero(attack, Icon::Sword, Icon::Fireball);
  byHero(guard, Icon::Shield, Icon::ManaShield);
  hold("Jump", Icon::Jump, {1, 0}, {-95, 235}, "Jump", "JumpingOff");
  hold("Sneak", Icon::Sneak, {1, 0}, {-235, 235}, "SneakDown", "SneakUp");
  // Bars: the hero's on the left, the boss's on the right, each with its icon and caption.
  auto bar = [&](GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Color fill,
                 const BarLabel& what) -> Slider& {
    return displayBar(s, parent, name, anchor, pos, {360, 28}, fill, what);
  };
  auto barText = [](Slider& sl) { return sl.gameObject().findChild("Value")->getComponent<Text>(); };
  Slider& heroHealth = bar(fight, "HeroHealth", {0, 1}, {230, -40}, Color{220, 60, 60, 255},
                           {Icon::Heart, "Здоровье", "Health"});
  Slider& heroWill = bar(fight, "WillBar", {0, 1}, {230, -84}, Color{240, 170, 50, 255}, {Icon::Flame, "Воля", "Will"});
  Slider& shieldBar = bar(fight, "ShieldBar", {0, 1}, {230, -128}, Color{120, 170, 230, 255},
                          {Icon::Shield, "Щит", "Shield"});
  // The wizard's mana takes the will's place: only one hero fights at a time.
  Slider& heroMana = bar(fight, "ManaBar", {0, 1}, {230, -84}, Color{80, 140, 255, 255}, {Icon::Drop, "Мана", "Mana"});
  heroWill.gameObject().setActive(false);
  shieldBar.gameObject().setActive(false);
  heroMana.gameObject().setActive(false);
  flow.Will = &heroWill.gameObject();
  flow.ShieldHealth = &shieldBar.gameObject();
  flow.Mana = &heroMana.gameObject();
  if (auto* ws = p.warrior->getComponent<WarriorStats>()) {
    ws->HealthSlider = &heroHealth;
    ws->HealthBar = barText(heroHealth);
    ws->WillSlider = &heroWill;
    ws->WillBar = barText(heroWill);
  }
  if (auto* zs = p.wizard->getComponent<WizardStats>()) {
    zs->HealthSlider = &heroHealth;
    zs->HealthBar = barText(heroHealth);
    zs->ManaSlider = &heroMana;
    zs->ManaBar = barText(heroMana);
  }
  // Whichever shield is worn shows on the one bar.
  for (int n = 1; n <= HeroGear::kPieces; ++n)
    if (GameObject* shield = p.warriorRig.gear.item(2, n))
      if (auto* ss = shield->getComponent<WarriorShieldStats>()) {
        ss->healthBar = &shieldBar;
        ss->healthText = barText(shieldBar);
      }
  // The boss's health bar carries the boss's name, written when a fight begins.
  Slider& bossHealth = bar(fight, "BossHealth", {1, 1}, {-230, -40}, Color{170, 80, 220, 255},
                           {.icon = Icon::Skull, .iconRight = true});
  bossHealth.gameObject().findChild("Caption")->addComponent<BossNameText>().cam = hub;
  Slider& bossMana = bar(fight, "BossMana", {1, 1}, {-230, -84}, Color{70, 120, 230, 255},
                         {Icon::Drop, "Мана", "Mana", true});
  bossMana.gameObject().setActive(false);
  for (const BuiltBoss& built : p.bosses)
    if (auto* es = built.boss ? built.boss->getComponent<EnemyStats>() : nullptr) {
      es->HealthSlider = &bossHealth;
      es->HealthBar = barText(bossHealth);
      es->ManaSlider = &bossMana;
      es->ManaBar = barText(bossMana);
    }
  Button& pause = button(s, fight, "Pause", "", "", {0.5f, 1}, {0, -50}, {80, 80}, {.icon = Icon::Pause});
  // The pause shades the whole fight and takes every touch; its card sits in the middle.
  GameObject& pausePanel = stretched(s, &canvas, "PauseCollider");
  pausePanel.addComponent<Image>().color = palette::kShade;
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
  pause.onClick.push_back(op(hub, "ToLevel_1", "Pause"));
  pause.onClick.push_back(Binding::setActive(&pausePanel, true));
  hub->addComponent<AppFocus>().pauseButton = &pause.gameObject();
  resume.onClick.push_back(Binding::setActive(&pausePanel, false));
  resume.onClick.push_back(op(hub, "ToLevel_1", "UnPause"));
  pRetry.onClick.push_back(op(hub, "ToLevel_1", "ToLevel_1_Again_BlackScreen"));
  pMenu.onClick.push_back(op(hub, "ToLevel_1", "ToLevel_1_ToMenu_BlackScreen"));
  fight.setActive(false);
  p.back.pause = &pause.gameObject();
  p.back.resume = &resume.gameObject();

  // The kills of a three-kill fight, under the pause button: part of the fight's screen, so it shows only
  // with the fight (choosing the mode switches it on while the level's panel is still up).
  Text& kills = dynamicText(s, fight, "Mode2Kills", {0.5f, 1}, {0, -120}, {200, 50}, 34, kGold, true);
  kills.text = "0/3";
  kills.gameObject().setActive(false);
  flow.mode_2_kills_counter = &kills;
  // The boss's opening pause, said over the arena where the fight is about to begin.
  Text& banner = dynamicText(s, fight, "GetReady", {0.5f, 0.5f}, {0, 150}, {720, 90}, 60, kGold, true);
  banner.shadowOffset = {3, -3};
  banner.shadowColor = Color{0, 0, 0, 200};
  banner.gameObject().addComponent<GetReadyBanner>().cam = hub;
  // The result panel: the result word and what it means, the fight, its time, the health left, the gold
  // and the advert token, what a first win opened, the hero's best of this level's mode ("New best" when
  // this win set it); then retry or back to the menu.
  GameObject& result = floatingPanel(s, canvas, "Rewards", {0, 0}, {700, 560});
  Text& winLose = dynamicText(s, result, "Win_Lose_Text", {0.5f, 1}, {0, -52}, {620, 66}, 52, kGold, true);
  Text& meaning = dynamicText(s, result, "Meaning", {0.5f, 1}, {0, -98}, {620, 32}, 24, palette::kText, true);
  Text& fightLine = dynamicText(s, result, "Fight", {0.5f, 1}, {0, -134}, {640, 30}, 20, palette::kDim);
  fightLine.autoShrink = true;
  fightLine.wrap = false;
  auto row = [&](const char* name, const char* ru, const char* en, float y) {
    Text& t = label(s, result, name, ru, en, {0.5f, 0.5f}, {-120, y}, {300, 36}, 24, palette::kDim);
    t.alignment = TextAlign::Right;
    t.autoShrink = true;
    t.wrap = false;
  };
  auto value = [&](const char* name, float y, Color c) -> Text& {
    Text& t = dynamicText(s, result, name, {0.5f, 0.5f}, {150, y}, {220, 36}, 28, c, true);
    t.alignment = TextAlign::Left;
    return t;
  };
  row("TimeLabel", "Время боя", "Fight time", 100);
  Text& timeText = value("Time", 100, palette::kText);
  row("HealthLabel", "Здоровье героя", "Hero's health", 60);
  Text& healthText = value("Health", 60, palette::kText);
  row("GoldLabel", "Золото", "Gold", 20);
  Text& goldText = value("reward_Text", 20, kGold);
  row("TokenLabel", "Реклама за золото", "Adverts for gold", -20);
  Text& tokenText = value("reward_Rewards", -20, palette::kText);
  Text& news = dynamicText(s, result, "Opened", {0.5f, 0.5f}, {0, -72}, {640, 56}, 20, Color{255, 214, 120, 255}, true);
  news.autoShrink = true;
  Text& best = dynamicText(s, result, "Best", {0.5f, 0.5f}, {0, -136}, {640, 32}, 22, palette::kText, true);
  best.autoShrink = true;
  best.wrap = false;
  Button& retry = button(s, result, "Again", "Заново", "Retry", {0.5f, 0}, {-150, 60}, {260, 76}, {.icon = Icon::Retry, .fontSize = 26});
  retry.onClick.push_back(op(hub, "ToLevel_1", "ToLevel_1_Again_BlackScreen"));
  Button& back2 = button(s, result, "ToMenu", "В меню", "Menu", {0.5f, 0}, {150, 60}, {260, 76}, {.icon = Icon::Home, .fontSize = 26});
  back2.onClick.push_back(op(hub, "ToLevel_1", "ToLevel_1_ToMenu_BlackScreen"));
  result.setActive(false);
  auto& clock = fight.addComponent<FightClock>();
  clock.cam = hub;
  auto& summary = result.addComponent<ResultSummary>();
  summary.cam = hub;
  summary.clock = &fight;
  summary.meaning = &meaning;
  summary.fight = &fightLine;
  summary.time = &timeText;
  summary.health = &healthText;
  summary.opened = &news;
  summary.best = &best;
  flow.rewards = &result;
  p.back.resultToMenu = &back2.gameObject();

  // Every boss's frame shows its result on these.
  for (const BuiltBoss& built : p.bosses) {
    auto* frame = built.boss ? built.boss->getComponent<BossFight>() : nullptr;
    if (!frame) continue;
    frame->control = &fight;
    frame->controlHidden = &fightAnim;
    frame->mode_2_kills_counter = &kills;
    frame->rewards = &result;
    frame->reward_Text = &goldText;
    frame->reward_Rewards = &tokenText;
    frame->Win_Lose_Text = &winLose;
    frame->cam = hub;
  }
}

}  // namespace tt
