#pragma once
#include <string>

namespace tt {

class Console;
class Engine;

// Dresses the chosen hero in piece `number` (1..15) of every slot through his shop's own buttons, as a player
// would: from the hero choice, the shop opened, each slot's tab, its list scrolled to the piece, buy (unless
// owned) and wear (unless worn), and back to the hero choice. The gold the pieces cost is given to him first,
// so what he has before and after is the same. Empty on success, else the step that was refused and why.
std::string wearGearThroughShop(Engine& engine, Console& console, int number);

}  // namespace tt
