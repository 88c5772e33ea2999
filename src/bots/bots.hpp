#pragma once
#include <string>

#include "platform/core/game_object.hpp"

namespace tt {

class HeroBot;

// Puts the bot for the hero's controller on the hero (or switches its existing one on). Empty on
// success, else the reason ("the autoplay bot cannot play the <hero> yet").
std::string attachBot(GameObject& hero);
// The bot on a hero, or null.
HeroBot* botOn(GameObject& hero);

}  // namespace tt
