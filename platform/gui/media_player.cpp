/*
 * Plays one music file through SDL_mixer, reached through Sound(). The audio device is held only
 * while a file is loaded: Open takes the device and then the file, and Close gives both back, so a
 * non-null music_ means that the device is open too. Play throws without a successful Open, while
 * Stop and Close then do nothing.
 */
#include "platform/gui/media_player.h"

#include "platform/core/errors.h"

#include "platform/gui/sound_library.h"

#include <QFile>

namespace fenra {

namespace {

constexpr int ChunkSize = 2048;

[[noreturn]] void throwDeviceError(const char* libraryText) {
    throw EDeviceError(libraryText);
}

void openDevice() {
    if (Sound().InitSubSystem(SDL_INIT_AUDIO) < 0) {
        throwDeviceError(Sound().GetError());
    }
    if (Sound().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                          ChunkSize) < 0) {
        // Copied before the cleanup, since later SDL calls may overwrite the library's error text.
        const std::string text = Sound().GetError();
        Sound().QuitSubSystem(SDL_INIT_AUDIO);
        throw EDeviceError(text);
    }
    // MIDI support loads on demand; wave files play without it.
    Sound().Init(MIX_INIT_MID);
}

void closeDevice() {
    Sound().CloseAudio();
    Sound().QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

TMediaPlayer::~TMediaPlayer() {
    Close();
}

void TMediaPlayer::Open() {
    Close();
    openDevice();
    music_ = Sound().LoadMUS(QFile::encodeName(FileName).constData());
    if (music_ == nullptr) {
        const std::string text = Sound().GetError();
        // Close() would return early here because music_ is null, so the device is released
        // directly.
        closeDevice();
        throw EDeviceError(text);
    }
}

void TMediaPlayer::Play() {
    if (music_ == nullptr) {
        throwDeviceError("The media player is not open");
    }
    if (Sound().PlayMusic(music_, 1) < 0) {
        throwDeviceError(Sound().GetError());
    }
}

void TMediaPlayer::Stop() {
    if (music_ != nullptr) {
        Sound().HaltMusic();
    }
}

void TMediaPlayer::Close() {
    if (music_ == nullptr) {
        return;
    }
    Sound().HaltMusic();
    Sound().FreeMusic(music_);
    // Cleared so that a second Close, such as the destructor's, does not free the music or close
    // the device again.
    music_ = nullptr;
    closeDevice();
}

bool TMediaPlayer::Playing() const {
    return music_ != nullptr && Sound().PlayingMusic() != 0;
}

} // namespace fenra
