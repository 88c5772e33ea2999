/*
 * Collects the figures that benchmarks report into one process-wide list and prints them as a
 * Markdown table, in the order their names first arrived.
 */
#include "figures.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tt::bench {

namespace {
std::vector<Figure>& rows() {
  static std::vector<Figure> r;
  return r;
}
}  // namespace

void report(const Figure& f) {
  auto& r = rows();
  auto it = std::find_if(r.begin(), r.end(), [&](const Figure& x) { return x.name == f.name; });
  // Overwriting in place keeps the row's position when a benchmark reports the same name again.
  if (it == r.end())
    r.push_back(f);
  else
    *it = f;
}

std::string fixed(double v, int decimals) {
  char buf[64];
  // Rounds to the given decimals: fixed(2.346, 2) gives "2.35".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

void printFigures() {
  if (rows().empty()) return;
  std::printf("\n| figure | this run | set against, in this run | goal | met |\n|---|---|---|---|---|\n");
  for (const Figure& f : rows())
    std::printf("| %s | %s | %s | %s | %s |\n", f.name.c_str(), f.value.c_str(),
                f.compared.empty() ? "-" : f.compared.c_str(), f.goal.c_str(), f.met ? "yes" : "no");
}

}  // namespace tt::bench
