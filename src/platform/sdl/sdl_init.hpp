#pragma once
#include <cstdint>

namespace tt::sdl {

// Shared start-up of SDL subsystems (video here, audio in the sound device): each owner acquires the flags it
// needs and releases them when done; SDL itself shuts down when the last owner lets go.
// Returns false (and keeps no reference) when SDL could not start the subsystems; SDL_GetError tells why.
bool sdlAcquire(std::uint32_t flags);
void sdlRelease(std::uint32_t flags);

}  // namespace tt::sdl
