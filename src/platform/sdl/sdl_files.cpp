#include "platform/sdl/sdl_files.hpp"

#include <SDL.h>

namespace tt::sdl {

std::optional<std::string> SdlFiles::read(const std::string& name, std::string& why) const {
  SDL_RWops* rw = SDL_RWFromFile((root_ + name).c_str(), "rb");
  if (!rw) {
    why = "missing or not readable";
    return std::nullopt;
  }
  // A folder opens as a file on Linux and tells a size it cannot give: only what reads whole is a file.
  const Sint64 size = SDL_RWsize(rw);
  std::optional<std::string> bytes;
  char probe = 0;
  if (size < 0) {
    why = "not a file";
  } else if (static_cast<Uint64>(size) > kMaxBytes) {
    why = SDL_RWread(rw, &probe, 1, 1) == 1 ? "too large for a game file" : "not a file";
  } else {
    std::string b(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    while (got < b.size()) {
      const std::size_t n = SDL_RWread(rw, b.data() + got, 1, b.size() - got);
      if (n == 0) break;
      got += n;
    }
    if (got == b.size())
      bytes = std::move(b);
    else
      why = "not a file, or it could not be read whole";
  }
  SDL_RWclose(rw);
  return bytes;
}

std::string assetRoot(const std::string& given) {
  if (!given.empty()) return withSlash(given);
#if defined(__ANDROID__)
  // SDL reads a relative name from the app's packed assets.
  return {};
#else
  char* base = SDL_GetBasePath();
  std::string root = base ? std::string(base) + "assets/" : std::string("assets/");
  SDL_free(base);
  return root;
#endif
}

void useGameAssets(const std::string& given) { useAssets(std::make_shared<SdlFiles>(assetRoot(given))); }

}  // namespace tt::sdl
