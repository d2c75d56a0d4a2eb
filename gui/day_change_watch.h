// Tells when the day the window shows is over: in the minute after midnight, or when the clock
// shows another day (a machine woken up, a clock set back).
#pragma once

#include "core/clock.h"

#include <QObject>
#include <QTimer>

namespace fenra {

class DayChangeWatch final : public QObject {
    Q_OBJECT
public:
    /// Looks at the clock once a minute from now on.
    explicit DayChangeWatch(QObject* parent);

    /// The moment of the scan whose day is shown.
    void setShownDay(const LocalDateTime& scanTime) { m_shown = scanTime; }

public slots:
    /// Sends dayChanged when the shown day is over.
    void check();

signals:
    void dayChanged();

private:
    QTimer m_timer;
    LocalDateTime m_shown{};
};

} // namespace fenra
