#pragma once
// The table the bench run ends with: one row per figure of the start-up and frame budget, each with what
// it is set against, measured in the same run, and its goal.
#include <string>

namespace tt::bench {

struct Figure {
  std::string name;      // what is measured
  std::string value;     // this run's figure
  std::string compared;  // what it is set against in this run (may be empty)
  std::string goal;
  bool met = false;
};

// A benchmark runs several times while the library settles on an iteration count: the last report of a
// name replaces the earlier ones.
void report(const Figure& f);
void printFigures();

std::string fixed(double v, int decimals);

}  // namespace tt::bench
