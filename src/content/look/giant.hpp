#pragma once
#include "content/look/look.hpp"

namespace tt::look {

// Level 9's boss, as its look draws it: a bearded giant about 7.5 units tall, facing +x, placed by its front
// foot at (0, 0) with its body behind it (the float "BodyX" tells where its body's middle stands). Flags
// "Idle", "Hiting" (the stomps), "Weight" (the stone on its chain), "Stones" (the quake), "Dead"; floats
// "StompTime" and "StompCount" (the stomp under way and how many went before it), "WeightTime" and
// "WeightSlam" (when the stone comes down), "QuakeTime", "PauseTime" and "SinceStride" (seconds since it
// last strode: it comes down out of the air), each < 0 while its move is not on.
void drawGiant(Painter& p, const AnimState& a, const PoseInput& in);
// One of its quake's stones, tumbling, `height` over the ground it falls to, and its shadow there.
void drawGiantStone(Painter& p, float radius, float spinDeg, float height);

}  // namespace tt::look
