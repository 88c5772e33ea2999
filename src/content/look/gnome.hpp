#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 5's boss, as its look draws it: the gnome in his war machine, about 4.5 units tall and 5 wide. Flags
// "Idle", "Dead"; besides them what its controller shows: "GunAim" (degrees, 0 along +x), "GunCharge",
// "BombCharge", "CogCharge" (0..1 through each weapon's wind-up) and "GunShot", "BombShot", "CogShot"
// (seconds since each fired).
void drawGnome(Painter& p, const AnimState& a, const PoseInput& in);

}  // namespace tt::look
