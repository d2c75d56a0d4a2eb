// SDL_mixer, loaded at the first sound rather than linked: it brings over forty libraries
// (codecs, synthesizer, sound servers) that every start would otherwise map and relocate.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace fenra {

/// The functions of SDL and SDL_mixer the media player calls.
struct SoundLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&Mix_Init) Init;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
};

/// The library, loaded on the first call and kept; SoundError with the loader's text when it
/// cannot be loaded (a later call tries again).
const SoundLibrary& Sound();

} // namespace fenra
