package games.tentrials;

import org.libsdl.app.SDLActivity;

/** SDL's activity around the game's native library, libmain.so. */
public class TenTrialsActivity extends SDLActivity {
    /** The shared libraries to load, each before the ones that need it; the game last. */
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_ttf", "SDL2_mixer", "main"};
    }
}
