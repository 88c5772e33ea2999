// The game's files come from one asset root, read through the asset service: the data tables and the
// font, on desktop from the folder beside the game (or --data), never from the source tree or the system.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/content_tables.hpp"
#include "game_binary.hpp"
#include "platform/core/asset_files.hpp"
#include "platform/core/config.hpp"
#include "platform/sdl/sdl_files.hpp"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::BinaryRun;
using testing::readBytes;
using testing::shellQuoted;
using testing::StoreTempFolder;
using testing::writeBytes;

TEST(AssetFiles, PlainAndSdlFilesReadAWholeFileAndSayWhyTheyCannot) {
  StoreTempFolder root;
  std::string binary(300000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 % 256);
  fs::create_directories(root.file("fonts/folder.ttf"));
  writeBytes(root.file("fonts/face.ttf"), binary);
  writeBytes(root.file("empty.cfg"), "");
  const std::function<std::shared_ptr<AssetFiles>(const std::string&)> kinds[] = {
      [](const std::string& dir) { return std::make_shared<FolderFiles>(dir); },
      [](const std::string& dir) { return std::make_shared<sdl::SdlFiles>(dir); },
  };
  for (const auto& make : kinds) {
    for (const std::string& dir : {root.path(), root.path() + "/"}) {
      auto files = make(dir);
      std::string why;
      EXPECT_EQ(files->read("fonts/face.ttf", why), binary) << why;
      EXPECT_EQ(files->read("empty.cfg", why), "") << why;
      EXPECT_EQ(files->where("fonts/face.ttf"), root.path() + "/fonts/face.ttf");
      struct Bad {
        const char* name;
        const char* why;
      };
      for (const Bad& bad : {Bad{"heroes.cfg", "missing or not readable"}, Bad{"fonts/folder.ttf", "not a file"},
                             Bad{"fonts", "not a file"}}) {
        why.clear();
        EXPECT_FALSE(files->read(bad.name, why)) << bad.name;
        EXPECT_EQ(why.rfind(bad.why, 0), 0u) << bad.name << ": " << why;
      }
    }
  }
}

// Installs `files` as the game's assets for the scope, then puts back what was there.
struct UsingAssets {
  std::shared_ptr<const AssetFiles> before;
  explicit UsingAssets(std::shared_ptr<const AssetFiles> files) : before(useAssets(std::move(files))) {}
  ~UsingAssets() { useAssets(before); }
};

TEST(AssetFiles, TheDataTablesAreReadFromTheAssetsInUseAndAgainWhenTheyChange) {
  auto memory = std::make_shared<MemoryFiles>();
  for (const char* name :
       {"heroes.cfg", "bosses.cfg", "missiles.cfg", "presets.cfg", "settings.cfg", "skills.cfg", "equipment.cfg"})
    memory->files[name] = readBytes(std::string(TT_ASSETS_DIR) + "/" + name);
  const int shipped = bossRewards(1).mode1;
  std::string& bosses = memory->files["bosses.cfg"];
  const std::size_t at = bosses.find("level_1 =");
  ASSERT_NE(at, std::string::npos);
  bosses.replace(at, bosses.find('\n', at) - at, "level_1 = 777, 1, 2");
  {
    UsingAssets use(memory);
    EXPECT_EQ(bossRewards(1).mode1, 777);
    EXPECT_NE(Config::loadData("heroes.cfg").allKeys().size(), 0u);
    memory->files.erase("skills.cfg");
    try {
      ContentTables::load();
      ADD_FAILURE() << "a missing data file must stop the load";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), "skills.cfg: cannot be read (missing or not readable)");
    }
  }
  EXPECT_EQ(bossRewards(1).mode1, shipped) << "the shipped tables are read again once they are back";
}

// A copy of the built game and its assets in a fresh folder outside the source tree and the build.
struct GameCopy {
  StoreTempFolder dir;
  std::string exe = dir.file("game/tentrials");
  std::string assets = dir.file("game/assets");
  GameCopy() {
    fs::create_directories(dir.file("game"));
    fs::copy_file(TT_GAME_EXE, exe);
    fs::copy(TT_ASSETS_DIR, assets, fs::copy_options::recursive);
  }
};

// Runs the rest of a shell command with the system's font folders hidden behind empty ones, when this
// machine lets a user make a mount namespace; empty otherwise.
std::string hidingSystemFonts() {
  const std::string wrap =
      "unshare -rm sh -c 'for d in /usr/share/fonts /usr/local/share/fonts; do [ -d $d ] && "
      "{ mount -t tmpfs none $d || exit 1; }; done; exec \"$@\"' sh";
  const bool works = std::system((wrap + " test ! -e /usr/share/fonts/truetype >/dev/null 2>&1").c_str()) == 0;
  return works ? wrap : "";
}

const char* kFightScript =
    "frames 2\n"
    "click Canvas/DefaultQuality\n"
    "frames 4\n"
    "click Canvas/DiffLevelChose/Easy\n"
    "click Canvas/Menu/Play\n"
    "click Canvas/HeroChoice/WarriorCard\n"
    "click Canvas/HeroChoice/ToLevels\n"
    "click Canvas/LevelSelect/Level_1\n"
    "click Canvas/Level_1_Type/Play\n"
    "autoplay on\n"
    "wait 4\n"
    "screenshot fight.png\n"
    "wait 90\n"
    "get Canvas/Rewards GameObject.active\n"
    "expect Canvas/Rewards/Win_Lose_Text Text.text Победа\n"
    "quit\n";

TEST(GameAssets, ACopyOfTheGameAnywherePlaysAFightFromTheAssetsBesideItWithItsOwnFont) {
  GameCopy game;
  const std::string wrapper = hidingSystemFonts();
  if (wrapper.empty()) std::printf("note: no mount namespace here; the system fonts stay visible to this run\n");
  // Run from the copy's own folder, so no path of the checkout or the build is on the command line.
  BinaryRun r = testing::runGame(game.exe, "--headless --strict --lang en", kFightScript, "", 
                                 "cd " + shellQuoted(game.dir.path()) + " &&" + (wrapper.empty() ? "" : " " + wrapper));
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("frames\ntrue\nok"), std::string::npos) << "the result panel shows\n" << r.out;
  EXPECT_GT(fs::file_size(game.dir.file("fight.png")), 20000u) << "the fight drawn, its labels in the game's font";
}

TEST(GameAssets, AGameFileThatCannotBeReadStopsTheStartNamingIt) {
  struct Case {
    const char* spoil;  // under the asset root
    bool window;        // a windowed start (headless runs read the font at their first screenshot)
    const char* says;
  };
  const Case cases[] = {
      {"heroes.cfg", false, "tentrials: bad data file: @/heroes.cfg: cannot be read (missing or not readable)"},
      {"fonts/DejaVuSans.ttf", true, "tentrials: the font @/fonts/DejaVuSans.ttf cannot be read (missing or not readable)"},
      {"fonts/DejaVuSans-Bold.ttf", true, "tentrials: the font @/fonts/DejaVuSans-Bold.ttf cannot be read (not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoil);
    GameCopy game;
    const std::string spoilt = game.assets + "/" + c.spoil;
    fs::remove(spoilt);
    // The bold face made a folder: a name that opens but is no file.
    if (std::string(c.spoil).find("Bold") != std::string::npos) fs::create_directory(spoilt);
    std::string says = c.says;
    says.replace(says.find('@'), 1, game.assets);
    for (const bool besideIt : {true, false}) {
      const std::string args = (c.window ? "" : "--headless ") +
                               (besideIt ? std::string() : "--data " + shellQuoted(game.assets));
      BinaryRun r = testing::runGame(game.exe, args, "quit\n");
      EXPECT_EQ(r.status, 3) << args << "\n" << r.err;
      EXPECT_NE(r.err.find(says), std::string::npos) << args << "\n" << r.err;
    }
  }
  // Headless, a missing font is the screenshot's error, named the same way.
  GameCopy game;
  fs::remove(game.assets + "/fonts/DejaVuSans.ttf");
  BinaryRun r = testing::runGame(game.exe, "--headless", "screenshot " + game.dir.file("x.png") + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("the font " + game.assets + "/fonts/DejaVuSans.ttf cannot be read"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(game.dir.file("x.png")));
}

}  // namespace
}  // namespace tt
