#pragma once
// Level backdrops, arena pieces and the menu scene.
#include "platform/render/painter.hpp"

namespace tt::look {

struct BossLook;

// The sky and two or three parallax layers of a level's place (its boss's look), in world units (y up),
// filling the view camera.x +- halfHeight * aspect, camera.y +- halfHeight. Far layers follow the camera,
// so they seem to move slower. Without a place, a plain dusk sky.
void drawLevelBackdrop(Painter& p, const BossLook* place, Vec2 camera, float halfHeight, float aspect, float time);

// The menu scene in reference pixels (y down, origin top-left), filling width x height.
void drawMenuBackdrop(Painter& p, float width, float height, float time);

// Arena pieces in world units, in the colours of the level's place (plain ones without).
// The floor from x0 to x1: a lit top edge at topY and earth down to kGroundDepth below it.
constexpr float kGroundDepth = 30.0f;
void drawGround(Painter& p, float x0, float x1, float topY, const BossLook* place);
// A wall column centred on x, kWallWidth wide, from y0 up to y1.
constexpr float kWallWidth = 2.0f;
void drawWall(Painter& p, float x, float y0, float y1, const BossLook* place);
// Water or lava from x0 to x1 with a moving surface at topY, depth units deep.
void drawLiquid(Painter& p, float x0, float x1, float topY, float depth, bool lava, float time);

}  // namespace tt::look
