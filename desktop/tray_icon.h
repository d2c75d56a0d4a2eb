// The program's icon in the desktop's tray: picture, tooltip, menu and the user's activation.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace fenra {

class TrayBackend;
class TrayHostWatch;

class TrayIcon final : public QObject {
    Q_OBJECT
public:
    /// Shown on the tray hosts of this process's session bus and X screen, watched from the
    /// first showing on.
    explicit TrayIcon(QObject* parent = nullptr);
    explicit TrayIcon(TrayHostWatch& hosts, QObject* parent = nullptr);
    ~TrayIcon() override;

    void setIcon(const QIcon& icon);
    QIcon icon() const { return m_icon; }
    /// Kept to the first 62 characters, as the tray shows them.
    void setToolTip(const QString& text);
    QString toolTip() const { return m_toolTip; }
    /// Not owned; shown by the host or at the icon on a right click.
    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }
    /// Without a tray host the wish is kept, and met when one comes.
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    /// A tray host shows the icon now.
    bool isShown() const { return m_backend != nullptr; }

signals:
    /// The user asked for the window: a double click on an XEmbed tray, Activate from a
    /// StatusNotifierItem host.
    void activated();
    /// The menu is about to show: the host asked for it, or a right click pops it up.
    void menuAboutToShow();
    /// isShown changed.
    void shownChanged();

private:
    /// Drops the icon from the host it was on and shows it on the host there is now.
    void present();
    void dropBackend();
    std::unique_ptr<TrayBackend> backendForHost();
    void follow(TrayHostWatch& hosts);
    TrayHostWatch& hosts();
    void popUpMenu();

    TrayHostWatch* m_hosts = nullptr;
    std::unique_ptr<TrayBackend> m_backend;
    QIcon m_icon;
    QString m_toolTip;
    QPointer<QMenu> m_menu;
    bool m_visible = false;
};

} // namespace fenra
