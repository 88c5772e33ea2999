#include "platform/sdl/sdl_init.hpp"

#include <SDL.h>

#include <mutex>
#include <string>

namespace tt::sdl {

namespace {
std::mutex gMutex;
int gOwners = 0;
}  // namespace

bool sdlAcquire(std::uint32_t flags) {
  std::lock_guard lock(gMutex);
  // SDL counts each subsystem itself; we only count owners to know when SDL_Quit is safe.
  if (SDL_InitSubSystem(flags) != 0) {
    if (gOwners == 0) {
      // SDL_Quit clears the error; keep it for the caller's message.
      std::string why = SDL_GetError();
      SDL_Quit();
      SDL_SetError("%s", why.c_str());
    }
    return false;
  }
  ++gOwners;
  return true;
}

void sdlRelease(std::uint32_t flags) {
  std::lock_guard lock(gMutex);
  if (gOwners == 0) return;
  SDL_QuitSubSystem(flags);
  if (--gOwners == 0) SDL_Quit();
}

}  // namespace tt::sdl
