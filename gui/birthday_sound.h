// The birthday sound, played once at start-up when someone has a birthday today.
#pragma once

#include "desktop/sound_player.h"

#include <QObject>
#include <string>

namespace fenra {

class BirthdaySound final : public QObject {
    Q_OBJECT
public:
    explicit BirthdaySound(QObject* parent) : QObject(parent) {}

    /// Starts playing `soundFile` (the previous file when empty) and returns at once;
    /// SoundError when it cannot be played.
    void play(const std::string& soundFile);
    /// Stops the sound and lets go of the file and the sound device.
    void stop();
    bool isOpen() const { return m_player.isOpen(); }
    bool isPlaying() const { return m_player.isPlaying(); }

private:
    SoundPlayer m_player;
};

} // namespace fenra
