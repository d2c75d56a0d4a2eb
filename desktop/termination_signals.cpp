#include "desktop/termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace fenra {

namespace {

constexpr std::array<int, 3> Caught = {SIGTERM, SIGHUP, SIGINT};
// A signal handler may only write to a descriptor: the loop reads the other end.
std::array<int, 2> wakeUp = {-1, -1};

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals() {
    if (::pipe2(wakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::drain);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : Caught) {
        ::sigaction(number, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier) {
        return;
    }
    // The program is ending already; a late signal must not find the pipe closed or reused.
    for (const int number : Caught) {
        std::signal(number, SIG_IGN);
    }
    m_notifier.reset();
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    wakeUp = {-1, -1};
}

void TerminationSignals::drain() {
    std::array<char, 64> bytes{};
    while (::read(wakeUp[0], bytes.data(), bytes.size()) > 0) {
    }
    emit received();
}

} // namespace fenra
