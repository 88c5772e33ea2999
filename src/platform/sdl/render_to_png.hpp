#pragma once
#include <functional>
#include <string>

#include "platform/render/canvas.hpp"

namespace tt::sdl {

// Draws one frame offscreen (w x h, cleared to dark grey) and saves it as a PNG; works with no display.
// False with a message in error on failure.
bool renderToPng(int w, int h, const std::function<void(Canvas&)>& draw, const std::string& path,
                 std::string& error);

}  // namespace tt::sdl
