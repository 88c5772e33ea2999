#pragma once
// The gorilla's attack objects, drawn facing +x with their base on the ground at (0, 0).
#include "content/look/look.hpp"

namespace tt::look {

// Run cycles per second of its knuckle gallop: the foot trigger steps in time with it.
constexpr float kGorillaRunCycles = 1.45f;

// The stomp's shock wave: a ridge of torn earth `radius` high rolling forward, `age` seconds out.
void drawShockWave(Painter& p, float radius, float age, float time);
// Where the fists hit the ground: clods thrown up and a ring of dust spreading `reach` wide.
void drawStompBurst(Painter& p, float reach, float age);

}  // namespace tt::look
