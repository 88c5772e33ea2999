#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 1's boss, as its look draws it: about 5.5 units tall. Flags "Idle", "Run" (with "RunType" 1 backing
// off), "Attack" (a two-handed overhead slam, 0.55 s), "Spell" (a stone throw), "Disabled", "Dead".
void drawGolem(Painter& p, const AnimState& a, const PoseInput& in);
// Its run cycles per second (two footfalls each), which its footsteps keep time with.
constexpr float kGolemRunCycles = 1.1f;

}  // namespace tt::look
