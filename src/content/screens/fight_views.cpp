/*
 * Supplies the live texts of a fight: a banner for the boss's opening pause, a clock, and the
 * summary on the result panel. The three components poll the current boss, hero and flow through
 * the hub reference `cam` in their `update`, so nothing has to notify them when a fight starts or
 * ends. The clock also remembers at a fight's start whether level 10 was open, and the summary
 * reads that later to tell whether it has opened since. The banner and the summary keep what they
 * last showed and rewrite their texts only when it changes.
 */
#include "content/screens/fight_views.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/bosses/boss_catalog.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "enemies/boss_fight.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/app/app_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"
#include "progress/best_results.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "progress/to_level_1.hpp"

namespace tt {

namespace {

// Null both when there is no current boss and when its object carries no `BossFight`, so callers
// need a single check.
BossFight* currentFrame(const ObjRef& cam) {
  GameObject* boss = currentBossObject(cam);
  return boss ? boss->getComponent<BossFight>() : nullptr;
}

// Without a flow or a rewards panel this answers false, which the callers take as the fight still
// going on.
bool resultShown(const ObjRef& cam) {
  auto* flow = hubGet<ToLevel_1>(cam);
  return flow && flow->rewards && flow->rewards->activeSelf();
}

}  // namespace

std::string fightTimeText(float seconds, bool russian) {
  char b[32];
  // The negated comparison catches NaN as well as negative values, since any comparison with NaN
  // is false; both become zero.
  if (!(seconds >= 0)) seconds = 0;
  if (seconds < 60) {
    std::snprintf(b, sizeof b, russian ? "%.1f с" : "%.1f s", static_cast<double>(seconds));
  } else {
    // Rounding down keeps a second from showing before it has passed: 125.7 becomes 125 and prints
    // as "2:05".
    const long whole = std::lround(std::floor(seconds));
    std::snprintf(b, sizeof b, "%ld:%02ld", whole / 60, whole % 60);
  }
  return b;
}

std::string bestText(const BestResult& best, bool russian, bool justSet) {
  // An empty string leaves the line blank when no record is known. A known one of 83450 ms at 40
  // health reads "Best: 1:23 · ♥ 40".
  if (!best.known()) return {};
  const char* word = justSet ? (russian ? "Новый рекорд: " : "New best: ") : (russian ? "Рекорд: " : "Best: ");
  return word + fightTimeText(static_cast<float>(best.milliseconds) / 1000.0f, russian) + " · ♥ " +
         std::to_string(best.health);
}

// ---- the banner ---------------------------------------------------------------------------------

void GetReadyBanner::reflect(TypeBuilder<GetReadyBanner>& b) {
  b.field("cam", &GetReadyBanner::cam).field("fightShownFor", &GetReadyBanner::fightShownFor);
}
TT_REGISTER(GetReadyBanner)

void GetReadyBanner::onEnable() {
  waited_ = false;
  goFor_ = 0;
  say(Says::Nothing);
}

void GetReadyBanner::say(Says what) {
  // `update` calls this every frame, so an unchanged state returns before the text and language
  // are looked up. A language switch therefore reaches the banner only at its next change of
  // state.
  if (what == says_) return;
  says_ = what;
  auto* t = gameObject().getComponent<Text>();
  if (!t) return;
  const bool ru = isRussian(engine().app());
  switch (what) {
    case Says::Nothing: t->text.clear(); break;
    case Says::Ready: t->text = ru ? "Приготовьтесь!" : "Get ready!"; break;
    case Says::Go: t->text = ru ? "В бой!" : "Fight!"; break;
  }
}

void GetReadyBanner::update() {
  BossFight* boss = currentFrame(cam);
  HeroControllerBase* hero = currentHeroController(cam);
  // The null checks come first because the later terms dereference `boss` and `hero`. When any
  // term fails the banner clears and its countdown is forgotten, so "Fight!" can't linger over a
  // result.
  const bool fighting = boss && hero && hero->health() > 0 && !resultShown(cam) && !boss->heroLost();
  if (!fighting) {
    waited_ = false;
    goFor_ = 0;
    say(Says::Nothing);
    return;
  }
  if (boss->startFlag() && boss->idleFlag() == false) {
    waited_ = true;
    // Refilled on every waiting frame, so the countdown starts at its full length on the first
    // frame after the wait.
    goFor_ = fightShownFor;
    say(Says::Ready);
    return;
  }
  // "Fight!" follows only a wait this banner has seen; `waited_` stays false if it was enabled
  // after the boss had already started. Once `goFor_` is used up, control falls through to the
  // blank state.
  if (waited_ && goFor_ > 0) {
    goFor_ -= engine().time().deltaTime();
    say(goFor_ > 0 ? Says::Go : Says::Nothing);
    return;
  }
  say(Says::Nothing);
}

// ---- the clock ----------------------------------------------------------------------------------

void FightClock::reflect(TypeBuilder<FightClock>& b) {
  b.field("cam", &FightClock::cam).field("seconds", &FightClock::seconds);
}
TT_REGISTER(FightClock)

void FightClock::update() {
  GameObject* boss = currentBossObject(cam);
  const bool shown = resultShown(cam);
  // A new fight: another boss, or the same one again after its result was left (a retry).
  if (boss != boss_.get() || (resultShown_ && !shown)) {
    boss_ = boss;
    seconds = 0;
    auto* flow = hubGet<ToLevel_1>(cam);
    // Sampled at the start because a win may open level 10 before the summary is filled.
    levelTenOpen_ = flow && flow->level10Opened();
  }
  resultShown_ = shown;
  // The flow times the fight from its entry to its result; the panel and the saved best read the same.
  if (auto* flow = hubGet<ToLevel_1>(cam)) seconds = flow->fightSeconds();
  else if (boss && !shown) seconds += engine().time().deltaTime();
}

// ---- the result ---------------------------------------------------------------------------------

void ResultSummary::reflect(TypeBuilder<ResultSummary>& b) {
  b.field("cam", &ResultSummary::cam)
      .field("clock", &ResultSummary::clock)
      .field("meaning", &ResultSummary::meaning)
      .field("fight", &ResultSummary::fight)
      .field("time", &ResultSummary::time)
      .field("health", &ResultSummary::health)
      .field("opened", &ResultSummary::opened)
      .field("best", &ResultSummary::best);
}
TT_REGISTER(ResultSummary)

void ResultSummary::update() {
  const BossFight* boss = currentFrame(cam);
  if (!boss || !boss->Win_Lose_Text) return;
  // The outcome is on the panel once the frame has written its word (in the same frame it showed it).
  const std::string& word = boss->Win_Lose_Text->text;
  if (word.empty()) return;
  // A boss that died doesn't count as a win if the hero lost too.
  const bool won = boss->dead && !boss->heroLost();
  auto* flow = hubGet<ToLevel_1>(cam);
  const bool ten = flow && flow->level10Opened();
  // `ten` is part of the key so that the panel is filled again if level 10 opens after the first
  // fill.
  if (boss == shownFor_ && won == shownWon_ && ten == shownTen_ && word == shownWord_) return;
  shownFor_ = boss;
  shownWon_ = won;
  shownTen_ = ten;
  shownWord_ = word;
  fill(*boss, won);
}

void ResultSummary::fill(const BossFight& boss, bool won) {
  const bool ru = isRussian(engine().app());
  const int level = boss.bossLevel(), mode = boss.currentMode();
  // The word itself is Russian in every language; an English player is told what it means.
  setLabel(meaning, ru ? std::string() : std::string(won ? "Victory" : "Defeat"));
  const BossDefinition* def = bossDefinition(level);
  std::string line = (ru ? "Уровень " : "Level ") + std::to_string(level);
  if (def) line += std::string(": ") + (ru ? def->nameRu : def->nameEn);
  if (mode >= 1 && mode <= 3) line += std::string(" · ") + (ru ? modeName(mode).ru : modeName(mode).en);
  setLabel(fight, line);
  auto* c = clock ? clock->getComponent<FightClock>() : nullptr;
  auto* flow = hubGet<ToLevel_1>(cam);
  // The flow's time comes first; the clock's own count stands in only when there is no flow, and
  // with neither the line is blank.
  setLabel(time, flow ? fightTimeText(flow->fightSeconds(), ru) : c ? fightTimeText(c->seconds, ru) : std::string());
  HeroControllerBase* hero = currentHeroController(cam);
  HeroStats* stats = hero ? hero->heroStats() : nullptr;
  // Health is rounded and held at zero or above, so a last blow that leaves -3.2 shows as 0.
  setLabel(health, stats ? ratioText(std::max(0.0f, std::round(stats->Health)), stats->MaxHealth) : RatioText{});
  // What a first win opened: the boss's own frame has opened it by now.
  std::string news;
  // The token text "1" is what marks a first win of this mode here, so the frame must have written
  // it before this runs.
  const bool first = won && boss.reward_Rewards && boss.reward_Rewards->text == "1";
  if (first && mode == 1) {
    // Winning level 3 announces level 4, and level 8 announces 9. From level 9 on no next level is
    // named; level 10 has its own sentence below.
    if (level <= 8)
      news = ru ? "Открыто: уровень " + std::to_string(level + 1) + ", режимы «Три победы» и «Одна жизнь»"
                : "Now open: level " + std::to_string(level + 1) + ", the Three kills and One life modes";
    else
      news = ru ? "Открыты режимы «Три победы» и «Одна жизнь»" : "Now open: the Three kills and One life modes";
  } else if (first) {
    news = ru ? "Новая звезда уровня " + std::to_string(level) : "A new star for level " + std::to_string(level);
  } else if (won) {
    news = ru ? "Этот режим уже пройден: золото платится за каждую победу"
              : "Won before: every win pays its gold again";
  } else {
    news = ru ? "Попробуйте ещё раз: щит и прыжок спасают от ударов"
              : "Try again: the shield and a jump save you from blows";
  }
  // Open now but not at the fight's start means it opened during this fight. Without the clock
  // there is nothing to compare with, so nothing is added.
  if (won && flow && flow->level10Opened() && c && !c->levelTenWasOpen())
    news += ru ? ". Открыт уровень 10!" : ". Level 10 is open!";
  setLabel(opened, news);
  // The hero's best of this level's mode, now that a win has been kept; "New best" when this one set it.
  auto* heroes = hubGet<ChoesnHero>(cam);
  const bool wizard = heroes && heroes->isWizard();
  // Level, mode and hero must all match, so a last win kept from another fight can't turn this
  // result into a new best.
  const bool beat = won && flow && flow->lastWin().level == level && flow->lastWin().mode == mode &&
                    flow->lastWin().wizard == wizard && flow->lastWin().news.any();
  // `wizard` is also false when no hero is chosen, which would look up the other hero's record;
  // this check leaves the line blank instead.
  const bool someone = heroes && (heroes->isWarrior() || heroes->isWizard());
  setLabel(best, someone ? bestText(bestResult(engine().store(), wizard, level, mode), ru, beat) : std::string());
  if (best) best->color = beat ? kit::palette::kGold : kit::palette::kText;
}

}  // namespace tt
