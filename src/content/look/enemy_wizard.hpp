#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 4's boss, as its look draws it: a robed sorcerer about 5.2 units tall with his staff. Flags "Idle",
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

}  // namespace tt::look
