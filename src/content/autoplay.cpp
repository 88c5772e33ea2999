#include "content/autoplay.hpp"
#include "content/gear_purchase.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bots/bots.hpp"
#include "bots/hero_bot.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "enemies/boss_fight.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/reflection.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

namespace {

// A field of any component on the object, read through reflection as a number (0 when absent).
float numberField(const GameObject& o, const char* name) {
  for (auto& c : o.components())
    if (const FieldInfo* f = c->type().field(name); f && f->get) return std::strtof(f->get(*c).c_str(), nullptr);
  return 0;
}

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
  std::string answer;
  auto fail = [](const std::string& why) { return "error: " + why; };
  auto find = [&](const std::string& path) -> GameObject* {
    return engine.hasScene() ? engine.scene().find(path) : nullptr;
  };
  // Clicks a button as a player would; empty on success, else why not.
  auto click = [&](const std::string& path) -> std::string {
    GameObject* o = find(path);
    if (!o || !o->getComponent<Button>()) return "there is no button " + path;
    if (!o->getComponent<Button>()->interactable) return "locked";
    if (!console.run("click " + path, answer)) return answer;
    return {};
  };
  auto framesUntil = [&](const std::function<bool()>& done, double seconds) {
    const double end = engine.time().time() + seconds;
    while (!done() && engine.time().time() < end) console.advanceFrames(1);
    return done();
  };

  if (!engine.hasScene()) return fail("no scene is loaded");
  if (engine.scene().number() == 0) {
    if (std::string e = click("Canvas/DefaultQuality"); !e.empty()) return fail(e);
    long guard = 0;
    while (engine.scene().number() != 1 && guard++ < 60) console.advanceFrames(1);
    if (engine.scene().number() != 1) return fail("the game scene did not load");
  }
  console.advanceFrames(8);  // the loading pass opens and hides its screens

  // Difficulty: the first-run panel asks for one (normal when none is given); otherwise the menu's
  // buttons, or nothing, so the stored preset stays.
  std::string diff = difficulty.empty() ? "normal" : difficulty;
  diff[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(diff[0])));
  GameObject* firstRun = find("Canvas/DiffLevelChose");
  std::string diffButton;
  if (firstRun && firstRun->activeInHierarchy()) diffButton = "Canvas/DiffLevelChose/" + diff;
  else if (!difficulty.empty()) diffButton = "Canvas/Menu/Difficulty/" + diff;
  if (!diffButton.empty())
    if (std::string e = click(diffButton); !e.empty()) return fail("difficulty " + difficulty + ": " + e);

  if (std::string e = click("Canvas/Menu/Play"); !e.empty()) return fail(e);
  const std::string card = hero == "wizard" ? "WizardCard" : "WarriorCard";
  if (std::string e = click("Canvas/HeroChoice/" + card); !e.empty()) return fail(e);
  if (gear > 0)
    if (std::string e = wearGearThroughShop(engine, console, gear); !e.empty()) return fail("gear " + std::to_string(gear) + ": " + e);
  // Checked references: a scene load during the fight (a reset from the console, say) empties them.
  ObjRef me(currentHero(engine));
  if (!me) return fail("no hero was chosen");
  if (std::string e = attachBot(*me); !e.empty()) return fail(e);
  if (HeroBot* bot = botOn(*me)) bot->reaction = reaction;
  if (std::string e = click("Canvas/HeroChoice/ToLevels"); !e.empty()) return fail(e);

  const std::string n = std::to_string(level), m = std::to_string(mode);
  std::string why;
  ObjRef boss(console.resolveObject("hub:ToLevel_1.Level_" + n + "_Enemy", why));
  if (!bossDefinition(level) || !boss || !boss->getComponent<BossFight>()) return fail("level " + n + " has no boss yet");
  if (std::string e = click("Canvas/LevelSelect/Level_" + n); !e.empty()) {
    if (e == "locked") return fail("level " + n + " is locked: win mode 1 of level " + std::to_string(level - 1) + " first");
    return fail(e);
  }
  const std::string chooser = "Canvas/Level_" + n + "_Type/Level_" + n + "_Type_" + m + "_Chose";
  if (std::string e = click(chooser); !e.empty()) {
    if (e == "locked") return fail("mode " + m + " of level " + n + " is locked: win mode 1 first");
    return fail(e);
  }
  // In whole numbers: near the 32-bit limit a float cannot tell the gold before the pay from after it.
  auto goldOf = [&me]() -> long long {
    auto* stats = me ? me->getComponent<HeroStats>() : nullptr;
    return stats ? stats->Gold : 0;
  };
  const long long goldBefore = goldOf();
  if (std::string e = click("Canvas/Level_" + n + "_Type/Play"); !e.empty()) return fail(e);

  Ref<HeroControllerBase> ctl(heroControllerOn(me.get()));
  if (!ctl || !framesUntil([&] { return !ctl || ctl->enemy == boss; }, 5) || !ctl)
    return fail("the level was not entered");
  const double entered = engine.time().time();
  ObjRef result(find("Canvas/Rewards"));
  if (!result) return fail("the game has no result panel");
  const bool ended = framesUntil([&] { return !result || !me || result->activeSelf(); }, kFightLimit);
  if (!result || !me) return fail("the game scene was replaced during the fight");
  if (!ended) {
    if (HeroBot* bot = botOn(*me)) bot->setEnabled(false);
    char line[96];
    std::snprintf(line, sizeof line, "the fight did not end within %.0f s of game time", kFightLimit);
    return fail(line);
  }
  const double seconds = engine.time().time() - entered;
  if (HeroBot* bot = botOn(*me)) bot->setEnabled(false);

  std::string word = "?";
  if (GameObject* t = find("Canvas/Rewards/Win_Lose_Text"))
    if (auto* text = t->getComponent<Text>()) word = text->text;
  const long long gold = goldOf() - goldBefore;
  char line[160];
  std::snprintf(line, sizeof line, "%s %.1f s %lld gold, hero health %.0f/%.0f", word.c_str(), seconds, gold,
                numberField(*me, "Health"), numberField(*me, "MaxHealth"));
  return line;
}

// ---- the console command --------------------------------------------------------------------------

std::string autoplayCommand(Engine& engine, const std::string& args) {
  std::string what;
  for (char ch : args)
    if (ch != ' ' && ch != '\t') what += ch;
  GameObject* hero = currentHero(engine);
  if (what == "state") {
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
