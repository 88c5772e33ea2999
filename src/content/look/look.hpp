#pragma once
// The procedural look of characters, missiles, effects, backdrops and icons.
// Every draw function draws in the caller's current Painter space, in world units (y up):
// a character stands with its feet at (0, 0) facing +x; the caller mirrors for facing left.
#include <string_view>

#include "content/look/gear.hpp"
#include "platform/anim/anim_state.hpp"
#include "platform/render/painter.hpp"

namespace tt::look {

// What a character's pose depends on besides its animation flags.
struct PoseInput {
  float time = 0;        // seconds since the scene started: idle breathing, run cycle, flicker
  float hitFlash = 0;    // 0..1, a white flash after taking a hit
  bool hasWeapon = true; // sword / rod in the hand now (the warrior puts his away for some skills)
  bool hasShield = true; // shield / staff in the hand now
  float stateTime = -1;  // seconds since the current action flag turned on (a boss swing or throw); < 0 unknown
  int held = 0;          // the warrior's hand while his sword is put away: 1 a dagger, 2 a flask
  // What the hero wears (the heroes only). A weapon slot at 0 draws no weapon, whatever hasWeapon says.
  WornGear gear = starterGear();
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
// Level 4's boss, called by drawBoss: a robed sorcerer about 5.2 units tall with his staff. Flags "Idle",
// "Attack" (the fireball gathers at the staff for 0.32 s), "Meteorit" (staff raised to the sky; also the
// bomb's lob), "IceVolley" (the free hand thrust forward), "Shield" (a bubble round him from 0.1 s on),
// "Disabled", "Dead".
void drawEnemyWizard(Painter& p, const AnimState& a, const PoseInput& in);
// His missiles, drawn around (0, 0) facing +x. An ice shard flies along +x; a meteor towards `heading`.
void drawIceShard(Painter& p, float radius, float age);
void drawMeteor(Painter& p, float radius, float age, Vec2 heading);
// An ice shard breaking, about one unit across, gone after kIceShatterLife.
constexpr float kIceShatterLife = 0.5f;
void drawIceShatter(Painter& p, float age);

// Level 3's boss, called by drawBoss: a sea serpent rising about 6.5 units out of the water at y = 0.
// Like the ghost it looks toward -x, as its object does at rotation 0. Flags "Idle", "Start"
// (surfacing), "Attack" (the bite: rearing back, the snap at 0.5 s, the jaws shut at 0.55 s), "Ray" (the
// head lowered, the mouth gathering light until the beam at 0.4 s), "Spell" (head thrown back, a bubble
// swelling every 0.2 s), "InWater" (sinking under), "Disabled", "Dead".
void drawWaterDragon(Painter& p, const AnimState& a, const PoseInput& in);
// What it sends out, drawn facing +x from their objects' origins (their objects look toward -x too):
// the ray, `length` long and `thickness` thick, `age` seconds after it was switched on; the dive's wave, a
// crest over a circle of `radius` sitting on the water; a splash of `size` thrown up from the water; a
// bubble of `radius` bursting.
void drawDragonRay(Painter& p, float length, float thickness, float age, float time);
void drawDiveWave(Painter& p, float radius, float age, float time);
void drawWaterSplash(Painter& p, float size, float age);
void drawBubblePop(Painter& p, float radius, float age);

// Level 5's boss, called by drawBoss: the gnome in his war machine, about 4.5 units tall and 5 wide. Flags
// "Idle", "Dead"; besides them what its controller shows: "GunAim" (degrees, 0 along +x), "GunCharge",
// "BombCharge", "CogCharge" (0..1 through each weapon's wind-up) and "GunShot", "BombShot", "CogShot"
// (seconds since each fired).
void drawGnome(Painter& p, const AnimState& a, const PoseInput& in);

}  // namespace tt::look
