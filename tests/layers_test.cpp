// The folders of the game depend on each other in one direction only: the rules never reach the look,
// the sound bank or the builders, heroes and bosses meet only through the joints in progress/, the bots
// sit over the rules and under the content, and nothing outside the SDL backend names SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace tt::test {
namespace {

namespace fs = std::filesystem;

fs::path sourceDir() { return fs::path(TT_SOURCE_DIR) / "src"; }

// The folders each folder may include, beside itself and the standard library.
const std::map<std::string, std::set<std::string>>& allowed() {
  static const std::map<std::string, std::set<std::string>> table = {
      {"platform", {}},
      {"progress", {"platform"}},
      {"shell", {"platform", "progress"}},
      {"world", {"platform", "progress", "shell"}},
      {"enemies", {"platform", "progress", "shell", "world"}},
      {"heroes", {"platform", "progress", "shell", "world"}},
      {"skills", {"platform", "progress", "shell", "world", "heroes"}},
      {"equipment", {"platform", "progress", "shell", "world", "heroes"}},
      // The bots play heroes against bosses: they build on every rule folder, and only content uses them.
      {"bots", {"platform", "progress", "shell", "world", "enemies", "heroes", "skills", "equipment"}},
  };
  return table;
}

struct Include {
  std::string file;
  int line;
  std::string target;
};

std::vector<Include> includesOf(const fs::path& root) {
  std::vector<Include> out;
  const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
  const std::regex angled(R"(^\s*#\s*include\s*<([^>]+)>)");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      if (std::regex_search(text, m, quoted) || std::regex_search(text, m, angled))
        out.push_back({fs::relative(entry.path(), root).generic_string(), n, m[1]});
    }
  }
  return out;
}

std::string folderOf(const std::string& path) {
  auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

TEST(Layers, EachFolderIncludesOnlyTheFoldersBelowIt) {
  const auto includes = includesOf(sourceDir());
  ASSERT_FALSE(includes.empty());
  for (const Include& inc : includes) {
    const std::string from = folderOf(inc.file);
    auto rule = allowed().find(from);
    if (rule == allowed().end()) continue;  // content/ and main.cpp build on everything
    const std::string to = folderOf(inc.target);
    if (to.empty() || to == from) continue;
    const bool sdlBackend = inc.file.rfind("platform/sdl/", 0) == 0;
    if (to == "platform" && inc.target.rfind("platform/sdl/", 0) == 0 && !sdlBackend && from != "platform")
      ADD_FAILURE() << inc.file << ":" << inc.line << " reaches into the SDL backend: " << inc.target;
    if (!rule->second.count(to) && allowed().count(to))
      ADD_FAILURE() << inc.file << ":" << inc.line << " (" << from << ") includes " << inc.target;
    if (to == "content") ADD_FAILURE() << inc.file << ":" << inc.line << " (rules) includes the content side";
  }
}

TEST(Layers, OnlyTheSdlBackendNamesSdl) {
  for (const Include& inc : includesOf(sourceDir())) {
    const bool sdlHeader = inc.target.rfind("SDL", 0) == 0 || inc.target.rfind("SDL2/", 0) == 0;
    if (sdlHeader && inc.file.rfind("platform/sdl/", 0) != 0)
      ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target;
  }
}

}  // namespace
}  // namespace tt::test
