// The SDL backend is fenced by the build (the game library does not see SDL's include folders); this
// catches the one spelling the fence cannot: a path from the system include folder itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST(SourceFence, NoFileOutsideTheSdlBackendIncludesAnSdlHeader) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(TT_SOURCE_DIR) / "src";
  const fs::path backend = src / "platform" / "sdl";
  const std::regex sdlInclude(R"(^\s*#\s*include\s*[<"](SDL2/)?SDL[A-Za-z0-9_]*\.h[>"])");
  std::vector<std::string> leaks;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& p = entry.path();
    if (p.extension() != ".cpp" && p.extension() != ".hpp") continue;
    if (std::mismatch(backend.begin(), backend.end(), p.begin()).first == backend.end()) continue;
    ++files;
    std::ifstream in(p);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, sdlInclude)) leaks.push_back(p.string() + ":" + std::to_string(n));
  }
  EXPECT_GT(files, 50) << "the source tree was not found at " << src;
  EXPECT_TRUE(leaks.empty()) << ::testing::PrintToString(leaks);
}

}  // namespace
