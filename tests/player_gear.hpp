#pragma once
// What a hero can be wearing by the time a player reaches a level, for the tests that play a level's fight
// as a player would.

namespace tt::testing {

// The piece of every slot (1..15) a player who has won mode 1 of every level before this one once can buy
// with that gold (data/equipment.cfg sets the prices so: 7 at level 6, 10 at level 10); 0 keeps what the
// save has him wear. The first five bosses were made for the starter gear, and their fights keep it.
inline int playerGear(int level) {
  constexpr int kGear[] = {0, 0, 0, 0, 0, 0, 7, 8, 9, 9, 10};
  return level >= 0 && level <= 10 ? kGear[level] : 0;
}

}  // namespace tt::testing
