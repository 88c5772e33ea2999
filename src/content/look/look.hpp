#pragma once
// The procedural look of characters, missiles, effects, backdrops and icons.
// Every draw function draws in the caller's current Painter space, in world units (y up):
// a character stands with its feet at (0, 0) facing +x; the caller mirrors for facing left.
#include <string_view>

#include "platform/anim/anim_state.hpp"
#include "platform/render/painter.hpp"

namespace tt::look {

// What a character's pose depends on besides its animation flags.
struct PoseInput {
  float time = 0;        // seconds since the scene started: idle breathing, run cycle, flicker
  float hitFlash = 0;    // 0..1, a white flash after taking a hit
  bool hasWeapon = true; // sword / rod worn
  bool hasShield = true; // warrior's shield worn
  float stateTime = -1;  // seconds since the current action flag turned on (a boss swing or throw); < 0 unknown
  int held = 0;          // the warrior's hand while his sword is put away: 1 a dagger, 2 a flask
};

// Run cycles per second: each cycle is two footfalls, one per foot, when the legs are at their widest.
// The foot triggers step in time with them (StrideFoot).
constexpr float kHeroRunCycles = 1.6f;
constexpr float kHeroBackRunCycles = 1.3f;
constexpr float kGolemRunCycles = 1.1f;

// Heroes: about 3.2 units tall. Flags as set by the hero controllers:
// bools "Idle", "Run", "Jump", "Sneak", "DamageTaken", "Disabled", "Dead";
// floats "AttackShield" (the combat phase: 0 rest, rising to 1.5 during a swing/cast, down to -1 when the
// shield is raised), "AttackType" (0 rest and rise, 3 strike or cast, -3 skill wind-up / snowstorm, 15 spin, -6 charging),
// "RunType" (0 running the way it faces, 1 back-pedalling away from the boss; -1 is read as 1).
void drawWarrior(Painter& p, const AnimState& a, const PoseInput& in);
void drawWizard(Painter& p, const AnimState& a, const PoseInput& in);

// Bosses, level 1..10: golem, ghost, water dragon, enemy wizard, gnome, gorilla, lava golem, scorpion,
// giant, god. Each reads its own flags (e.g. the golem: "Idle", "Run", "Attack", "Dead", "Disabled", "Throw").
void drawBoss(Painter& p, int level, const AnimState& a, const PoseInput& in);

// Level 1's boss, called by drawBoss: about 5.5 units tall. Flags "Idle", "Run" (with "RunType" 1 backing
// off), "Attack" (a two-handed overhead slam, 0.55 s), "Spell" (a stone throw), "Disabled", "Dead".
void drawGolem(Painter& p, const AnimState& a, const PoseInput& in);

// Level 2's boss, called by drawBoss: a sheet about 4.7 units tall hovering over its origin, facing -x
// (it dashes along its own axis at a negative speed). Flags "Idle" (its last half second of a pause is a
// wind-up), "Run" (a dash, with a flash as it sets off), "UseSpell" (a bolt forming), "Attack", "Dead"
// (for its first 0.25 s the fade of a teleport; after, death), "Disabled".
void drawGhost(Painter& p, const AnimState& a, const PoseInput& in);
// Its spell: a cold bolt flying towards +x with wisps trailing, and the bolt coming apart (`age` seconds
// after it broke; nothing after kSpiritBurstLife).
constexpr float kSpiritBurstLife = 0.5f;
void drawSpiritBolt(Painter& p, float radius, float time);
void drawSpiritBurst(Painter& p, float age);

// Level 5's boss, called by drawBoss: the gnome in his war machine, about 4.5 units tall and 5 wide. Flags
// "Idle", "Dead"; besides them what its controller shows: "GunAim" (degrees, 0 along +x), "GunCharge",
// "BombCharge", "CogCharge" (0..1 through each weapon's wind-up) and "GunShot", "BombShot", "CogShot"
// (seconds since each fired).
void drawGnome(Painter& p, const AnimState& a, const PoseInput& in);

}  // namespace tt::look
