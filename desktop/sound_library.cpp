/*
 * Opens the SDL_mixer shared library at run time and fills one table of function pointers from it,
 * each looked up by its exported name. The table is handed out only when complete: a library that
 * does not open, or a name it lacks, ends in a SoundError.
 */
#include "desktop/sound_library.h"

#include "core/errors.h"

#include <dlfcn.h>
#include <string>

namespace fenra {

namespace {

// The name the package installs for the runtime, the one the linker would have recorded.
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

// The function type is deduced from the table's field, so the cast below gives the address the
// very type that SDL's headers declare.
template <typename Function> void resolve(void* library, const char* name, Function& function) {
    // SDL's own functions come from SDL_mixer's dependency, which the handle searches too.
    void* address = ::dlsym(library, name);
    if (address == nullptr) {
        throw SoundError(std::string(MixerLibrary) + ": no " + name);
    }
    function = reinterpret_cast<Function>(address);
}

SoundLibrary load() {
    // RTLD_NOW makes an unresolvable symbol fail here, as a SoundError, instead of at some later
    // call.
    void* library = ::dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw SoundError(::dlerror());
    }
    SoundLibrary sound{};
    resolve(library, "SDL_InitSubSystem", sound.initSubSystem);
    resolve(library, "SDL_QuitSubSystem", sound.quitSubSystem);
    resolve(library, "SDL_GetError", sound.getError);
    resolve(library, "Mix_Init", sound.init);
    resolve(library, "Mix_OpenAudio", sound.openAudio);
    resolve(library, "Mix_CloseAudio", sound.closeAudio);
    resolve(library, "SDL_RWFromConstMem", sound.rwFromConstMem);
    resolve(library, "Mix_LoadMUSType_RW", sound.loadMusTypeRw);
    resolve(library, "Mix_FreeMusic", sound.freeMusic);
    resolve(library, "Mix_PlayMusic", sound.playMusic);
    resolve(library, "Mix_HaltMusic", sound.haltMusic);
    resolve(library, "Mix_PlayingMusic", sound.playingMusic);
    return sound;
}

} // namespace

const SoundLibrary& soundLibrary() {
    // When load() throws, the static stays uninitialised, and so the next call runs load() again.
    static const SoundLibrary sound = load();
    return sound;
}

} // namespace fenra
