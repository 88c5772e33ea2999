#pragma once
// Missiles and short-lived effects, drawn around (0, 0) in the caller's y-up world space.
// "age" is seconds since the effect appeared; every effect is a pure function of its inputs.
#include <cstdint>

#include "platform/render/painter.hpp"

namespace tt::look {

// A fixed pseudo-random value in 0..1 per (seed, index): bursts look scattered yet repeat exactly.
float hash01(std::uint32_t seed, std::uint32_t i);
// An opacity 0..1 as a colour's alpha.
unsigned char alphaOf(float a);

// How long the one-shot bursts last; after that they draw nothing.
constexpr float kStoneShardsLife = 0.7f;
constexpr float kHitSparkLife = 0.25f;
constexpr float kDustLife = 0.5f;
constexpr float kElectricFlashLife = 0.35f;  // the opening flash; the crackle then loops while it lives
constexpr float kFireBurstLife = 0.45f;

void drawStone(Painter& p, float radius, float spinDeg);
void drawStoneShards(Painter& p, float age);  // a stone breaking: shards fly out, fall and fade
// The electric bomb: a dark orb in a crackling shell. time drives the flicker.
void drawBomb(Painter& p, float radius, float time);
// The stunning burst left by a bomb: a flash, then a crackling ball for as long as it exists.
void drawElectricBurst(Painter& p, float age);
void drawCogwheel(Painter& p, float radius, float angleDeg);
// Flies towards +x; the flames trail behind.
void drawFireball(Painter& p, float radius, float time);
// A lead slug flying towards +x with a hot streak behind it, long enough to read at speed.
void drawBullet(Painter& p, float radius, float time);
// A round powder bomb with its fuse burning; time drives the sparks.
void drawPowderBomb(Painter& p, float radius, float time);
// A fireball bursting: a bright flash, a ring of flame thrown outward and embers that rise and fade.
void drawFireBurst(Painter& p, float age);
// Stars circling over a stunned head.
void drawStunStars(Painter& p, Vec2 overHead, float time);
// A boss's attack on its way, over its head: a badge with "!" in the attack's colour that swells, and a
// ring that closes in on it, as `k` (0..1 of the wind-up) nears the blow. What a player reads to step back
// or raise the shield in time.
void drawWindUpAlert(Painter& p, Vec2 overHead, float k, Color c, float time);
void drawHitSpark(Painter& p, float age);
void drawDust(Painter& p, float age);  // a landing puff along the ground
// The wizard's mana shield, a bubble around its centre; `flash` (0..1) brightens it as it takes a hit.
void drawManaShield(Painter& p, float radius, float time, float flash = 0);
// A five-pointed star (also used by the icons).
void drawStarShape(Painter& p, Vec2 c, float outerR, float innerR, float rotDeg, Color fill);

}  // namespace tt::look
