#include "gui/day_change_watch.h"

namespace fenra {

namespace {

constexpr int CheckInterval = 60000;

} // namespace

DayChangeWatch::DayChangeWatch(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &DayChangeWatch::check);
    m_timer.start(CheckInterval);
}

void DayChangeWatch::check() {
    const LocalDateTime now = currentDateTime();
    // A machine asleep over midnight, or a clock set to another day, misses the minute 00:00;
    // the day of the latest scan tells it too.
    const bool midnightMinute = now.hour == 0 && now.minute == 0;
    if (midnightMinute || !sameDay(now, m_shown)) {
        emit dayChanged();
    }
}

} // namespace fenra
