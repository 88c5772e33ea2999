/*
 * Finds the first entry in a table of controller tests that accepts the hero and runs that entry's
 * attach function; a hero that already has a bot gets it switched on again, so repeated calls add
 * no second one.
 */
#include "bots/bots.hpp"

#include <cctype>
#include <functional>
#include <vector>

#include "bots/warrior_bot.hpp"
#include "bots/wizard_bot.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/wizard_controller.hpp"

namespace tt {

namespace {

// Which bot plays which hero controller.
struct BotKind {
  std::function<bool(GameObject&)> plays;
  std::function<void(GameObject&)> add;
};
const std::vector<BotKind>& botKinds() {
  // Built on the first call and shared by later ones.
  static const std::vector<BotKind> kinds = {
      {[](GameObject& h) { return h.getComponent<WarriorController>() != nullptr; },
       [](GameObject& h) { h.addComponent<WarriorBot>(); }},
      {[](GameObject& h) { return h.getComponent<WizardController>() != nullptr; },
       [](GameObject& h) { h.addComponent<WizardBot>(); }},
  };
  return kinds;
}

}  // namespace

HeroBot* botOn(GameObject& hero) { return hero.getComponent<HeroBot>(); }

std::string attachBot(GameObject& hero) {
  if (HeroBot* b = botOn(hero)) {
    b->setEnabled(true);
    return {};
  }
  for (const BotKind& k : botKinds())
    if (k.plays(hero)) {
      k.add(hero);
      return {};
    }
  std::string who = hero.name;
  // tolower is undefined for negative values other than EOF, so each char goes through unsigned
  // char first.
  for (char& ch : who) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return "the autoplay bot cannot play the " + who + " yet";
}

}  // namespace tt
