// SDL_mixer, loaded at the first sound rather than linked: it brings over forty libraries
// (codecs, synthesizer, sound servers) that every start would otherwise map and relocate.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace fenra {

/// The functions of SDL and SDL_mixer the sound player calls.
struct SoundLibrary {
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_GetError) getError;
    decltype(&Mix_Init) init;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&SDL_RWFromConstMem) rwFromConstMem;
    decltype(&Mix_LoadMUSType_RW) loadMusTypeRw;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
};

/// The library, loaded on the first call and kept; SoundError with the loader's text when it
/// cannot be loaded (a later call tries again).
const SoundLibrary& soundLibrary();

} // namespace fenra
