#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

class Config;
class Text;

// The three presets' numbers: for each "row.field" (golem.Damage, golemStone.StoneDamage, ...) the easy,
// normal and hard values and the line they came from.
struct PresetTable {
  struct Entry {
    std::array<float, 3> values{};
    int line = 0;
  };
  std::string file;
  std::map<std::string, Entry, std::less<>> entries;

  // Reads every row of a presets file (each section is a row); throws DataError naming the file and line of
  // a bad row.
  static PresetTable fromConfig(const Config& cfg);
  // The value of a row's field in preset 0..2; throws DataError when the row is missing or the preset is not
  // 0, 1 or 2.
  float value(const std::string& row, const std::string& field, int preset) const;
};

// One row a preset writes: a boss's own (its EnemyStats; MaxMana too for a boss that spends mana) or one
// of its attacks' (the StoneDamage of the template its copies are made from).
struct PresetRow {
  std::string name;  // the row in the presets file ("golem", "golemStone")
  ObjRef object;
  bool boss = true;
  bool mana = false;
};

// The three difficulty presets: each writes a fixed table (data/presets.cfg) into every boss's EnemyStats
// and its attack objects' StoneDamage, and stores its number under "difLevel". Applies the stored preset at
// start. Also opens the privacy-policy page.
class difficultyLevel : public ComponentOf<difficultyLevel> {
  TT_COMPONENT(difficultyLevel)
  static constexpr int kEasy = 0, kNormal = 1, kHard = 2;

  int level = 1;
  Ref<Text> EASY, NORMAL, HARD;

  // The build's settings, handed in by the scene builder (not scene fields): the rows a preset writes, in
  // order (each boss's, followed by its attacks', as the boss definitions name them), the preset numbers
  // and the privacy page. Without numbers the data folder's are read.
  std::vector<PresetRow> rows;
  std::shared_ptr<const PresetTable> presets;
  std::string privacyAddress;

  void start() override;
  void easy() { apply(kEasy); }
  void normal() { apply(kNormal); }
  void hard() { apply(kHard); }
  void privPolic();

  // Writes preset 0..2 (marks, bosses, attacks, the key, commit); any other number does nothing.
  void apply(int preset);
};

// A preset's number for a row's field, e.g. ("golem", "MaxHealth", 1) is
// 125 and ("golemStone", "StoneDamage", 0) is 6, from the data folder's presets (read once per folder);
// throws DataError when the file lacks the row or the preset is not 0..2.
float presetValue(const std::string& target, const std::string& field, int preset);
const PresetTable& dataFolderPresets();

// The privacy address of a settings file ("privacy.url"), or empty when missing or not https; without a
// file, the data folder's settings.
std::string privacyUrl(const Config& settings);
std::string privacyUrl();
// Whether a text is an absolute https address with a host and no spaces or control characters.
bool isHttpsUrl(const std::string& url);

}  // namespace tt
