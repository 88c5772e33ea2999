#pragma once
// One definition per boss, registered from the boss's own files: everything that loops over levels (the
// scenery, the look, the sound bank, the boss bars, the difficulty rows, the level-select cards, the level
// flow's tables and the bots) reads these, and nothing else names a boss.
//
// Adding the boss of level N (say the gorilla, level 6) touches only its own files and its data sections:
//  - src/enemies/gorilla_controller.{hpp,cpp}: its controller on the shared fight frame (BossFight) and its
//    small components. It tells what it threatens in BossFight::forecast (world/threat_forecast.hpp): each
//    blow where and when it lands (a Blow; a wave along the ground sweeps), what it winds up (a Flight
//    leaving at `from`), or only when it can next attack (an Attack). A missile of a new kind tells its own
//    flight (Missile::forecast, flightVelocity), a thing lying in the arena its place (a ThreatSource: a
//    Hazard), a mover of its own what it carries (a Carrier). The bots play it from that alone.
//  - src/content/bosses/gorilla_rig.{hpp,cpp}: its rig, built from BossRigOptions.
//  - src/content/bosses/gorilla_boss.cpp: registerBoss({...}): its level, its preset row ("gorilla") and
//    whether that row sets MaxMana, its controller's name, its names in both languages, its builder (which
//    returns its attack templates by their preset rows, "gorrilaEarthStomp", and any panel of its own over
//    the screens), its ground line if its rules fix where it stands. Registered with a builder, its level
//    has a fight; until then it is still to come.
//  - src/content/look/gorilla.cpp: registerBossLook(6, {...}): its figure, its level card's emblem, its
//    level's place (backdrop, ground colours); already there with the portrait, to be extended. A missile
//    with a look of its own: `look = none` in its missiles.cfg section and a view component beside its rig
//    (as the water dragon's views), so the shared missile views need no new kind.
//  - src/content/bosses/gorilla_sounds.cpp: registerBossSounds(6, {...}): its own clips (made with the bank,
//    named by its rig) and its level's tune (already there).
//  - data: its section in data/bosses.cfg (next to its rewards line), its missiles' sections in
//    data/missiles.cfg, and in data/presets.cfg its boss row and one row per attack its builder names.
//  - tests/gorilla_test.cpp: only what this boss alone does.
// Registered, it is covered by the catalogue suite (tests/boss_catalogue_test.cpp): its fight won through
// the result panel in mode 1 (paid, saved, the next level opened), modes 2 and 3, both bots winning mode 1 on
// normal answering 0.3 s late, its rig with every part its controller names taken away still running its
// course, its preset rows read in every preset, its look drawing every flag its animator declares, its clips
// and tune in the bank; the wiring test checks its difficulty rows reach their objects. The determinism
// test plays its fight too: add its level's trail hash to tests/determinism_test.cpp (the failure prints it).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/look/boss_look.hpp"
#include "content/sound_parts.hpp"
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
  // Panels of its own over the screens (the closing titles), built on the canvas once every screen is up:
  // over them all, under the black screen. Null: none.
  std::function<void(Scene&, GameObject& canvas)> overlay;
};

// What a boss sounds like: its own clips, made with the bank, and its level's tune.
struct BossSounds {
  std::vector<sound::ClipRecipe> clips;
  music::Style (*tune)() = nullptr;  // "level_N_music"
};

struct BossDefinition {
  int level = 0;
  const char* presetRow = "";   // the boss's difficulty row ("golem"), which sets its EnemyStats
  bool presetMana = false;      // the row sets MaxMana too (a boss that spends mana)
  const char* controller = "";  // its controller component's name, for tools and the console
  const char* nameRu = "";
  const char* nameEn = "";
  // Null while the boss is still to come: its level shows its look (the sleeping figure, the emblem, the
  // place) and plays its tune, but has no fight, no names and no difficulty rows yet.
  BuiltBoss (*build)(const BossBuild&) = nullptr;
  // The height of the level's ground line, for a boss whose rules fix where it stands or hovers; null:
  // the ground line every level shares.
  float (*groundLine)(const ContentTables&) = nullptr;
  // What its own look and sound files register for its level.
  look::BossLook look;
  BossSounds sounds;
  bool hasLook = false;
};

// Registers a definition (at start-up, from the boss's own file). A level may register its look and its
// sounds from their own files, in any order, before or after its definition.
bool registerBoss(const BossDefinition& def);
bool registerBossLook(int level, const look::BossLook& look);
bool registerBossSounds(int level, const BossSounds& sounds);
// The definition of a level's boss, or null while the level has no fight yet.
const BossDefinition* bossDefinition(int level);
// Every built boss's definition, by level.
std::vector<const BossDefinition*> bossDefinitions();
// What every level registered, built or still to come, by level.
std::vector<const BossDefinition*> bossEntries();
// A level's look, or null when nothing registered one.
const look::BossLook* bossLook(int level);

}  // namespace tt
