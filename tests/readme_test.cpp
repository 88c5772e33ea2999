// The README's console examples, copied out of it and run as written by the real binary, each in a fresh
// folder as a reader would run them: every line answered, every screenshot written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_binary.hpp"

namespace tt::testing {
namespace {

// The indented blocks of the README's console section whose every line is a console command.
std::vector<std::string> consoleExamples() {
  const std::string readme = readBytes(std::string(TT_SOURCE_DIR) + "/README.md");
  const std::size_t from = readme.find("## The automation console");
  const std::size_t to = readme.find("\n## ", from + 1);
  std::istringstream section(readme.substr(from, to - from));
  static const std::set<std::string> commands = {"wait", "frames", "click", "press", "release", "hold", "key",
                                                 "call", "get", "set", "expect", "store", "screenshot", "scene",
                                                 "timescale", "messages", "ads", "autoplay", "echo", "quit"};
  std::vector<std::string> blocks;
  std::string block, line;
  bool console = true;
  auto end = [&] {
    if (!block.empty() && console) blocks.push_back(block);
    block.clear();
    console = true;
  };
  while (std::getline(section, line)) {
    if (line.rfind("    ", 0) != 0) {
      end();
      continue;
    }
    const std::string command = line.substr(4, line.find(' ', 4) - 4);
    console = console && commands.count(command) != 0;
    block += line.substr(4) + "\n";
  }
  end();
  return blocks;
}

TEST(Readme, TheConsoleExamplesRunAsWritten) {
  const std::vector<std::string> examples = consoleExamples();
  ASSERT_GE(examples.size(), 2u) << "the README's console examples were not found where this test looks";
  for (const std::string& script : examples) {
    StoreTempFolder dir;
    writeBytes(dir.file("example.txt"), script);
    const BinaryRun r =
        runGame(TT_GAME_EXE, "--headless --strict --script example.txt", "", "", "cd " + shellQuoted(dir.path()) + " &&");
    EXPECT_EQ(r.status, 0) << script << "answered:\n" << r.out << r.err;
    EXPECT_EQ(r.out.find("error"), std::string::npos) << script << "answered:\n" << r.out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("screenshot ", 0) == 0) {
        EXPECT_TRUE(std::filesystem::exists(dir.file(line.substr(11)))) << line << " wrote nothing";
      }
    }
  }
}

}  // namespace
}  // namespace tt::testing
