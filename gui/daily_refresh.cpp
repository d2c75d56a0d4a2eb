// After midnight the window moves to the new day.
#include "gui/main_window.h"

#include "core/clock.h"
#include "widgets/guard.h"

#include <QListWidget>
#include <QTimer>

namespace fenra {

namespace {
bool sameDay(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
} // namespace

void MainWindow::timer3Timer() {
    const LocalDateTime now = currentDateTime();
    // A machine asleep over midnight, or a clock set to another day, misses the minute
    // 00:00; the day of the latest scan tells it too.
    const bool midnightMinute = now.hour == 0 && now.minute == 0;
    if (!midnightMinute && sameDay(now, LastScanTime)) {
        return;
    }
    resetLists();
    clearDisplayBuffers();
    for (QListWidget* list : {FenraLst1, FenraLst2, FenraLst3}) {
        list->clear();
    }
    scanBirthdays();
    notifyBirthdays();
}

void MainWindow::connectDailyRefresh() {
    connect(Timer3, &QTimer::timeout, this, guarded([this] { timer3Timer(); }));
}

} // namespace fenra
