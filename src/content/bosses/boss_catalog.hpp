#pragma once
// One definition per boss, registered next to the boss's own builder: everything that loops over levels
// (the scenery, the boss bars, the difficulty wiring, the level-select cards, the level flow's tables and
// the autoplay bot) reads these, and nothing else names a boss.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

class Scene;
class SoundBank;
struct ContentTables;

// What a boss's builder is handed: its level's arena (the scenery object, on whose ground line it stands)
// and the game's shared pieces.
struct BossBuild {
  Scene& scene;
  ObjRef cam;
  GameObject* arena = nullptr;  // parent of the boss's markers and walls; null builds at the top level
  Vec3 centre;                  // the arena's centre on the ground line
  const SoundBank* sounds = nullptr;
  const ContentTables& data;
};

// What a boss's rig builder takes, whether a level's build calls it or a test does.
struct BossRigOptions {
  ObjRef cam;
  Vec3 arenaCentre;              // the level's centre on its ground line
  GameObject* arena = nullptr;   // parent of the boss's markers, walls and zones (null: top level)
  GameObject* parent = nullptr;  // parent of the boss (null: top level)
  const SoundBank* sounds = nullptr;
  const ContentTables* data = nullptr;  // null: the data folder's
  // The tables the boss is built from: `data`, or the data folder's.
  const ContentTables& tables() const;
};
// The rig options of a level's build.
BossRigOptions rigOptions(const BossBuild& b);

// What the builder made.
struct BuiltBoss {
  GameObject* boss = nullptr;          // inactive, tagged "Enemy", with EnemyStats, its controller and ObjectOff
  std::vector<GameObject*> walls;      // solid arena walls, for the scenery to draw
  // Attack templates by their difficulty row ("golemStone"), for the presets.
  std::vector<std::pair<std::string, GameObject*>> attacks;
  // Where the hero enters the level, when the arena wants him elsewhere than left of its centre (a boss
  // that stands at the left end).
  std::optional<Vec3> heroStart;
};

struct BossDefinition {
  int level = 0;
  const char* presetRow = "";   // the boss's difficulty row ("golem")
  const char* controller = "";  // its controller component's name, for tools and the console
  const char* nameRu = "";
  const char* nameEn = "";
  BuiltBoss (*build)(const BossBuild&) = nullptr;
  // The height of the level's ground line, for a boss whose rules fix where it stands or hovers; null:
  // the ground line every level shares.
  float (*groundLine)(const ContentTables&) = nullptr;
};

// Registers a definition (at start-up, from the boss's own file).
bool registerBoss(const BossDefinition& def);
// The definition of a level's boss, or null while the level has none yet.
const BossDefinition* bossDefinition(int level);
// Every definition, by level.
std::vector<const BossDefinition*> bossDefinitions();

}  // namespace tt
