#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 3's boss, as its look draws it: a sea serpent rising about 6.5 units out of the water at y = 0.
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

}  // namespace tt::look
