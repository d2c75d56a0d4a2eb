// MainWindow, the main window: three lines, three birthday lists, menus and timers.
#pragma once

#include "core/clock.h"
#include "data/display_records.h"
#include "data/settings.h"
#include "desktop/sound_player.h"
#include "gui/dialog_shows.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;

namespace fenra {

class DesktopNotifications;
class TrayIcon;
struct Layout;
struct WindowPlace;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    /// Creates the controls as designed; `settings` is the program's one Settings value.
    explicit MainWindow(Settings& settings, QWidget* parent = nullptr);

    /// The start-up sequence, run once before the window is first shown.
    void formCreate();

    Settings& settings;

    // Program-wide state of the main window's unit.
    bool SoundOpen = false;
    bool EscapeArmed = true;
    bool TurningAllowed = true;
    int FlagFrame = 2;

    QLabel* DatumLbl;
    QLabel* CounterLbl;
    QLabel* MaanLbl;
    QListWidget* FenraLst1;
    QListWidget* FenraLst2;
    QListWidget* FenraLst3;

    QMenu* File1;
    QMenu* Options1;
    QMenu* Help1;
    QAction* Exit1;
    QAction* Color2;
    QAction* View2;
    QAction* Search2;
    QAction* EditBirthdays1;
    QAction* Gototraybar1;
    QAction* Helptextfile1;
    QAction* About1;

    QMenu* PopupMenu2;
    QMenu* PopupMenu1;
    QAction* Viewbirthdays1;
    QAction* Stopturning1;
    QAction* RemovefromTraybar1;
    QAction* CloseFenra1;

    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;
    QTimer* Timer4;
    QTimer* Timer5;

    fenra::TrayIcon* TrayIcon;

    /// The dialogs the commands open.
    DialogShows Dialogs;

    /// The pattern of the commands that open a dialog: disarm Esc, show the dialog, hide the
    /// task-bar entry, the command's follow-up, re-arm Esc 100 ms later.
    void runDialogCommand(const std::function<void()>& showDialog,
                          const std::function<void()>& followUp = {});
    void about1Click();
    void searchClick();
    void editBirthdays1Click();
    void helptextfile1Click();
    void fontsClick();
    void view2Click();
    void timer5Timer();

    // Address books in, calendars and address books out.
    QAction* Importbirthdays1;
    QAction* Exportbirthdays1;
    void importBirthdaysClick();
    void exportBirthdaysClick();

    /// Plays the birthday sound.
    SoundPlayer Player;
    /// At start-up, when someone has a birthday today and the sound is on.
    void playBirthdaySound();

    /// Shows or hides the menu bar (Tab and double clicks).
    void toggleMenu();
    void dubbelClick();

    /// The daily refresh.
    void timer3Timer();
    /// Tells the birthdays of the latest scan's day through the desktop's notifications,
    /// unless they are switched off or that day was told already.
    void notifyBirthdays();
    DesktopNotifications* Notifications;
    /// The day of the latest scan.
    LocalDateTime LastScanTime;

    void exitClick();
    void closeFenra1Click();

    // Tray mode.
    void tray1Click();
    void onAppMinimize();
    void installMinimizeHandler();
    void viewbirthdays1Click();
    void removefromTraybar1Click();
    void formKeyUp(int key);
    void timer4Timer();

    // The turning flag.
    void timer1Timer();
    void stopturning1Click();
    void fenraLst2Click();

    void startupChecks();
    void reportMissingDatabase();

    // fenra.ini: read at start-up, written on closing and after the settings change.
    void loadSettings();
    void saveSettings();
    void setDefaultSettings();
    void checkFontSizes();
    void firstStart();
    /// Set when the start-up tray rule sent the window to the tray before it was ever shown.
    bool StartsInTray = false;
    // The near-birthday scan, and the window that fits it.
    void scanBirthdays();
    void clearDisplayBuffers();
    void applyFonts();
    void layoutWindow();
    void applyVisibility();
    void resetLists();

    /// The past, today and future records of the latest scan.
    DisplayRecords DisplayBuffers;
    /// Characters of one list line, set by the scan and read by the layout.
    std::size_t ListLineWidth = 0;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void createLines();
    void createLists();
    void createMainMenu();
    void createExchangeItems();
    void createPopupMenus();
    void createTimers();
    void createTrayIcon();
    void createNotifications();
    void connectDialogCommands();
    void keepShortcut(QAction* item);
    void connectTrayCommands();
    void connectTurningFlag();
    void connectMenuToggles();
    void connectDailyRefresh();
    void goToTray(bool hideTaskbarEntry);
    void minimizeInPlaceOfTray();
    void notificationAreaWatchTimer();

    /// Looks for a notification area while the window stands minimised in place of the tray.
    QTimer* NotificationAreaWatch;

    void applyStartupTrayRule();
    void placeFromFile(const WindowPlace& at);
    /// The outer place and size that fenra.ini holds.
    WindowPlace outerPlace() const;
    /// The outer place read from fenra.ini, and the inside size it gave the window.
    QRect loadedPlace;
    QSize placedSize;
    int frameWidth() const;
    int frameHeight() const;
    int menuBarHeight() const;
    int screenWidth() const;
    /// The screen's height below the window's top edge.
    int roomBelowTop() const;
    void applyListHeights(const Layout& layout, const std::array<int, 3>& heights);
    void resizeInside(int width, int height);
    /// The inside size last asked for, which the window may not have reached yet.
    QSize laidOutSize;

    void formClose();

    /// The key last pressed while the window itself had the focus.
    int pressedKey = 0;
};

} // namespace fenra
