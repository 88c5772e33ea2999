#include "bots/menu_play.hpp"

#include <cctype>
#include <cstdio>

#include "bots/bots.hpp"
#include "bots/hero_bot.hpp"
#include "enemies/boss_fight.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

GameObject* MenuPlay::find(const std::string& path) const {
  return engine_.hasScene() ? engine_.scene().find(path) : nullptr;
}

GameObject* MenuPlay::resolve(const std::string& path) const {
  std::string why;
  return engine_.hasScene() ? console_.resolveObject(path, why) : nullptr;
}

void MenuPlay::skipAdvert() {
  if (!engine_.ads().isShowing()) return;
  std::string answer;
  console_.run("ads skip", answer);
  // The advert closes on its next tick, and the game runs again the frame after.
  for (int i = 0; i < 4 && engine_.ads().isShowing(); ++i) console_.advanceFrames(1);
}

std::string MenuPlay::click(const std::string& path, long patience) {
  std::string answer;
  for (long tries = 0;; ++tries) {
    skipAdvert();
    GameObject* o = find(path);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (b && o->activeInHierarchy() && !b->interactable) return "locked";
    if (b && console_.run("click " + path, answer)) return {};
    if (tries >= patience) return b ? answer : "there is no button " + path;
    console_.advanceFrames(1);
  }
}

bool MenuPlay::framesUntil(const std::function<bool()>& done, double seconds, long maxFrames) {
  const double end = engine_.time().time() + seconds;
  for (long n = 0; !done() && engine_.time().time() < end && n < maxFrames; ++n) {
    skipAdvert();
    console_.advanceFrames(1);
  }
  return done();
}

std::string MenuPlay::enterGame(const std::string& difficulty) {
  if (!engine_.hasScene()) return "no scene is loaded";
  if (engine_.scene().number() == 0) {
    if (std::string e = click("Canvas/DefaultQuality"); !e.empty()) return e;
    framesUntil([&] { return engine_.scene().number() == 1; }, 60, 600);
    if (engine_.scene().number() != 1) return "the game scene did not load";
  }
  console_.advanceFrames(8);  // the loading pass opens and hides its screens
  // The first-run panel asks for a difficulty (normal when none is given); otherwise the menu's buttons,
  // or nothing, so the stored preset stays.
  std::string diff = difficulty.empty() ? "normal" : difficulty;
  diff[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(diff[0])));
  GameObject* firstRun = find("Canvas/DiffLevelChose");
  std::string button;
  if (firstRun && firstRun->activeInHierarchy()) button = "Canvas/DiffLevelChose/" + diff;
  else if (!difficulty.empty()) button = "Canvas/Menu/Difficulty/" + diff;
  if (!button.empty())
    if (std::string e = click(button); !e.empty()) return "difficulty " + difficulty + ": " + e;
  return {};
}

std::string MenuPlay::chooseHero(bool wizard) {
  if (std::string e = click("Canvas/Menu/Play"); !e.empty()) return e;
  return click(std::string("Canvas/HeroChoice/") + (wizard ? "WizardCard" : "WarriorCard"));
}

MenuPlay::FightEnd MenuPlay::playFight(int level, int mode, float reaction, double limit, bool fromResult) {
  FightEnd end;
  auto fail = [&](const std::string& why) {
    end.error = why;
    return end;
  };
  if (!engine_.hasScene() || !engine_.scene().mainCamera()) return fail("no game scene is loaded");
  auto* heroes = engine_.scene().mainCamera()->getComponent<ChoesnHero>();
  // Checked references: a scene load during the fight (a reset from the console, say) empties them.
  ObjRef me(heroes ? heroes->Hero.get() : nullptr);
  if (!me) return fail("no hero was chosen");
  if (std::string e = attachBot(*me); !e.empty()) return fail(e);
  const std::string n = std::to_string(level), m = std::to_string(mode);
  ObjRef boss(resolve("hub:ToLevel_1.Level_" + n + "_Enemy"));
  if (!boss || !boss->getComponent<BossFight>()) return fail("level " + n + " has no boss yet");
  if (fromResult) {
    if (std::string e = click("Canvas/Rewards/Again"); !e.empty()) return fail("retry: " + e);
  } else {
    if (std::string e = click("Canvas/HeroChoice/ToLevels"); !e.empty()) return fail(e);
    if (std::string e = click("Canvas/LevelSelect/Level_" + n); !e.empty()) {
      if (e == "locked") return fail("level " + n + " is locked: not every win that opens it is won yet");
      return fail(e);
    }
    const std::string chooser = "Canvas/Level_" + n + "_Type/Level_" + n + "_Type_" + m + "_Chose";
    if (std::string e = click(chooser); !e.empty()) {
      if (e == "locked") return fail("mode " + m + " of level " + n + " is locked: win mode 1 first");
      return fail(e);
    }
    if (std::string e = click("Canvas/Level_" + n + "_Type/Play"); !e.empty()) return fail(e);
  }
  return fightToResult(me.get(), boss.get(), reaction, limit);
}

MenuPlay::FightEnd MenuPlay::fightToResult(GameObject* hero, GameObject* bossObject, float reaction, double limit) {
  FightEnd end;
  ObjRef me(hero), boss(bossObject);
  if (HeroBot* bot = botOn(*me)) {
    bot->setEnabled(true);
    bot->reaction = reaction;
  }
  // In whole numbers: near the 32-bit limit a float cannot tell the gold before the pay from after it.
  auto goldOf = [&me]() -> long long {
    auto* stats = me ? me->getComponent<HeroStats>() : nullptr;
    return stats ? stats->Gold : 0;
  };
  const long long goldBefore = goldOf();
  ObjRef result(find("Canvas/Rewards"));
  if (!result) {
    end.error = "the game has no result panel";
    return end;
  }
  Ref<HeroControllerBase> ctl(heroControllerOn(me.get()));
  // Entered once the hero's target is the boss and the retry's black screen has put the panel away.
  if (!ctl || !framesUntil([&] { return !ctl || (ctl->enemy == boss && !result->activeSelf()); }, 5) || !ctl) {
    end.error = "the level was not entered";
    return end;
  }
  const double entered = engine_.time().time();
  const bool ended = framesUntil([&] { return !result || !me || result->activeSelf(); }, limit);
  if (!result || !me) {
    end.error = "the game scene was replaced during the fight";
    return end;
  }
  if (HeroBot* bot = botOn(*me)) bot->setEnabled(false);
  end.seconds = engine_.time().time() - entered;
  auto* stats = me->getComponent<HeroStats>();
  end.health = stats ? stats->Health : 0;
  end.maxHealth = stats ? stats->MaxHealth : 0;
  if (!ended) {
    // Left as a player leaves a fight that goes nowhere: the pause, then its menu button.
    end.stalled = true;
    if (std::string e = click("Canvas/Fight/Pause"); !e.empty()) end.error = "the stalled fight could not be paused: " + e;
    else if (std::string e2 = click("Canvas/PauseCollider/Menu"); !e2.empty()) end.error = "the stalled fight could not be left: " + e2;
    return end;
  }
  if (GameObject* t = find("Canvas/Rewards/Win_Lose_Text"))
    if (auto* text = t->getComponent<Text>()) end.word = text->text;
  end.won = end.word == "Победа";
  end.gold = goldOf() - goldBefore;
  return end;
}

std::string MenuPlay::resultToMenu() {
  if (std::string e = click("Canvas/Rewards/ToMenu"); !e.empty()) return e;
  // Back once the menu's own button can be pressed (the black screen gone).
  return {};
}

}  // namespace tt
