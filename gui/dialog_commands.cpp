// The commands that open a dialog: Esc is disarmed while the dialog is open and for 100 ms
// after, so the Esc that closes a dialog does not send the main window to the tray.
#include "gui/main_window.h"

#include "core/file_system.h"
#include "desktop/application.h"
#include "gui/start_directory.h"
#include "widgets/guard.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

namespace fenra {

namespace {

/// Runs its action when the scope ends, also by an exception.
class AtScopeEnd final {
public:
    explicit AtScopeEnd(std::function<void()> action) : action_(std::move(action)) {}
    ~AtScopeEnd() { action_(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    std::function<void()> action_;
};

} // namespace

void MainWindow::runDialogCommand(const std::function<void()>& showDialog,
                                  const std::function<void()>& followUp) {
    EscapeArmed = false;
    // A failing dialog or follow-up must not leave Esc disarmed for the rest of the run.
    const AtScopeEnd rearm([this] { Timer5->start(); });
    showDialog();
    Application().HideTaskbarEntry();
    if (followUp) {
        followUp();
    }
}

void MainWindow::about1Click() {
    runDialogCommand(Dialogs.About);
}

void MainWindow::searchClick() {
    runDialogCommand(Dialogs.Search);
}

void MainWindow::editBirthdays1Click() {
    runDialogCommand(Dialogs.EditBirthdays, [this] {
        resetLists();
        scanBirthdays();
    });
}

void MainWindow::helptextfile1Click() {
    runDialogCommand(Dialogs.Help);
}

void MainWindow::fontsClick() {
    runDialogCommand(Dialogs.Fonts, [this] {
        applyFonts();
        layoutWindow();
        saveSettings();
    });
}

void MainWindow::view2Click() {
    runDialogCommand(
        [this] {
            if (SoundOpen) {
                Player.stop();
                Player.close();
                SoundOpen = false;
            }
            Dialogs.View();
        },
        [this] {
            // The dialog's file chooser may have changed folders; failing to go back is no error.
            setCurrentDirectory(StartDirectory);
            clearDisplayBuffers();
            for (QListWidget* list : {FenraLst1, FenraLst2, FenraLst3}) {
                list->clear();
            }
            scanBirthdays();
            applyVisibility();
            saveSettings();
        });
}

void MainWindow::timer5Timer() {
    Timer5->stop();
    EscapeArmed = true;
}

void MainWindow::keepShortcut(QAction* item) {
    // Qt drops the shortcuts of a hidden menu; the window holds them while the menu bar is off.
    if (!item->shortcut().isEmpty()) {
        addAction(item);
    }
}

void MainWindow::connectDialogCommands() {
    Dialogs = makeDialogShows(settings, this);
    const auto bind = [this](void (MainWindow::*handler)(), std::initializer_list<QAction*> items) {
        for (QAction* item : items) {
            connect(item, &QAction::triggered, this,
                    guarded([this, handler] { (this->*handler)(); }));
            keepShortcut(item);
        }
    };
    const auto popupItem = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    bind(&MainWindow::about1Click,
         {About1, popupItem(PopupMenu2, "About2"), popupItem(PopupMenu1, "About3")});
    bind(&MainWindow::searchClick, {Search2, popupItem(PopupMenu2, "Search1")});
    bind(&MainWindow::helptextfile1Click, {Helptextfile1});
    bind(&MainWindow::fontsClick, {Color2, popupItem(PopupMenu2, "Fonts1")});
    bind(&MainWindow::view2Click, {View2, popupItem(PopupMenu2, "View1")});
    bind(&MainWindow::editBirthdays1Click, {EditBirthdays1, popupItem(PopupMenu2, "Edit1")});
    connect(Timer5, &QTimer::timeout, this, guarded([this] { timer5Timer(); }));
}

} // namespace fenra
