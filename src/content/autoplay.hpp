#pragma once
// The autoplay run: one fight from a freshly started game through the real menus, played by the bot.
#include <string>

#include "bots/bots.hpp"

namespace tt {

class Engine;
class Console;

// Plays one fight from the menu to the result panel, the bot answering `reaction` seconds late, the hero
// first dressed in piece `gear` of every slot through his shop (0: as the save has him); returns the last
// output line ("<result word> <game seconds> s <gold> gold, hero health <h>/<max>", or "error: ...").
std::string runAutoplayFight(Engine& engine, Console& console, const std::string& hero, int level, int mode,
                             const std::string& difficulty, float reaction = 0, int gear = 0);

// The console command "autoplay on|off|state"; returns the answer line.
std::string autoplayCommand(Engine& engine, const std::string& args);

}  // namespace tt
