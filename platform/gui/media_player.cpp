#include "platform/gui/media_player.h"

#include "platform/core/errors.h"

#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>

namespace fenra {

namespace {

constexpr int ChunkSize = 2048;

[[noreturn]] void throwDeviceError(const char* libraryText) {
    throw EDeviceError(libraryText);
}

void openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        throwDeviceError(SDL_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, ChunkSize) <
        0) {
        const std::string text = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw EDeviceError(text);
    }
    // MIDI support loads on demand; wave files play without it.
    Mix_Init(MIX_INIT_MID);
}

void closeDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

TMediaPlayer::~TMediaPlayer() {
    Close();
}

void TMediaPlayer::Open() {
    Close();
    openDevice();
    music_ = Mix_LoadMUS(QFile::encodeName(FileName).constData());
    if (music_ == nullptr) {
        const std::string text = Mix_GetError();
        closeDevice();
        throw EDeviceError(text);
    }
}

void TMediaPlayer::Play() {
    if (music_ == nullptr) {
        throwDeviceError("The media player is not open");
    }
    if (Mix_PlayMusic(music_, 1) < 0) {
        throwDeviceError(Mix_GetError());
    }
}

void TMediaPlayer::Stop() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
    }
}

void TMediaPlayer::Close() {
    if (music_ == nullptr) {
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    closeDevice();
}

bool TMediaPlayer::Playing() const {
    return music_ != nullptr && Mix_PlayingMusic() != 0;
}

} // namespace fenra
