#include "desktop/xembed_tray_icon.h"

#include <QSystemTrayIcon>

namespace fenra {

XEmbedTrayIcon::XEmbedTrayIcon(const QIcon& icon, const QString& toolTip, QObject* parent)
    : TrayBackend(parent), m_icon(new QSystemTrayIcon(icon, this)) {
    m_icon->setToolTip(toolTip);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A double click reaches us as a click, then the double click; only the second
                // one asks for the window.
                if (reason == QSystemTrayIcon::DoubleClick) {
                    emit activated();
                } else if (reason == QSystemTrayIcon::Context) {
                    emit contextMenuRequested();
                }
            });
    m_icon->show();
}

void XEmbedTrayIcon::setIcon(const QIcon& icon) {
    m_icon->setIcon(icon);
}

void XEmbedTrayIcon::setToolTip(const QString& text) {
    m_icon->setToolTip(text);
}

} // namespace fenra
