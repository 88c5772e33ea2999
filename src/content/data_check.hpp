#pragma once
#include <string>

namespace tt {

class GameContent;

// Builds the game scene once in a scratch engine, with a throwaway store, so that a bad value in any data
// file the scenes read (heroes, bosses, missiles, presets) stops the game at start rather than in the
// middle of a fight. Returns the data error's message, or an empty text when every file is sound.
std::string checkDataFiles(GameContent& content);

}  // namespace tt
