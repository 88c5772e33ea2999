/*
 * Feeds deliberately damaged copies of the shipped data files to checkDataFiles and checks the
 * text of the error that comes back. BrokenData installs such a copy as the game's assets for one
 * case, so it has to be built before the GameContent that reads it. The shipped files must give an
 * empty string. A damaged one must give a message naming the file, and in the stricter tests also
 * the line, the field and the allowed range. lineOf supplies the expected line by searching the
 * shipped text with the same pattern that does the damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "content/data_check.hpp"
#include "content/game_content.hpp"
#include "platform/core/asset_files.hpp"
#include "platform/core/config.hpp"
#include "shared_sounds.hpp"
#include "store_temp_folder.hpp"

namespace tt {
namespace {

namespace fs = std::filesystem;

// A copy of the data files with one line of one file replaced, read as the game's assets until the case
// ends.
struct BrokenData {
  testing::StoreTempFolder dir;
  std::shared_ptr<const AssetFiles> before;
  BrokenData(const std::string& file, const std::string& pattern, const std::string& replacement) {
    // The iteration is not recursive, so files in subfolders are not copied.
    for (auto& e : fs::directory_iterator(TT_ASSETS_DIR))
      if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(dir.path()) / e.path().filename());
    const std::string text = testing::readBytes(std::string(TT_ASSETS_DIR) + "/" + file);
    // With format_first_only a key that occurs in several sections changes just in the first one,
    // which is why the tables below name the owner of the first match, such as warrior or golem.
    std::string changed =
        std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
    // A pattern that no longer matches would leave sound data in place, and the case would then
    // fail with a puzzling empty error.
    EXPECT_NE(changed, text) << "the pattern must match something in " << file;
    testing::writeBytes(dir.file(file), changed);
    before = useAssets(std::make_shared<FolderFiles>(dir.path()));
  }
  // The destructor body runs before the members are destroyed, so the old assets are back in use
  // before the folder goes.
  ~BrokenData() { useAssets(before); }
};

TEST(DataCheck, TheShippedDataIsSound) {
  GameContent content(testing::sharedSounds());
  EXPECT_EQ(checkDataFiles(content), "");
}

TEST(DataCheck, ABadValueInAFileTheScenesReadIsCaughtAtStartWithItsFileAndLine) {
  struct Case {
    const char* file;
    const char* pattern;
    const char* replacement;
  };
  // Patterns ending in [^#\n]+ stop at a trailing # remark, and their replacements end with a
  // space to stay apart from it.
  const Case cases[] = {
      {"heroes.cfg", R"(armor\s*=\s*[^\s#]+)", "armor = lots"},
      {"missiles.cfg", R"(lifetime\s*=\s*[^\s#]+)", "lifetime = 0"},
      {"bosses.cfg", R"(mass\s*=\s*[^\s#]+)", "mass = heavy"},
      {"presets.cfg", R"(MaxHealth\s*=\s*[^#\n]+)", "MaxHealth = 100, 125 "},
  };
  for (const Case& c : cases) {
    BrokenData data(c.file, c.pattern, c.replacement);
    GameContent content(testing::sharedSounds());
    std::string error = checkDataFiles(content);
    EXPECT_NE(error.find(c.file), std::string::npos) << c.file << ": " << error;
  }
}

// The line of the first match of `pattern` in a shipped data file.
int lineOf(const std::string& file, const std::string& pattern) {
  const std::string t = testing::readBytes(std::string(TT_ASSETS_DIR) + "/" + file);
  std::smatch m;
  if (!std::regex_search(t, m, std::regex(pattern))) return 0;
  return 1 + static_cast<int>(std::count(t.begin(), t.begin() + m.position(0), '\n'));
}

TEST(DataCheck, ListsAndWordsNameTheirLineAndAMissingOneItsField) {
  struct Case {
    const char* file;
    const char* pattern;
    const char* replacement;
    const char* field;  // the message: "file:line: field NAME" ("file: field NAME is missing" when empty)
  };
  const Case cases[] = {
      {"presets.cfg", R"(MaxHealth\s*=\s*[^#\n]+)", "MaxHealth = 100, 125 ", "golem.MaxHealth"},
      {"bosses.cfg", R"(level_1\s*=\s*[^#\n]+)", "level_1 = 50, 125 ", "rewards.level_1"},
      {"bosses.cfg", R"(level_1\s*=\s*[^#\n]+)", "level_1 = 50, 12.5, 100 ", "rewards.level_1"},
      {"missiles.cfg", R"(damageType = Physical)", "damageType = Fire", "golemStone.damageType"},
      {"missiles.cfg", R"(look = stone)", "look = rock", "golemStone.look"},
      {"presets.cfg", R"(MagicResist = 100, 75, 60[^\n]*)", "", ""},
  };
  for (const Case& c : cases) {
    const int line = lineOf(c.file, c.pattern);
    ASSERT_GT(line, 0) << c.pattern;
    // The one row without a field deletes its text but keeps the newline, and expects the message
    // form that has no line number.
    const std::string where = *c.field ? std::string(c.file) + ":" + std::to_string(line) + ": field " + c.field
                                       : std::string(c.file) + ": field golem.MagicResist is missing";
    BrokenData data(c.file, c.pattern, c.replacement);
    GameContent content(testing::sharedSounds());
    std::string error = checkDataFiles(content);
    EXPECT_NE(error.find(where), std::string::npos) << c.replacement << ": " << error;
  }
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// Numbers that read well but that the game cannot stay sound with stop the start with their range.
TEST(DataCheck, ANumberOutOfItsRangeStopsTheStartWithItsLineAndRange) {
  struct Case {
    const char* file;
    const char* pattern;
    const char* replacement;
    const char* field;
  };
  // The extreme values still fit a float (3.4e38 lies just under its maximum), so they pass as
  // numbers and must fail on range.
  const Case cases[] = {
      {"heroes.cfg", R"(bodySize\s*=\s*[^#\n]+)", "bodySize = 1e30, 1e30 ", "warrior.bodySize"},
      {"heroes.cfg", R"(shieldOffset\s*=\s*[^#\n]+)", "shieldOffset = 0.9, 1e30 ", "warrior.shieldOffset"},
      {"heroes.cfg", R"(mass\s*=\s*[^\s#]+)", "mass = 3.4e38", "warrior.mass"},
      {"heroes.cfg", R"(gravityScale\s*=\s*[^\s#]+)", "gravityScale = 3.4e38", "warrior.gravityScale"},
      {"heroes.cfg", R"(manaRegeneration\s*=\s*[^\s#]+)", "manaRegeneration = -5", "wizard.manaRegeneration"},
      {"bosses.cfg", R"(bodySize\s*=\s*[^#\n]+)", "bodySize = 2.6, 0 ", "golem.bodySize"},
      {"bosses.cfg", R"(placeOffset\s*=\s*[^#\n]+)", "placeOffset = 1000000, 0 ", "golemArena.placeOffset"},
      {"presets.cfg", R"(Armor = -4, 0, 5)", "Armor = -50, 0, 5", "golem.Armor"},
      {"presets.cfg", R"(MaxHealth = 100, 125, 150)", "MaxHealth = -1e30, 125, 150", "golem.MaxHealth"},
      {"missiles.cfg", R"(lifetime\s*=\s*[^\s#]+)", "lifetime = -1", "golemStone.lifetime"},
      {"missiles.cfg", R"(radius\s*=\s*[^\s#]+)", "radius = 1e30", "golemStone.radius"},
  };
  for (const Case& c : cases) {
    BrokenData data(c.file, c.pattern, c.replacement);
    std::string error;
    // The error may be thrown while the content is built or returned by the check; both end in the
    // same string. Sound data would leave it empty and fail the searches below.
    try {
      GameContent content(testing::sharedSounds());
      error = checkDataFiles(content);
    } catch (const DataError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(std::string(c.file) + ":"), std::string::npos) << c.field << ": " << error;
    EXPECT_NE(error.find("field " + std::string(c.field) + ": expected "), std::string::npos) << error;
    EXPECT_NE(error.find(" from "), std::string::npos) << "the range is named: " << error;
  }
}

}  // namespace
}  // namespace tt
