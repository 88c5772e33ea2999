#pragma once
// The range of every number in the data files, checked once when they are read: a value the game
// cannot stay sound with (a size of 1e30, a negative mass, armour at -50, a stun that never ends) stops
// the game at start with the file, the line and the range, instead of failing later inside a fight.

namespace tt {

class Config;

// Throws DataError for the first number outside its range. A field is ranged by its name (the part of
// its key after the section): sizes and masses positive and bounded, offsets bounded, armour above -50,
// resistances, regeneration and prices not negative, lifetimes, durations and cooldowns positive, and
// every other number finite and within a million.
void checkDataRanges(const Config& cfg);

}  // namespace tt
