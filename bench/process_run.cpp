/*
 * Runs a program as a child process, capturing its standard output, exit code and wall time, and
 * on request its peak memory through a small launcher. The child gets an edited copy of this
 * process's environment, and its input and error streams go to /dev/null. Helpers for medians,
 * scratch directories and this program's own path complete it.
 */
#include "process_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace tt::bench {

ProcessRun runProcess(const std::vector<std::string>& args, const ChildEnv& env, bool peak) {
  if (peak) {
    TempDir dir;
    std::string file = dir.path() + "/peak";
    std::vector<std::string> launched{TT_PEAK_MEMORY, file};
    launched.insert(launched.end(), args.begin(), args.end());
    // The inner call has peak off, so it recurses only once. Its time includes the launcher, which
    // passes on the program's exit code, or 128 if a signal ended it.
    ProcessRun run = runProcess(launched, env, false);
    std::ifstream in(file);
    in >> run.peakKb;
    return run;
  }
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    std::string name = v.substr(0, v.find('='));
    bool replaced = std::any_of(env.unset.begin(), env.unset.end(), [&](auto& u) { return u == name; }) ||
                    std::any_of(env.set.begin(), env.set.end(), [&](auto& s) { return s.first == name; });
    // Inherited variables that are unset or given a new value are dropped first, so each name in
    // env.set does not also keep its old value.
    if (!replaced) vars.push_back(v);
  }
  for (auto& [name, value] : env.set) vars.push_back(name + "=" + value);
  // These arrays point into the strings of vars and argCopy, which must stay unchanged until the
  // spawn.
  std::vector<char*> envp, argv;
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> argCopy = args;
  for (auto& a : argCopy) argv.push_back(a.data());
  argv.push_back(nullptr);

  ProcessRun run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds the write end open, the read loop below would never reach end of file.
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    return run;
  }
  char buf[4096];
  // Drained before waiting: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  auto t1 = std::chrono::steady_clock::now();
  run.seconds = std::chrono::duration<double>(t1 - t0).count();
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  // {4, 1, 3} gives 3, and {4, 1, 3, 2} gives 2.5.
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tentrials-bench-XXXXXX").string();
  // mkdtemp fills in the X's in place; path_ is set only on success, and the destructor skips an
  // empty one.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string selfPath() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

}  // namespace tt::bench
