/*
 * Plays one boss fight from the menus to its result, and switches the bot on the current hero from
 * a console command. The fight runs as a chain of steps on one MenuPlay: enter the game, choose
 * the hero, dress him if asked, then fight. The first step to fail ends the run with its error
 * line. The command works apart from that chain, on whichever hero the main camera's ChoesnHero
 * holds at that moment.
 */
#include "content/autoplay.hpp"
#include "content/gear_purchase.hpp"

#include <cstdio>

#include "bots/bots.hpp"
#include "bots/hero_bot.hpp"
#include "bots/menu_play.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/engine.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

namespace {

GameObject* currentHero(Engine& engine) {
  if (!engine.hasScene() || !engine.scene().mainCamera()) return nullptr;
  auto* heroes = engine.scene().mainCamera()->getComponent<ChoesnHero>();
  return heroes ? heroes->Hero.get() : nullptr;
}

}  // namespace

// ---- the whole fight from the menu ----------------------------------------------------------------

std::string runAutoplayFight(Engine& engine, Console& console, const std::string& hero, int level, int mode,
                             const std::string& difficulty, float reaction, int gear) {
  constexpr double kFightLimit = 600;  // seconds of game time
  auto fail = [](const std::string& why) { return "error: " + why; };
  MenuPlay play(engine, console);
  if (std::string e = play.enterGame(difficulty); !e.empty()) return fail(e);
  // Any name but exactly "wizard" picks the other hero; a misspelt one raises no error here.
  if (std::string e = play.chooseHero(hero == "wizard"); !e.empty()) return fail(e);
  if (gear > 0)
    if (std::string e = wearGearThroughShop(engine, console, gear); !e.empty()) return fail("gear " + std::to_string(gear) + ": " + e);
  if (!bossDefinition(level)) return fail("level " + std::to_string(level) + " has no boss yet");
  const MenuPlay::FightEnd end = play.playFight(level, mode, reaction, kFightLimit);
  if (!end.error.empty()) return fail(end.error);
  // Running out of the 600 s of game time is reported as an error, so a result line always means
  // the fight ended.
  if (end.stalled) {
    char line[96];
    std::snprintf(line, sizeof line, "the fight did not end within %.0f s of game time", kFightLimit);
    return fail(line);
  }
  char line[160];
  std::snprintf(line, sizeof line, "%s %.1f s %lld gold, hero health %.0f/%.0f", end.word.c_str(), end.seconds,
                end.gold, end.health, end.maxHealth);
  return line;
}

// ---- the console command --------------------------------------------------------------------------

std::string autoplayCommand(Engine& engine, const std::string& args) {
  std::string what;
  // Blanks are dropped wherever they stand, so " on " and "o n" both read as "on".
  for (char ch : args)
    if (ch != ' ' && ch != '\t') what += ch;
  GameObject* hero = currentHero(engine);
  if (what == "state") {
    // Asked before the check for a hero, so with none chosen the answer is "off", not an error.
    HeroBot* bot = hero ? botOn(*hero) : nullptr;
    return bot && bot->enabled() ? "on" : "off";
  }
  if (what != "on" && what != "off") return "error: autoplay takes on, off or state";
  if (!hero) return "error: no hero is chosen";
  if (what == "on") {
    std::string e = attachBot(*hero);
    return e.empty() ? "ok" : "error: " + e;
  }
  if (HeroBot* bot = botOn(*hero)) bot->setEnabled(false);
  return "ok";
}

}  // namespace tt
