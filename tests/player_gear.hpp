#pragma once
// What a hero can be wearing by the time a player reaches a level, for the tests that play a level's fight
// as a player would.

namespace tt::testing {

// The piece of every slot (1..15) a player who has won the three modes of every level before this one can
// buy with that gold, the skills paid for too (data/equipment.cfg sets the prices so: 9 at level 6, 13 at
// level 10; one who won only mode 1 of each once has two or three pieces less); 0 keeps what the save has
// him wear. The first five bosses were made for the starter gear, and their fights keep it.
inline int playerGear(int level) {
  constexpr int kGear[] = {0, 0, 0, 0, 0, 0, 9, 10, 11, 12, 13};
  return level >= 0 && level <= 10 ? kGear[level] : 0;
}

}  // namespace tt::testing
