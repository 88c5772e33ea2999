#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 7's boss, as its look draws it: basalt blocks over a magma core, about 6.5 units tall, feet at
// y = 0 on the floor of its pool. It looks toward -x, as its object does at rotation 0. Flags "Idle",
// "Attack" (the swing: the arm wound up over the head until 0.6 s, swept down across its front by 0.8 s, the
// fist on the floor until 1.0 s), "Stone" (a boulder raised between the fists until 0.4 s, then hurled up),
// "Dive" (sinking under by 0.45 s), "UnDive" (rising out over 0.4 s), "Disabled", "Dead"; float
// "Floor", the height of the arena's floor over its feet (its pool's surface lies just under it).
void drawLavaGolem(Painter& p, const AnimState& a, const PoseInput& in);
// What it leaves in the arena, drawn from their objects' origins on the floor (y = 0 is the floor):
// the crack glowing under the hero as a dive heats it (`heat` 0..1), its heat leaning the way its bubbles
// will fly (`toward` +1 toward +x), then cooling `cooled` seconds after the eruption; the shadow of a stone
// of `radius` about to land, `t` seconds into the drop; the eruption's fountain of `size`, `age` seconds old;
// a lava bubble of `radius` flying at `velocity` (in its own frame); a pool's basalt rim `height` tall.
void drawLavaVent(Painter& p, float heat, float cooled, float toward, float time);
void drawStoneShadow(Painter& p, float radius, float t, float time);
void drawLavaFountain(Painter& p, float size, float age, float time);
void drawLavaBubble(Painter& p, float radius, Vec2 velocity, float age, float time);
// The stone it drops: a block of basalt with magma in its cracks, `radius` across, turned `spinDeg`.
void drawLavaStone(Painter& p, float radius, float spinDeg);
void drawPoolRim(Painter& p, float height, float time);

}  // namespace tt::look
