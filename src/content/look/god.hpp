#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 10's boss, as its look draws it: a robed god about 7.4 units tall with a halo and a sun staff,
// facing +x at rotation 0. Flags "Idle", "Run", "Attack" (the strike: the staff over its head, then down in
// front, its light sweeping the ground from 0.15 s), "Slide" (dropped to its knees, then skimming the
// ground on a streak of light), "Spell_1" (the palm thrown open, the fan leaving it at 0.25 s), "Spell_3"
// (both arms raised, calling the pillar down at 0.67 s), "Dead", "Disabled"; and what it shows besides:
// "Spell_2" (the staff raised with the star gathering on its head, with "Attack"), the float "Gather" (0 to
// 1: its halo flaring at the end of a pause).
void drawGod(Painter& p, const AnimState& a, const PoseInput& in);
constexpr float kGodRunCycles = 1.3f;

// What it sends out, drawn from their objects' origins facing their objects' +x: a bolt of light of
// `radius`, its streak behind it; the star of `radius` over the arena; a falling spark; the pillar of its
// third spell, `width` wide and `height` high, from the ground: its mark growing until it comes down at
// `falls`, the column of light until `ends`, then fading; a burst of light where one of them breaks.
void drawGodBolt(Painter& p, float radius, float age, float time);
void drawGodStar(Painter& p, float radius, float age, float time);
void drawGodSpark(Painter& p, float radius, float age, float time);
void drawGodPillar(Painter& p, float width, float height, float age, float falls, float ends, float time);
void drawGodBurst(Painter& p, float size, float age);

}  // namespace tt::look
