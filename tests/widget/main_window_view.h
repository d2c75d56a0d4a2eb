// What a user sees of the main window: its lines and lists from top to bottom, and the items of
// its menu bar, its window menu and its tray menu found by their captions.
#pragma once

#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "widgets/line_list.h"
#include "widgets/modal.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace fenra::test {

class MainWindowView final {
public:
    explicit MainWindowView(MainWindow& window) : m_window(window) {}

    QLabel* dateLine() const { return line(0); }
    QLabel* countdownLine() const { return line(1); }
    QLabel* moonLine() const { return line(2); }
    LineList* pastList() const { return list("Past birthdays"); }
    LineList* todayList() const { return list("Birthdays today"); }
    LineList* comingList() const { return list("Coming birthdays"); }
    std::array<LineList*, 3> lists() const { return {pastList(), todayList(), comingList()}; }
    int listedCount() const {
        return pastList()->count() + todayList()->count() + comingList()->count();
    }

    TrayIcon* trayIcon() const { return m_window.findChild<TrayIcon*>(); }
    QMenu* trayMenu() const { return trayIcon()->menu(); }
    /// The menu a right click on the window opens.
    QMenu* windowMenu() const {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                m_window.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&m_window, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr) {
            menu->hide();
        }
        return menu;
    }
    /// One of the menu bar's menus, by its caption ("&File").
    QMenu* mainMenu(const QString& caption) const {
        for (QAction* item : m_window.menuBar()->actions()) {
            if (item->text() == caption) {
                return item->menu();
            }
        }
        return nullptr;
    }
    QAction* mainItem(const QString& menu, const QString& caption) const {
        return itemOf(mainMenu(menu), caption);
    }
    QAction* windowItem(const QString& caption) const { return itemOf(windowMenu(), caption); }
    QAction* trayItem(const QString& caption) const { return itemOf(trayMenu(), caption); }

    /// Closes the dialog of `caption` unchanged, which runs the command's follow-up.
    void closeUnchanged(const char* dialogClass, const QString& menu,
                        const QString& caption) const {
        const ModalHook hook(QString::fromLatin1(dialogClass),
                             [](QDialog& dialog) { dialog.reject(); });
        mainItem(menu, caption)->trigger();
    }
    /// Edit Birthdays closed: the window scans the database again.
    void rescan() const {
        closeUnchanged("fenra::EditBirthdaysDialog", QStringLiteral("&Options"),
                       QStringLiteral("&Edit Birthdays"));
    }
    /// View settings closed: the window scans again and shows what the settings show.
    void applyViewSettings() const {
        closeUnchanged("fenra::ViewSettingsDialog", QStringLiteral("&Options"),
                       QStringLiteral("&View settings"));
    }
    /// Font settings closed: the window takes the fonts and fits them.
    void applyFontSettings() const {
        closeUnchanged("fenra::FontSettingsDialog", QStringLiteral("&Options"),
                       QStringLiteral("&Font settings"));
    }

    static QAction* itemOf(const QMenu* menu, const QString& caption) {
        for (QAction* item : menu->actions()) {
            if (item->text() == caption) {
                return item;
            }
        }
        return nullptr;
    }
    static QStringList linesOf(const LineList* list) { return list->lines(); }
    /// The lines of a dialog's list.
    static QStringList linesOf(const QListWidget* list) {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            lines << list->item(row)->text();
        }
        return lines;
    }

private:
    QLabel* line(int row) const {
        return qobject_cast<QLabel*>(m_window.centralWidget()->layout()->itemAt(row)->widget());
    }
    LineList* list(const char* name) const {
        for (auto* found : m_window.findChildren<LineList*>()) {
            if (found->accessibleName() == QLatin1String(name)) {
                return found;
            }
        }
        return nullptr;
    }

    MainWindow& m_window;
};

} // namespace fenra::test
