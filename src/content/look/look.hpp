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
};

// Heroes: about 3.2 units tall. Flags as set by the hero controllers:
// bools "Idle", "Run", "Jump", "Sneak", "DamageTaken", "Disabled", "Dead";
// floats "AttackShield" (the combat phase: 0 rest, rising to 1.5 during a swing/cast, down to -1 when the
// shield is raised), "AttackType", "RunType" (+1 running forward, -1 back-pedalling).
void drawWarrior(Painter& p, const AnimState& a, const PoseInput& in);
void drawWizard(Painter& p, const AnimState& a, const PoseInput& in);

// Bosses, level 1..10: golem, ghost, water dragon, enemy wizard, gnome, gorilla, lava golem, scorpion,
// giant, god. Each reads its own flags (e.g. the golem: "Idle", "Run", "Attack", "Dead", "Disabled", "Throw").
void drawBoss(Painter& p, int level, const AnimState& a, const PoseInput& in);

}  // namespace tt::look
