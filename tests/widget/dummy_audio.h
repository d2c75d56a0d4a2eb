// SDL's dummy audio driver for a test: sounds play in real time without a device.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace fenra::test {

/// While alive, SDL opens its dummy driver (it reads the variable each time the device opens).
class DummyAudio final {
public:
    DummyAudio() {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            previous_ = driver;
        }
        Use("dummy");
    }
    ~DummyAudio() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    DummyAudio(const DummyAudio&) = delete;
    DummyAudio& operator=(const DummyAudio&) = delete;

    static void Use(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

private:
    std::optional<std::string> previous_;
};

} // namespace fenra::test
