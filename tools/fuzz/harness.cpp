/*
 * Runs work in child processes under a deadline and turns the way each one ended into a small
 * result that callers can judge. One path forks and runs a callback whose text returns over a
 * pipe; the other forks and execs the game binary with files or pipes as its standard streams.
 * Both use the same polling wait, which kills and reaps a child that outlives its limit. A
 * separate path builds the engine, content and console inside the calling process, so a crash
 * there ends that process too.
 */
#include "tools/fuzz/harness.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"

namespace tt::fuzz {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& tag) {
  std::string name = (fs::temp_directory_path() / ("tt-fuzz-" + tag + "-XXXXXX")).string();
  // mkdtemp fills in the X's inside `name` itself. If it fails, path_ stays empty and the
  // destructor removes nothing.
  if (mkdtemp(name.data())) path_ = name;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

void setChildSanitizerOptions() {
  // A report ends the child with its own exit code, so that it reads as a crash and not as a refusal.
  setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=0", 1);
  // UBSan by default prints a report and runs on; halt_on_error makes the first one end the child.
  setenv("UBSAN_OPTIONS", "exitcode=86:print_stacktrace=1:halt_on_error=1", 1);
}

namespace {

Ended ended(int status, bool hung) {
  Ended e;
  e.hung = hung;
  // After a kill at the limit both hung and signalled are set. A status that is neither a signal
  // nor an exit leaves code at -1.
  if (WIFSIGNALED(status)) {
    e.signalled = true;
    e.signal = WTERMSIG(status);
  } else if (WIFEXITED(status)) {
    e.code = WEXITSTATUS(status);
  }
  return e;
}

Ended waitWithLimit(int pid, double seconds, const std::function<void()>& meanwhile = {}) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (true) {
    // The callback runs before the check, since a child blocked on a full pipe cannot exit until
    // someone reads. It also paces the loop, which otherwise sleeps 2 ms a turn.
    if (meanwhile) meanwhile();
    const int r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return ended(status, false);
    if (r < 0) return Ended{};
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return ended(status, true);
    }
    if (!meanwhile) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

Ended forked(const std::function<std::string()>& body, double seconds, std::string& out) {
  out.clear();
  int p[2];
  if (pipe(p) != 0) return Ended{};
  // Unflushed stdio text would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(p[0]);
    std::string text;
    int code = 0;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
      code = 3;
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(p[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(code);  // no exit handlers: the parent's state is not the child's to tear down
  }
  // While the parent held its own write end, the last read loop would never see end of file.
  close(p[1]);
  // Non-blocking, so that drain returns once the pipe is empty and the deadline still gets
  // checked.
  fcntl(p[0], F_SETFL, O_NONBLOCK);
  auto drain = [&] {
    pollfd pf{p[0], POLLIN, 0};
    if (poll(&pf, 1, 20) <= 0) return;
    char buf[4096];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  };
  Ended e = waitWithLimit(pid, seconds, drain);
  char buf[4096];
  ssize_t n;
  // The child may have written between the last drain and its exit; blocking reads now collect
  // that up to end of file.
  fcntl(p[0], F_SETFL, 0);
  while ((n = read(p[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(p[0]);
  return e;
}

namespace {
// In a forked child whose standard streams are set: becomes the game.
[[noreturn]] void execGame(const std::string& exe, const std::vector<std::string>& args,
                           const std::vector<std::pair<std::string, std::string>>& env) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setChildSanitizerOptions();
  // Applied last, so the caller's pairs override the settings above.
  for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(exe.c_str())};
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(exe.c_str(), argv.data());
  // Reached only if execv failed; the parent then sees exit code 127.
  _exit(127);
}
}  // namespace

GameProcess GameProcess::start(const std::string& exe, const std::vector<std::string>& args,
                               const std::string& errFile,
                               const std::vector<std::pair<std::string, std::string>>& env) {
  int in[2], out[2];
  GameProcess g;
  if (pipe(in) != 0) return g;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return g;
  }
  std::fflush(nullptr);
  g.pid = fork();
  if (g.pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, 2);
    // Streams 0 and 1 now have their own copies. If the child kept in[1], its standard input would
    // never reach end of file.
    for (int fd : {in[0], in[1], out[0], out[1], err}) close(fd);
    execGame(exe, args, env);
  }
  close(in[0]);
  close(out[1]);
  g.in = in[1];
  g.out = out[0];
  return g;
}

// Does not read `out`: a child blocked on a full pipe stays blocked until the limit, so callers
// drain first.
Ended GameProcess::wait(double seconds) { return waitWithLimit(pid, seconds); }

Ended runGame(const std::string& exe, const std::vector<std::string>& args, const std::string& input,
              double seconds, std::string& out, std::string& err,
              const std::vector<std::pair<std::string, std::string>>& env) {
  TempDir io("io");
  // With files in place of pipes neither side blocks on a full buffer, so the wait needs no
  // draining. They vanish with `io`, so the results are read before returning.
  writeFile(io.file("in"), input);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(io.file("in").c_str(), O_RDONLY);
    const int o = open(io.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(io.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    execGame(exe, args, env);
  }
  Ended e = waitWithLimit(pid, seconds);
  out = readFile(io.file("out"));
  err = readFile(io.file("err"));
  return e;
}

std::shared_ptr<const SoundBank> sharedSounds() {
  static auto bank = std::make_shared<const SoundBank>();
  return bank;
}

LiveGame::LiveGame(std::unique_ptr<PrefsStore> s, std::uint64_t seed, int scene) : store(std::move(s)) {
  app.languageOverride = "en";
  app.openUrlFn = [](const std::string&) { return true; };
  engine = std::make_unique<Engine>(*store, audio, ads, app, seed);
  app.engine = engine.get();
  content = std::make_unique<GameContent>(sharedSounds());
  content->registerScenes(*engine);
  engine->loadScene(scene);
  console = std::make_unique<Console>(*engine, 1.0f / 64, Console::Hooks{});
  content->attachConsole(*engine, *console);
}

LiveGame::~LiveGame() {
  // The console was built on the engine, and the content registered its scenes there, so they go
  // in reverse order of use.
  console.reset();
  engine.reset();
  content.reset();
}

std::string LiveGame::run(const std::string& line, bool& ok) {
  std::string answer;
  ok = console->run(line, answer);
  return answer;
}

std::vector<GameObject*> allObjects(Engine& e) {
  std::vector<GameObject*> out;
  if (!e.hasScene()) return out;
  for (auto& o : e.scene().objects())
    if (!o->destroyed()) out.push_back(o.get());
  return out;
}

std::vector<std::string> shownButtons(Engine& e) {
  std::vector<std::string> out;
  for (GameObject* o : allObjects(e)) {
    auto* b = o->getComponent<Button>();
    if (b && b->enabled() && b->interactable && o->activeInHierarchy()) out.push_back(o->path());
  }
  return out;
}

bool runBatch(long b, const std::function<std::string()>& body, double limit, std::vector<long>& figures,
              double* extra, long& crashes, long& hangs) {
  std::string out;
  Ended e = forked(body, limit, out);
  std::istringstream in(out);
  std::vector<long> got(figures.size());
  bool counted = true;
  // With two figures, the text "3 1", a line break and "slow" adds 3 and 1, then prints "slow" as
  // a note. Text such as "exception: ..." does not parse, so nothing is added and the batch counts
  // as a crash.
  for (long& v : got) counted = counted && static_cast<bool>(in >> v);
  if (extra) counted = counted && static_cast<bool>(in >> *extra);
  if (counted)
    for (size_t i = 0; i < figures.size(); ++i) figures[i] += got[i];
  // Tested first, because a child killed at the limit is also signalled and would otherwise count
  // as a crash.
  if (e.hung) {
    ++hangs;
    std::printf("batch %ld: no end within %.0f s (rerun: --only %ld --verbose)\n", b, limit, b);
  } else if (!e.cleanExit() || !counted) {
    ++crashes;
    std::printf("batch %ld: the game died (%s %d) (rerun: --only %ld --verbose)\n%s\n", b,
                e.signalled ? "signal" : "code", e.signalled ? e.signal : e.code, b, out.substr(0, 2000).c_str());
  }
  const size_t notes = out.find('\n');
  if (counted && notes != std::string::npos && notes + 1 < out.size())
    std::printf("batch %ld:\n%s", b, out.substr(notes + 1).c_str());
  return counted;
}

bool isRefusal(const std::string& answer) { return answer.rfind("error line ", 0) == 0; }

// Returns 1 when anything failed and 0 otherwise, in the form of an exit status.
int finish(const std::string& name, const std::string& figures, long passed, long failed, double seconds) {
  char took[32];
  std::snprintf(took, sizeof took, "%.1f", seconds);
  std::printf("%s: %s; %s s%s\n", name.c_str(), figures.c_str(), took, sanitized() ? " (sanitizer build)" : "");
  std::printf("%s: %ld passed, %ld failed\n", name.c_str(), passed, failed);
  std::fflush(stdout);
  return failed > 0 ? 1 : 0;
}

}  // namespace tt::fuzz
