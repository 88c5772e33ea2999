#pragma once
#include <string>

namespace tt {

class Engine;
class Console;

// The autoplay bot: plays the current hero through the same controller operations a player's buttons
// and keys reach (run, jump, swing, shield).

// Plays one fight from the menu to the result panel; returns the last output line
// ("<result word> <game seconds> <gold>", or "error: ...").
std::string runAutoplayFight(Engine& engine, Console& console, const std::string& hero, int level, int mode,
                             const std::string& difficulty);

// The console command "autoplay on|off|state"; returns the answer line.
std::string autoplayCommand(Engine& engine, const std::string& args);

}  // namespace tt
