#pragma once
// The scorpion's attack objects, drawn from their age: each in its own space, its base at (0, 0).
#include "content/look/look.hpp"

namespace tt::look {

// A thorn of the chain: bursting out of the sand, standing sharp for `sharp` seconds (while it hurts), then
// crumbling back into the ground by the end of its `life`.
void drawSandThorn(Painter& p, float width, float height, float age, float sharp, float life);
// The claws falling on the hero: a pair of giant pincers `span` wide, shut `close` under where they appear
// after `closing` seconds, then sinking into the sand by the end of their `life`.
void drawFallingClaws(Painter& p, float span, float close, float age, float closing, float life);

}  // namespace tt::look
