/*
 * Runs FcInit on its own thread, joined by wait() or at the latest by the destructor, since
 * destroying a joinable std::thread ends the program.
 */
#include "desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace fenra {

FontConfigurationLoad::FontConfigurationLoad() : m_reading([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad() {
    wait();
}

void FontConfigurationLoad::wait() {
    if (m_reading.joinable()) {
        m_reading.join();
    }
}

} // namespace fenra
