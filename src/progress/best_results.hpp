#pragma once
// Each hero's best win of each level's mode: the fastest and the one with the most health left, kept in
// the store beside the level keys. The two are kept apart: the fastest win need not be the healthiest.
#include "platform/store/prefs_store.hpp"

namespace tt {

struct BestResult {
  int milliseconds = 0;  // the fastest win; 0 when there is none
  int health = 0;        // the most health left in a win
  bool known() const { return milliseconds > 0; }
};

// What a win changed.
struct NewBest {
  bool time = false;
  bool health = false;
  bool any() const { return time || health; }
};

// The hero's best of a level's mode as saved. A stored time that is not a positive number of
// milliseconds reads as no win (the store is not trusted); so does a level or mode outside the game's.
BestResult bestResult(const PrefsStore& store, bool wizard, int level, int mode);

// Keeps a win of `seconds` with `health` left where it beats the saved best (the first win always does):
// faster, or more health left, each on its own. Writes without committing: the win's pay commits it with
// its gold, in one event.
NewBest keepBest(PrefsStore& store, bool wizard, int level, int mode, float seconds, float health);

// Writes 0 to every best of both heroes (the level reset). The caller commits.
void clearBests(PrefsStore& store);

}  // namespace tt
