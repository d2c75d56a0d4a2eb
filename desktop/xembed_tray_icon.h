// A tray icon on an XEmbed system tray (tint2, trayer, i3bar, MATE), through Qt's own.
#pragma once

#include "desktop/tray_backend.h"

class QSystemTrayIcon;

namespace fenra {

class XEmbedTrayIcon final : public TrayBackend {
    Q_OBJECT
public:
    /// Shown at once: make it only while an XEmbed tray is there.
    explicit XEmbedTrayIcon(const QIcon& icon, const QString& toolTip, QObject* parent = nullptr);

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    /// An XEmbed tray draws no menu: the program pops it up on a right click.
    void setMenu(QMenu*) override {}

private:
    QSystemTrayIcon* m_icon;
};

} // namespace fenra
