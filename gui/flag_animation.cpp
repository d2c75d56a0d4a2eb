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
    m_timer.setInterval(FrameInterval);
    connect(&m_timer, &QTimer::timeout, this, guarded([this] { showNextFrame(); }));
    connect(m_stopAction, &QAction::triggered, this, &FlagAnimation::stopForGood);
    m_stopAction->setEnabled(false);
}

void FlagAnimation::start() {
    m_timer.start();
    m_stopAction->setEnabled(true);
}

void FlagAnimation::stop() {
    m_timer.stop();
    m_stopAction->setEnabled(false);
}

void FlagAnimation::stopForGood() {
    m_allowed = false;
    stop();
}

void FlagAnimation::showNextFrame() {
    m_icon.setIcon(loadIconResource(QStringLiteral("ICON_%1").arg(m_nextFrame)));
    m_nextFrame = m_nextFrame % FrameCount + 1;
}

} // namespace fenra
