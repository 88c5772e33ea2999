// The --dt argument: a frame time the engine would cut short is refused, with the range, and exit code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tt {
namespace {

struct Ran {
  int status = -1;
  std::string output;  // standard output and error together
};

Ran runHeadless(const std::string& args) {
  std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + std::string(TT_GAME_LAUNCHER) + " '" + TT_GAME_EXE +
                    "' --headless " + args + " </dev/null 2>&1";
  Ran r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(CommandLine, AFrameTimeBeyondTheEnginesLongestFrameIsRefusedWithTheAllowedRange) {
  struct Case {
    const char* dt;
    bool accepted;
  } cases[] = {{"0.1", true}, {"0.1001", false}, {"0.25", false}, {"0", false},
               {"-0.01", false}, {"nan", false},   {"0.05s", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    Ran r = runHeadless(std::string("--dt ") + c.dt);
    if (c.accepted) {
      EXPECT_EQ(r.status, 0) << r.output;
    } else {
      EXPECT_EQ(r.status, 2) << r.output;
      EXPECT_NE(r.output.find("--dt expects seconds above 0 and at most 0.1, got '" + std::string(c.dt) + "'"),
                std::string::npos)
          << r.output;
    }
  }
}

}  // namespace
}  // namespace tt
