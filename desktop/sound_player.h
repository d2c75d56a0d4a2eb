// The media player: opens one wave or MIDI file, plays it without waiting, stops and closes.
#pragma once

#include <QString>
#include <vector>

struct _Mix_Music;

namespace fenra {

class SoundPlayer final {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void setFileName(const QString& fileName) { m_fileName = fileName; }
    const QString& fileName() const { return m_fileName; }

    /// Opens the sound device and loads the file; SoundError with the sound library's text
    /// when either fails (no audio device, no such file, not a regular file or over 64 MB, not
    /// a sound).
    void open();
    /// Starts playing from the start and returns at once; SoundError when not open.
    void play();
    /// Stops playing; the file stays open.
    void stop();
    /// Stops and releases the file and the sound device.
    void close();

    bool isOpen() const { return m_Music != nullptr; }
    bool isPlaying() const;

private:
    _Mix_Music* m_Music = nullptr;
    // The library plays from memory it does not own.
    std::vector<char> m_Bytes;
    QString m_fileName;
};

} // namespace fenra
