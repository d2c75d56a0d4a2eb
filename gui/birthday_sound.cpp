/*
 * Plays a sound through one player, which stop() halts and closes, doing nothing when it is not
 * open.
 */
#include "gui/birthday_sound.h"

#include "widgets/text.h"

namespace fenra {

void BirthdaySound::play(const std::string& soundFile) {
    if (!soundFile.empty()) {
        m_player.setFileName(toQt(soundFile));
    }
    m_player.open();
    m_player.play();
}

void BirthdaySound::stop() {
    if (m_player.isOpen()) {
        m_player.stop();
        m_player.close();
    }
}

} // namespace fenra
