// The tray flag turns, ten pictures a second, while a birthday is near; the user may stop it
// for good. Its timer runs only while a tray shows the icon.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QTimer>

class QAction;

namespace fenra {

class TrayIcon;

class FlagAnimation final : public QObject {
    Q_OBJECT
public:
    FlagAnimation(TrayIcon& icon, QObject* parent);

    /// "Stop turning", enabled while the flag turns.
    QAction* stopAction() const { return m_stopAction; }
    /// False once the user stopped the flag.
    bool isAllowed() const { return m_allowed; }
    bool isTurning() const { return m_turning; }

public slots:
    void start();
    /// Stops until the next start.
    void stop();
    /// Stops, and no scan may start the flag again for a near birthday.
    void stopForGood();
    /// Shows the next of the ten pictures.
    void showNextFrame();

private:
    void runTimerWhileShown();

    TrayIcon& m_icon;
    QTimer m_timer;
    QAction* m_stopAction;
    QList<QIcon> m_frames;
    bool m_turning = false;
    int m_nextFrame = 2;
    bool m_allowed = true;
};

} // namespace fenra
