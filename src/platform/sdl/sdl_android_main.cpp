// The entry point SDL's Android activity looks up in libmain.so. It is built into that library only;
// the game's main (src/main.cpp) is compiled there under the name tentrialsMain.
#if defined(__ANDROID__)
#include <SDL.h>

int tentrialsMain(int argc, char** argv);

extern "C" SDLMAIN_DECLSPEC int SDL_main(int argc, char* argv[]) { return tentrialsMain(argc, argv); }
#endif
