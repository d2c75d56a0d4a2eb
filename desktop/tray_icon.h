// The program's icon in the desktop's tray: picture, tooltip, menu and the user's activation.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

namespace fenra {

class TTrayIcon;

class TrayIcon final : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    void setIcon(const QIcon& icon);
    QIcon icon() const { return m_icon; }
    /// Kept to the first 62 characters, as the tray shows them.
    void setToolTip(const QString& text);
    QString toolTip() const { return m_toolTip; }
    /// Not owned; shown by the host or at the icon on a right click.
    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

signals:
    /// The user asked for the window: a double click on an XEmbed tray, Activate from a
    /// StatusNotifierItem host.
    void activated();

private:
    TTrayIcon* m_backend;
    QIcon m_icon;
    QString m_toolTip;
    QPointer<QMenu> m_menu;
    bool m_visible = false;
};

} // namespace fenra
