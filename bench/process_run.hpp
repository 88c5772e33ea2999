#pragma once
// Runs a program as a child process and reads its wall time, peak memory and standard output.
#include <string>
#include <utility>
#include <vector>

namespace tt::bench {

struct ProcessRun {
  double seconds = 0;  // from just before the start to the exit
  long peakKb = 0;     // resident set at its largest (when asked for)
  int exitCode = -1;
  std::string out;     // standard output (standard error is dropped)
};

struct ChildEnv {
  std::vector<std::pair<std::string, std::string>> set;
  std::vector<std::string> unset;
};

// With `peak`, the program is started through the peak-memory launcher (which costs a fork in time).
ProcessRun runProcess(const std::vector<std::string>& args, const ChildEnv& env = {}, bool peak = false);
double median(std::vector<double> v);
// A fresh empty folder under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
// This executable's own path.
std::string selfPath();

}  // namespace tt::bench
