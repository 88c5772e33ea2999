/*
 * Runs a drawing callback on an offscreen host's canvas and saves the result, returning false as
 * soon as the host or the screenshot fails.
 */
#include "platform/sdl/render_to_png.hpp"

#include "platform/sdl/sdl_host.hpp"

namespace tt::sdl {

bool renderToPng(int w, int h, const std::function<void(Canvas&)>& draw, const std::string& path,
                 std::string& error) {
  std::unique_ptr<SdlHost> host = SdlHost::createOffscreen(w, h, error);
  if (!host) return false;
  host->canvas().clip(0, 0, 0, 0);
  host->canvas().clear({40, 40, 48, 255});
  // An empty callback is allowed and saves just the background.
  if (draw) draw(host->canvas());
  if (!host->screenshot(path)) {
    error = "Cannot write screenshot " + path;
    return false;
  }
  return true;
}

}  // namespace tt::sdl
