// Fontconfig's configuration and caches, read on a thread of their own while Qt starts: the
// reading takes some 5 ms, which the window's first font would otherwise wait for.
#pragma once

#include <thread>

namespace fenra {

class FontConfigurationLoad final {
public:
    /// Starts reading at once.
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    /// Returns once the configuration is read: call before the first font is used, so that Qt
    /// does not read it a second time beside this thread.
    void wait();

private:
    std::thread m_reading;
};

} // namespace fenra
