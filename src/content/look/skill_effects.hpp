#pragma once
// The skills' objects in the arena, drawn around (0, 0) in the caller's y-up world space, flying towards
// +x where they fly. "age" is seconds since the object appeared; every drawing is a pure function of its
// inputs.
#include "platform/render/painter.hpp"

namespace tt::look {

// The warrior's.
void drawThrownDagger(Painter& p, float age);
void drawThrownFlask(Painter& p, float age);
// A flask or dagger held in the hand, its grip at (0, 0), pointing along +x.
void drawHeldDagger(Painter& p);
void drawHeldFlask(Painter& p);
// A wall of flame `width` wide on the ground line y = 0; `dying` (0..1) is how far it has died down.
void drawGroundFire(Painter& p, float width, float height, float age, float dying);
void drawAxe(Painter& p, float radius);

// The wizard's.
void drawSnowstorm(Painter& p, float width, float height, float time);
// The charge gathering at the rod for the energy missile, growing over `age` seconds.
void drawChargeGlow(Painter& p, float age);
void drawEnergyMissile(Painter& p, float radius, float time);
void drawLavaFlask(Painter& p, float radius, float age, bool withTrail = true);
// A molten pool on the ground line y = 0; `fade` (0..1) as it cools away at the end of its life.
void drawLavaPool(Painter& p, float width, float time, float fade);
void drawStunBlast(Painter& p, float radius, float time);
void drawManaBurnMissile(Painter& p, float radius, float time);
void drawResistMissile(Painter& p, float radius, float time);

// What the skills leave on a boss for a while, round a body `width` x `height` centred on (0, 0): its
// armour broken open (shards of it circling), its guard against magic undone (runes circling).
void drawArmourBroken(Painter& p, float width, float height, float time);
void drawResistOpened(Painter& p, float width, float height, float time);

// The scorpion's thorn, rising out of the ground line y = 0.
void drawThornSpike(Painter& p, float width, float height, float age);

// A skill's burst: a flash, a ring and sparks in its own two colours, over `life` seconds, about one unit
// across at radius 0.5.
void drawSkillBurst(Painter& p, float age, float life, float radius, Color core, Color spark);

}  // namespace tt::look
