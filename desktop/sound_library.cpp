#include "desktop/sound_library.h"

#include "core/errors.h"

#include <dlfcn.h>
#include <string>

namespace fenra {

namespace {

// The name the package installs for the runtime, the one the linker would have recorded.
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function> void resolve(void* library, const char* name, Function& function) {
    // SDL's own functions come from SDL_mixer's dependency, which the handle searches too.
    void* address = ::dlsym(library, name);
    if (address == nullptr) {
        throw SoundError(std::string(MixerLibrary) + ": no " + name);
    }
    function = reinterpret_cast<Function>(address);
}

SoundLibrary load() {
    void* library = ::dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw SoundError(::dlerror());
    }
    SoundLibrary sound{};
    resolve(library, "SDL_InitSubSystem", sound.InitSubSystem);
    resolve(library, "SDL_QuitSubSystem", sound.QuitSubSystem);
    resolve(library, "SDL_GetError", sound.GetError);
    resolve(library, "Mix_Init", sound.Init);
    resolve(library, "Mix_OpenAudio", sound.OpenAudio);
    resolve(library, "Mix_CloseAudio", sound.CloseAudio);
    resolve(library, "SDL_RWFromConstMem", sound.RWFromConstMem);
    resolve(library, "Mix_LoadMUSType_RW", sound.LoadMUSType_RW);
    resolve(library, "Mix_FreeMusic", sound.FreeMusic);
    resolve(library, "Mix_PlayMusic", sound.PlayMusic);
    resolve(library, "Mix_HaltMusic", sound.HaltMusic);
    resolve(library, "Mix_PlayingMusic", sound.PlayingMusic);
    return sound;
}

} // namespace

const SoundLibrary& Sound() {
    static const SoundLibrary sound = load();
    return sound;
}

} // namespace fenra
