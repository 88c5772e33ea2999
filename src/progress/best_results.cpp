#include "progress/best_results.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "progress/save_keys.hpp"

namespace tt {

namespace {
constexpr int kLevels = 10, kModes = 3;

bool inGame(int level, int mode) { return level >= 1 && level <= kLevels && mode >= 1 && mode <= kModes; }

// A whole number of a float, held inside the int range; what is no number at all gives `otherwise`.
int whole(double v, int least, int otherwise) {
  if (!(v == v)) return otherwise;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  const long long r = std::llround(v);
  return r < least ? least : static_cast<int>(r);
}
}  // namespace

BestResult bestResult(const PrefsStore& store, bool wizard, int level, int mode) {
  BestResult b;
  if (!inGame(level, mode)) return b;
  const int ms = store.getInt(keys::bestTime(wizard, level, mode));
  if (ms <= 0) return b;
  b.milliseconds = ms;
  b.health = std::max(0, store.getInt(keys::bestHealth(wizard, level, mode)));
  return b;
}

NewBest keepBest(PrefsStore& store, bool wizard, int level, int mode, float seconds, float health) {
  NewBest news;
  if (!inGame(level, mode)) return news;
  const BestResult was = bestResult(store, wizard, level, mode);
  // At least a millisecond: a stored 0 would read as no win at all.
  const int ms = whole(static_cast<double>(seconds) * 1000.0, 1, INT_MAX);
  const int hp = whole(health, 0, 0);
  news.time = !was.known() || ms < was.milliseconds;
  news.health = !was.known() || hp > was.health;
  if (news.time) store.setInt(keys::bestTime(wizard, level, mode), ms);
  if (news.health) store.setInt(keys::bestHealth(wizard, level, mode), hp);
  return news;
}

void clearBests(PrefsStore& store) {
  for (bool wizard : {false, true})
    for (int n = 1; n <= kLevels; ++n)
      for (int m = 1; m <= kModes; ++m) {
        store.setInt(keys::bestTime(wizard, n, m), 0);
        store.setInt(keys::bestHealth(wizard, n, m), 0);
      }
}

}  // namespace tt
