// The tray flag turns, ten pictures a second, while a birthday is near; the user may stop it
// for good.
#pragma once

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
    bool isTurning() const { return m_timer.isActive(); }

public slots:
    void start();
    /// Stops until the next start.
    void stop();
    /// Stops, and no scan may start the flag again for a near birthday.
    void stopForGood();
    /// Shows the next of the ten pictures.
    void showNextFrame();

private:
    TrayIcon& m_icon;
    QTimer m_timer;
    QAction* m_stopAction;
    int m_nextFrame = 2;
    bool m_allowed = true;
};

} // namespace fenra
