#include "desktop/sound_player.h"

#include "core/errors.h"

#include "desktop/sound_library.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {

namespace {

constexpr int ChunkSize = 2048;
// Far above any birthday tune; the sound library holds a whole file in memory, twice at its peak.
constexpr off_t MaxSoundBytes = 64 * 1024 * 1024;

[[noreturn]] void throwDeviceError(const char* libraryText) {
    throw SoundError(libraryText);
}

void openDevice() {
    if (soundLibrary().initSubSystem(SDL_INIT_AUDIO) < 0) {
        throwDeviceError(soundLibrary().getError());
    }
    if (soundLibrary().openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                                 ChunkSize) < 0) {
        const std::string text = soundLibrary().getError();
        soundLibrary().quitSubSystem(SDL_INIT_AUDIO);
        throw SoundError(text);
    }
    // MIDI support loads on demand; wave files play without it.
    soundLibrary().init(MIX_INIT_MID);
}

void closeDevice() {
    soundLibrary().closeAudio();
    soundLibrary().quitSubSystem(SDL_INIT_AUDIO);
}

/// The sound library's text for a file it cannot open, with why where it is ours to say.
[[noreturn]] void throwFileError(const QString& name, const std::string& reason = {}) {
    throw SoundError("Couldn't open '" + name.toStdString() + "'" +
                     (reason.empty() ? "" : ": " + reason));
}

/// Only a regular file of a sane size: a FIFO would block the start for good, a device never
/// ends. Opening does not wait, whatever stands at the name.
std::vector<char> readSoundFile(const QString& name) {
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throwFileError(name);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throwFileError(name, ioErrorText(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throwFileError(name, "not a regular file");
    }
    if (status.st_size > MaxSoundBytes) {
        throwFileError(name, "larger than 64 MB");
    }
    std::vector<char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwFileError(name, ioErrorText(errno));
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

/// The type the name promises, as the library would take it from a path; others are detected.
Mix_MusicType typeOf(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("wav")) {
        return MUS_WAV;
    }
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("midi") ||
        suffix == QLatin1String("kar")) {
        return MUS_MID;
    }
    return MUS_NONE;
}

} // namespace

SoundPlayer::~SoundPlayer() {
    close();
}

void SoundPlayer::open() {
    close();
    openDevice();
    try {
        m_Bytes = readSoundFile(m_fileName);
    } catch (const SoundError&) {
        closeDevice();
        throw;
    }
    SDL_RWops* source =
        soundLibrary().rwFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
    m_Music =
        source == nullptr ? nullptr : soundLibrary().loadMusTypeRw(source, typeOf(m_fileName), 1);
    if (m_Music == nullptr) {
        const std::string text = soundLibrary().getError();
        m_Bytes.clear();
        closeDevice();
        throw SoundError(text);
    }
}

void SoundPlayer::play() {
    if (m_Music == nullptr) {
        throwDeviceError("The media player is not open");
    }
    if (soundLibrary().playMusic(m_Music, 1) < 0) {
        throwDeviceError(soundLibrary().getError());
    }
}

void SoundPlayer::stop() {
    if (m_Music != nullptr) {
        soundLibrary().haltMusic();
    }
}

void SoundPlayer::close() {
    if (m_Music == nullptr) {
        return;
    }
    soundLibrary().haltMusic();
    soundLibrary().freeMusic(m_Music);
    m_Music = nullptr;
    m_Bytes = {};
    closeDevice();
}

bool SoundPlayer::isPlaying() const {
    return m_Music != nullptr && soundLibrary().playingMusic() != 0;
}

} // namespace fenra
