#pragma once
// Level backdrops, arena pieces and the menu scene.
#include "platform/render/painter.hpp"

namespace tt::look {

// How many levels have their own place.
constexpr int kBackdropLevels = 10;

// The sky and two or three parallax layers of level 1..10, in world units (y up), filling the view
// camera.x +- halfHeight * aspect, camera.y +- halfHeight. Far layers follow the camera, so they seem to
// move slower. An unknown level gets a plain dusk sky.
void drawLevelBackdrop(Painter& p, int level, Vec2 camera, float halfHeight, float aspect, float time);

// The menu scene in reference pixels (y down, origin top-left), filling width x height.
void drawMenuBackdrop(Painter& p, float width, float height, float time);

// Arena pieces in world units, themed by level.
// The floor from x0 to x1: a lit top edge at topY and earth down to kGroundDepth below it.
constexpr float kGroundDepth = 30.0f;
void drawGround(Painter& p, float x0, float x1, float topY, int level);
// A wall column centred on x, kWallWidth wide, from y0 up to y1.
constexpr float kWallWidth = 2.0f;
void drawWall(Painter& p, float x, float y0, float y1, int level);
// Water or lava from x0 to x1 with a moving surface at topY, depth units deep.
void drawLiquid(Painter& p, float x0, float x1, float topY, float depth, bool lava, float time);

}  // namespace tt::look
