/* Preloaded into a game started in a window by the start-up benchmarks: ends the process at once when
   its Nth frame has been presented (TT_PROBE_FRAMES, default 1), so that the time from process start to
   a drawn frame and the peak memory up to it can be read from outside. Nothing else changes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
  static void (*present)(void*) = 0;
  static int frames = 0, wanted = 0;
  if (!present) {
    present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const char* n = getenv("TT_PROBE_FRAMES");
    wanted = n && atoi(n) > 0 ? atoi(n) : 1;
  }
  present(renderer);
  if (++frames >= wanted) _exit(0);
}
