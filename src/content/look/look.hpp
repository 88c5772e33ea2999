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
  bool warn = true;      // a boss tells its blows on their way; not once the fight is lost, when none is aimed
  // What the hero wears (the heroes only). A weapon slot at 0 draws no weapon, whatever hasWeapon says.
  WornGear gear = starterGear();
};

// Run cycles per second: each cycle is two footfalls, one per foot, when the legs are at their widest.
// The foot triggers step in time with them (StrideFoot).
constexpr float kHeroRunCycles = 1.6f;
constexpr float kHeroBackRunCycles = 1.3f;

// Heroes: about 3.2 units tall. Flags as set by the hero controllers:
// bools "Idle", "Run", "Jump", "Sneak", "DamageTaken", "Disabled", "Dead";
// floats "AttackShield" (the combat phase: 0 rest, rising to 1.5 during a swing/cast, down to -1 when the
// shield is raised), "AttackType" (0 rest and rise, 3 strike or cast, -3 skill wind-up / snowstorm, 15 spin, -6 charging),
// "RunType" (0 running the way it faces, 1 back-pedalling away from the boss; -1 is read as 1).
void drawWarrior(Painter& p, const AnimState& a, const PoseInput& in);
void drawWizard(Painter& p, const AnimState& a, const PoseInput& in);

}  // namespace tt::look
