#include "desktop/tray_icon.h"

#include "desktop/status_notifier_item.h"
#include "desktop/tray_host.h"
#include "desktop/xembed_tray_icon.h"

#include <QCursor>

namespace fenra {

namespace {
constexpr qsizetype MaxToolTipLength = 62;
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

TrayIcon::TrayIcon(TrayHostWatch& hosts, QObject* parent) : QObject(parent) {
    follow(hosts);
}

void TrayIcon::follow(TrayHostWatch& hosts) {
    m_hosts = &hosts;
    connect(m_hosts, &TrayHostWatch::changed, this, [this] {
        if (m_visible) {
            present();
        }
    });
}

TrayHostWatch& TrayIcon::hosts() {
    // Asking the session bus and the X server for their hosts waits for both: not before the
    // icon is wanted.
    if (m_hosts == nullptr) {
        follow(TrayHostWatch::instance());
    }
    return *m_hosts;
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setIcon(const QIcon& icon) {
    m_icon = icon;
    if (m_backend) {
        m_backend->setIcon(icon);
    }
}

void TrayIcon::setToolTip(const QString& text) {
    m_toolTip = text.left(MaxToolTipLength);
    if (m_backend) {
        m_backend->setToolTip(m_toolTip);
    }
}

void TrayIcon::setMenu(QMenu* menu) {
    m_menu = menu;
    if (m_backend) {
        m_backend->setMenu(menu);
    }
}

void TrayIcon::setVisible(bool visible) {
    if (visible == m_visible) {
        return;
    }
    m_visible = visible;
    if (visible) {
        present();
    } else {
        dropBackend();
    }
}

void TrayIcon::dropBackend() {
    if (m_backend) {
        m_backend.reset();
        emit shownChanged();
    }
}

void TrayIcon::present() {
    dropBackend();
    m_backend = backendForHost();
    if (!m_backend) {
        return;
    }
    emit shownChanged();
    // Queued: the host gets its reply, and the tray its mouse event, before the program opens a
    // window or a modal dialog.
    connect(m_backend.get(), &TrayBackend::activated, this, &TrayIcon::activated,
            Qt::QueuedConnection);
    connect(m_backend.get(), &TrayBackend::contextMenuRequested, this, &TrayIcon::popUpMenu,
            Qt::QueuedConnection);
    // At once: the host reads the menu right after.
    connect(m_backend.get(), &TrayBackend::menuAboutToShow, this, &TrayIcon::menuAboutToShow);
}

std::unique_ptr<TrayBackend> TrayIcon::backendForHost() {
    switch (hosts().kind()) {
    case TrayHostKind::StatusNotifier: {
        auto item = std::make_unique<StatusNotifierItem>(hosts().bus());
        item->setIcon(m_icon);
        item->setToolTip(m_toolTip);
        item->setMenu(m_menu);
        return item;
    }
    case TrayHostKind::XEmbed:
        // Qt's own tray icon asks once whether a StatusNotifierItem host exists and keeps the
        // answer, so it is made only for XEmbed trays, and only once one is there.
        return std::make_unique<XEmbedTrayIcon>(m_icon, m_toolTip);
    case TrayHostKind::None:
        break;
    }
    return nullptr;
}

void TrayIcon::popUpMenu() {
    if (m_menu != nullptr) {
        emit menuAboutToShow();
        m_menu->popup(QCursor::pos());
    }
}

} // namespace fenra
