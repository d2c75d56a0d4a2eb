// The signals that end a session (SIGTERM at a log-out or `kill`, SIGHUP, SIGINT), delivered
// in the event loop so that the program can save before it ends.
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace fenra {

class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    /// Catches the signals from now on, and ignores them once destroyed, as the program then
    /// ends anyway; one instance per program.
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    /// One or more of the signals arrived; they keep coming here, never ending the program.
    void received();

private:
    void drain();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace fenra
