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

void TForm1::runDialogCommand(const std::function<void()>& showDialog,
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

void TForm1::about1Click() {
    runDialogCommand(Dialogs.About);
}

void TForm1::searchClick() {
    runDialogCommand(Dialogs.Search);
}

void TForm1::editBirthdays1Click() {
    runDialogCommand(Dialogs.EditBirthdays, [this] {
        resetLists();
        scanBirthdays();
    });
}

void TForm1::helptextfile1Click() {
    runDialogCommand(Dialogs.Help);
}

void TForm1::fontsClick() {
    runDialogCommand(Dialogs.Fonts, [this] {
        applyFonts();
        layoutWindow();
        saveSettings();
    });
}

void TForm1::view2Click() {
    runDialogCommand(
        [this] {
            if (SoundOpen) {
                Player.Stop();
                Player.Close();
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

void TForm1::timer5Timer() {
    Timer5->stop();
    EscapeArmed = true;
}

void TForm1::keepShortcut(QAction* item) {
    // Qt drops the shortcuts of a hidden menu; the window holds them while the menu bar is off.
    if (!item->shortcut().isEmpty()) {
        addAction(item);
    }
}

void TForm1::connectDialogCommands() {
    Dialogs = makeDialogShows(settings, this);
    const auto bind = [this](void (TForm1::*handler)(), std::initializer_list<QAction*> items) {
        for (QAction* item : items) {
            connect(item, &QAction::triggered, this,
                    guarded([this, handler] { (this->*handler)(); }));
            keepShortcut(item);
        }
    };
    const auto popupItem = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    bind(&TForm1::about1Click,
         {About1, popupItem(PopupMenu2, "About2"), popupItem(PopupMenu1, "About3")});
    bind(&TForm1::searchClick, {Search2, popupItem(PopupMenu2, "Search1")});
    bind(&TForm1::helptextfile1Click, {Helptextfile1});
    bind(&TForm1::fontsClick, {Color2, popupItem(PopupMenu2, "Fonts1")});
    bind(&TForm1::view2Click, {View2, popupItem(PopupMenu2, "View1")});
    bind(&TForm1::editBirthdays1Click, {EditBirthdays1, popupItem(PopupMenu2, "Edit1")});
    connect(Timer5, &QTimer::timeout, this, guarded([this] { timer5Timer(); }));
}

} // namespace fenra
