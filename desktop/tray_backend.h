// What a tray icon needs of the host that shows it: its picture, tooltip and menu, and the
// user's requests coming back.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;

namespace fenra {

class TrayBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    /// Not owned; null for none.
    virtual void setMenu(QMenu* menu) = 0;

signals:
    /// The user asked for the program's window.
    void activated();
    /// The program pops its menu up at the cursor.
    void contextMenuRequested();
    /// The host is about to draw the menu itself and reads it right after.
    void menuAboutToShow();
};

} // namespace fenra
