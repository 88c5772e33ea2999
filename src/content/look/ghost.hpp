#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 2's boss, as its look draws it: a sheet about 4.7 units tall hovering over its origin, facing -x
// (it dashes along its own axis at a negative speed). Flags "Idle" (its last half second of a pause is a
// wind-up), "Run" (a dash, with a flash as it sets off), "UseSpell" (a bolt forming), "Attack", "Dead"
// (for its first 0.25 s the fade of a teleport; after, death), "Disabled".
void drawGhost(Painter& p, const AnimState& a, const PoseInput& in);
// Its spell: a cold bolt flying towards +x with wisps trailing, and the bolt coming apart (`age` seconds
// after it broke; nothing after kSpiritBurstLife).
constexpr float kSpiritBurstLife = 0.5f;
void drawSpiritBolt(Painter& p, float radius, float time);
void drawSpiritBurst(Painter& p, float age);

}  // namespace tt::look
