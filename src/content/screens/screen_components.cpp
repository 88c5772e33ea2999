/*
 * Keeps the screens' buttons, texts and pictures in step with the game by polling. The components
 * look up the hub's state through cam (chosen hero, level flow, rewards, current fight) and write
 * it to the Button, Text or Image on their own object, several of them remembering what they last
 * showed to avoid rewriting it. Input goes the other way: the fight buttons and the back key pass
 * presses on to the hero's controller or to a screen button. The mode helpers treat a chooser
 * button's interactable flag as the record of whether its mode is open, so those buttons must be
 * set before the answers mean anything.
 */
#include "content/screens/screen_components.hpp"

#include <vector>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrops.hpp"
#include "content/screens/fight_views.hpp"
#include "content/views.hpp"
#include "enemies/boss_fight.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/app/app_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/best_results.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "progress/to_level_1.hpp"
#include "content/ui_kit.hpp"
#include "shell/reclam_rewards.hpp"
#include "skills/load_skills.hpp"
#include "skills/warrior_skills.hpp"

namespace tt {

void NeedsHero::reflect(TypeBuilder<NeedsHero>& b) { b.field("cam", &NeedsHero::cam); }
TT_REGISTER(NeedsHero)

void NeedsHero::refresh() {
  auto* b = gameObject().getComponent<Button>();
  auto* h = hubGet<ChoesnHero>(cam);
  if (b) b->interactable = h && h->Hero;
}

// Modes count from 1. A number outside 1 to 3 gets the ordinary fight's row, so the result can be
// used without a check; the table is static, so the reference stays valid.
const ModeName& modeName(int mode) {
  static const ModeName kModes[3] = {{"Обычный бой", "Ordinary fight", "Победите босса", "Defeat the boss"},
                                     {"Три победы", "Three kills", "Победите босса трижды", "Defeat the boss three times"},
                                     {"Одна жизнь", "One life", "У героя одно очко здоровья", "Your hero has one health point"}};
  return kModes[mode >= 1 && mode <= 3 ? mode - 1 : 0];
}

void AdvertButton::reflect(TypeBuilder<AdvertButton>& b) {
  b.field("cam", &AdvertButton::cam).field("why", &AdvertButton::why);
}
TT_REGISTER(AdvertButton)

void AdvertButton::refresh() {
  auto* rewards = hubGet<ReclamRewards>(cam);
  auto* heroes = hubGet<ChoesnHero>(cam);
  // A missing rewards component counts as no adverts left, which also turns the button off.
  const bool left = rewards && rewards->rewards > 0;
  if (auto* b = gameObject().getComponent<Button>()) b->interactable = left && heroes && heroes->Hero;
  const int say = left ? 1 : 0;
  // The text depends only on whether an advert is left, so it is rewritten when that changes.
  // While there is no label, said_ stays as it was, and the line is written once one is set.
  if (say == said_ || !why) return;
  said_ = say;
  const bool ru = isRussian(engine().app());
  why->text = left ? (ru ? "Каждая следующая реклама даёт на 50 золота больше" : "Each advert pays 50 gold more than the last")
                   : (ru ? "Первая победа в каждом режиме даёт одну рекламу"
                         : "Each mode's first win earns one advert");
}

void SavedNote::reflect(TypeBuilder<SavedNote>& b) {
  b.field("seconds", &SavedNote::seconds).op("show", &SavedNote::show);
}
TT_REGISTER(SavedNote)

void SavedNote::show() {
  // Showing the note again while it is still up restarts the full time instead of adding to it.
  left_ = seconds;
  if (auto* t = gameObject().getComponent<Text>()) t->text = isRussian(engine().app()) ? "Сохранено" : "Saved";
}

// A note hidden partway through its time is dropped, so it does not reappear when its screen is
// opened again.
void SavedNote::onDisable() {
  left_ = 0;
  if (auto* t = gameObject().getComponent<Text>(); t && !t->text.empty()) t->text.clear();
}

void SavedNote::update() {
  if (left_ <= 0) return;
  // Counts real time, so the note still goes away while the game's time is scaled or stopped.
  left_ -= engine().time().unscaledDeltaTime();
  if (left_ <= 0)
    if (auto* t = gameObject().getComponent<Text>()) t->text.clear();
}

// The level check comes first because the level indexes the button arrays. Mode 1 is open on every
// valid level, even one whose card is still locked: this answers for the mode alone. A missing
// chooser for mode 2 or 3 counts as closed.
bool modeOpen(const ToLevel_1& flow, int level, int mode) {
  if (level < 1 || level > ToLevel_1::kLevels) return false;
  auto open = [](const Ref<Button>& b) { return b && b->interactable; };
  switch (mode) {
    case 1: return true;
    case 2: return open(flow.Level_Type_2_Chose[level]);
    case 3: return open(flow.Level_Type_3_Chose[level]);
    default: return false;
  }
}

// Keeps the mode chosen earlier if this level allows it. With mode 3 chosen and a level where it
// is closed, the loop stops at mode 1, which is open on levels 1 to 10; the last return serves
// only a level outside that range.
int modeToOpenWith(const ToLevel_1& flow, int level) {
  if (modeOpen(flow, level, flow.ChosingMode)) return flow.ChosingMode;
  for (int m = 1; m <= 3; ++m)
    if (modeOpen(flow, level, m)) return m;
  return 1;
}

void BestResultText::reflect(TypeBuilder<BestResultText>& b) {
  b.field("cam", &BestResultText::cam)
      .field("level", &BestResultText::level)
      .field("mode", &BestResultText::mode);
}
TT_REGISTER(BestResultText)

void BestResultText::refresh() {
  auto* t = gameObject().getComponent<Text>();
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (!t) return;
  // 1 is the wizard, 0 the warrior, -1 no hero. With -1 the store is not asked and an empty result
  // stands in for the best.
  const int hero = heroes && heroes->isWizard() ? 1 : heroes && heroes->isWarrior() ? 0 : -1;
  const BestResult best = hero < 0 ? BestResult{} : bestResult(engine().store(), hero == 1, level, mode);
  // The hero is compared as well as the figures, and the text is formatted again only when one of
  // the three differs.
  if (hero == shownHero_ && best.milliseconds == shownMs_ && best.health == shownHealth_) return;
  shownHero_ = hero;
  shownMs_ = best.milliseconds;
  shownHealth_ = best.health;
  t->text = bestText(best, isRussian(engine().app()));
}

void FightReady::reflect(TypeBuilder<FightReady>& b) {
  b.field("cam", &FightReady::cam).field("level", &FightReady::level).field("bossBuilt", &FightReady::bossBuilt);
}
TT_REGISTER(FightReady)

void FightReady::refresh() {
  auto* b = gameObject().getComponent<Button>();
  if (!b) return;
  auto* h = hubGet<ChoesnHero>(cam);
  auto* flow = hubGet<ToLevel_1>(cam);
  // All the conditions must hold at once. The check on ChosingLevel matters because there is a
  // play button per level and each starts whatever level the flow has chosen: with level 4 chosen,
  // only level 4's button can come on.
  b->interactable = h && h->Hero && bossBuilt && flow && flow->ChosingLevel == level &&
                    modeOpen(*flow, level, flow->ChosingMode);
}

void HeroGoldText::reflect(TypeBuilder<HeroGoldText>& b) {
  b.field("cam", &HeroGoldText::cam).field("hero", &HeroGoldText::hero);
}
TT_REGISTER(HeroGoldText)

void HeroGoldText::refresh() {
  auto* t = gameObject().getComponent<Text>();
  if (!t) return;
  // A hero set on the component wins; without one the text follows whichever hero is chosen at the
  // moment.
  GameObject* h = hero.get();
  if (!h)
    if (auto* heroes = hubGet<ChoesnHero>(cam)) h = heroes->Hero.get();
  auto* stats = h ? h->getComponent<HeroStats>() : nullptr;
  // With no hero, or one without stats, the amount is blank rather than a zero that would read as
  // an empty purse.
  if (!stats) {
    if (!t->text.empty()) t->text.clear();
    return;
  }
  // The start-up pass has loaded every hero's gold by the first frame, shown or not.
  std::string shown = std::to_string(stats->Gold);
  if (t->text != shown) t->text = std::move(shown);
}

void BossNameText::reflect(TypeBuilder<BossNameText>& b) { b.field("cam", &BossNameText::cam); }
TT_REGISTER(BossNameText)

void BossNameText::refresh() {
  auto* t = gameObject().getComponent<Text>();
  GameObject* boss = currentBossObject(cam);
  auto* frame = boss ? boss->getComponent<BossFight>() : nullptr;
  const BossDefinition* def = frame ? bossDefinition(frame->bossLevel()) : nullptr;
  if (!t || !def) return;  // between fights the bar is hidden: the last name may stay
  const char* name = isRussian(engine().app()) ? def->nameRu : def->nameEn;
  // The length is checked along with the name, so a Text that something else has changed to a
  // different length is written again.
  if (name == shown_ && t->text.size() == shownSize_) return;
  if (t->text != name) t->text = name;
  shown_ = name;
  shownSize_ = t->text.size();
}

void HeroStatsPanel::reflect(TypeBuilder<HeroStatsPanel>& b) {
  b.field("cam", &HeroStatsPanel::cam)
      .field("warriorGroup", &HeroStatsPanel::warriorGroup)
      .field("wizardGroup", &HeroStatsPanel::wizardGroup)
      .field("hint", &HeroStatsPanel::hint);
}
TT_REGISTER(HeroStatsPanel)

void HeroStatsPanel::update() {
  auto* h = hubGet<ChoesnHero>(cam);
  bool warrior = h && h->isWarrior(), wizard = h && h->isWizard();
  // Either group may be empty, when its hero had no stats to build rows from; the other group and
  // the hint still work.
  if (warriorGroup) warriorGroup->setActive(warrior);
  if (wizardGroup) wizardGroup->setActive(wizard);
  if (hint) hint->setActive(!warrior && !wizard);
}

void BackKey::reflect(TypeBuilder<BackKey>& b) { b.field("buttons", &BackKey::buttons); }
TT_REGISTER(BackKey)

void BackKey::update() {
  if (!engine().input().getKeyDown(Key::Escape)) return;
  UiSystem& ui = gameObject().scene().ui();
  // The order of the list is the priority. The first button that is visible and accepts the click
  // ends the search, so one press takes one step back; a button that refuses lets the next one
  // try.
  for (const ObjRef& o : buttons) {
    auto* b = o ? o->getComponent<Button>() : nullptr;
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
  for (const ObjRef& o : coveringScreens) covered = covered || (o && o->activeInHierarchy());
  // Only the view component is switched, not the hero's object, so the hero stays active behind a
  // covering screen. One visible screen in the list is enough to hide the figures.
  for (const ObjRef& h : heroes)
    if (auto* v = h ? h->getComponent<CharacterView>() : nullptr) v->setEnabled(!covered);
}

void MenuBackdropView::reflect(TypeBuilder<MenuBackdropView>&) {}
TT_REGISTER(MenuBackdropView)

void MenuBackdropView::draw(Painter& p) {
  float aspect = screenAspect(engine());
  GameObject* camObj = scene().mainCamera();
  Camera* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
  // The picture is made for 720 pixels of height and stretched over all the menu camera sees.
  const float halfHeight = cam ? cam->halfExtents(aspect).y : 9.0f;
  // The width follows the screen's shape and k turns picture pixels into world units. With a half
  // height of 9, k is 0.025: the picture's top edge lands at y = 9 and its bottom at -9, and at an
  // aspect of 2 its 1440 pixels run from x = -18 to 18.
  float h = 720, w = 720 * aspect;
  float k = 2.0f * halfHeight / 720.0f;
  p.push();
  p.concat(Affine2{k, 0, 0, -k, -w * 0.5f * k, halfHeight});
  look::drawMenuBackdrop(p, w, h, static_cast<float>(engine().time().time()));
  p.pop();
}

void FightButtons::reflect(TypeBuilder<FightButtons>& b) {
  using F = FightButtons;
  b.field("cam", &F::cam);
  // The held actions come in pairs, one operation for the press and one for the release. A button
  // must be bound to both, or the controller is never told that the hold has ended.
  b.op("attacking", &F::attacking)
      .op("shield", &F::shield)
      .op("shieldOff", &F::shieldOff)
      .op("RunForward", &F::RunForward)
      .op("RunForwardUp", &F::RunForwardUp)
      .op("RunBack", &F::RunBack)
      .op("RunBackUp", &F::RunBackUp)
      .op("SneakDown", &F::SneakDown)
      .op("SneakUp", &F::SneakUp)
      .op("Jump", &F::Jump)
      .op("JumpingOff", &F::JumpingOff);
}
TT_REGISTER(FightButtons)

// The player's presses, which a bot at the controls takes over.
#define TT_FORWARD(Op, call) \
  void FightButtons::Op() { \
    if (HeroControllerBase* h = currentHeroController(cam)) h->call; \
  }
using Held = HeroControllerBase::Held;
// Each line defines one method. The controller is looked up at every press, so the buttons follow
// the current hero, and a press with no controller does nothing. Attack is a single action and has
// no release.
TT_FORWARD(attacking, playerAttack())
TT_FORWARD(shield, playerPress(Held::Shield))
TT_FORWARD(shieldOff, playerRelease(Held::Shield))
TT_FORWARD(RunForward, playerPress(Held::Forward))
TT_FORWARD(RunForwardUp, playerRelease(Held::Forward))
TT_FORWARD(RunBack, playerPress(Held::Back))
TT_FORWARD(RunBackUp, playerRelease(Held::Back))
TT_FORWARD(SneakDown, playerPress(Held::Sneak))
TT_FORWARD(SneakUp, playerRelease(Held::Sneak))
TT_FORWARD(Jump, playerPress(Held::Jump))
TT_FORWARD(JumpingOff, playerRelease(Held::Jump))
#undef TT_FORWARD

void LoadingCover::reflect(TypeBuilder<LoadingCover>& b) { b.field("cam", &LoadingCover::cam); }
TT_REGISTER(LoadingCover)

void LoadingCover::update() {
  auto* pass = hubGet<LoadSkills>(cam);
  // The cover goes once the loading pass has switched itself off, and also when there is no such
  // pass, so it cannot stay up waiting for one.
  if (!pass || !pass->enabled()) gameObject().setActive(false);
}

void QuickSlotMark::reflect(TypeBuilder<QuickSlotMark>& b) {
  b.field("bar", &QuickSlotMark::bar).field("skill", &QuickSlotMark::skill).field("slot", &QuickSlotMark::slot);
}
TT_REGISTER(QuickSlotMark)

void QuickSlotMark::update() {
  auto* slots = bar ? bar->getComponent<WarriorSkills>() : nullptr;
  auto* img = gameObject().getComponent<Image>();
  // Slots count from 1 while the array starts at 0, so slot 2 reads element 1. Anything outside 1
  // to 3 is turned away before it is used as an index.
  if (!slots || !img || slot < 1 || slot > 3) return;
  // An unset skill must not match, or it would be marked as sitting in every empty slot.
  const bool here = skill && slots->slot[static_cast<std::size_t>(slot - 1)] == skill;
  img->outlineColor = here ? kit::palette::kGold : kit::palette::kButtonEdge;
  img->outlineWidth = here ? 4.0f : 2.5f;
}

namespace kit {
// Builds the click action that moves between screens. The lists are kept as references and tested
// at each click, so entries that are null or gone are skipped.
Binding showOnly(std::vector<GameObject*> show, std::vector<GameObject*> hide) {
  std::vector<ObjRef> s(show.begin(), show.end()), h(hide.begin(), hide.end());
  return Binding::lambda([s, h] {
    for (auto& o : h)
      if (o) o->setActive(false);
    // Showing comes after hiding, so an object in both lists ends up shown.
    for (auto& o : s)
      if (o) o->setActive(true);
  });
}
}  // namespace kit

}  // namespace tt
