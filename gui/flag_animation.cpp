/*
 * Turns the tray flag by stepping a timer through ten icons loaded once at construction. Starting,
 * stopping and the icon's shown-changed signal all end in one method that decides whether the
 * timer runs, so hiding the icon pauses the turning without forgetting it. The permission cleared
 * by the stop action is only recorded here; start() does not consult it.
 */
#include "gui/flag_animation.h"

#include "desktop/icon_resource.h"
#include "desktop/tray_icon.h"
#include "widgets/guard.h"

#include <QAction>

namespace fenra {

namespace {
constexpr int FrameCount = 10;
constexpr int FrameInterval = 100;
} // namespace

FlagAnimation::FlagAnimation(TrayIcon& icon, QObject* parent)
    : QObject(parent), m_icon(icon),
      m_stopAction(new QAction(QStringLiteral("Stop turning"), this)) {
    for (int frame = 1; frame <= FrameCount; ++frame) {
        m_frames.append(loadIconResource(QStringLiteral("ICON_%1").arg(frame)));
    }
    m_timer.setInterval(FrameInterval);
    connect(&m_timer, &QTimer::timeout, this, guarded([this] { showNextFrame(); }));
    connect(&m_icon, &TrayIcon::shownChanged, this, &FlagAnimation::runTimerWhileShown);
    connect(m_stopAction, &QAction::triggered, this, &FlagAnimation::stopForGood);
    m_stopAction->setEnabled(false);
}

void FlagAnimation::start() {
    m_turning = true;
    m_stopAction->setEnabled(true);
    runTimerWhileShown();
}

void FlagAnimation::stop() {
    m_turning = false;
    m_stopAction->setEnabled(false);
    runTimerWhileShown();
}

void FlagAnimation::runTimerWhileShown() {
    if (!m_turning || !m_icon.isShown()) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        // Starting a running QTimer again would begin its interval anew and delay the next
        // picture.
        m_timer.start();
    }
}

void FlagAnimation::stopForGood() {
    m_allowed = false;
    stop();
}

void FlagAnimation::showNextFrame() {
    // Picture numbers count from 1, the list from 0. After picture 10 the next is 10 % 10 + 1 = 1.
    m_icon.setIcon(m_frames.at(m_nextFrame - 1));
    m_nextFrame = m_nextFrame % FrameCount + 1;
}

} // namespace fenra
