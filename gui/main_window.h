// MainWindow, the main window: three lines, three birthday lists, the menus and the tray icon.
#pragma once

#include "core/clock.h"
#include "data/settings.h"
#include "gui/dialog_shows.h"
#include "gui/early_scan.h"
#include "gui/window_settings.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace fenra {

class AddressBookSource;
class BirthdayNotifier;
class BirthdaySound;
class DayChangeWatch;
class FlagAnimation;
class LineList;
class TaskBarEntry;
class TrayIcon;
class TrayMode;
struct Layout;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    /// Creates the controls as designed; `settings` is the program's one Settings value.
    explicit MainWindow(Settings& settings, QWidget* parent = nullptr);

    /// The start-up sequence, run once before the window is first shown.
    void startUp();
    /// Start-up sent the window to the tray before it was ever shown.
    bool startsInTray() const;
    /// Start-up found no database: the program ends without running.
    bool endsAtStartUp() const { return m_endsAtStartUp; }

public slots:
    /// Brings the window back from the tray, from a minimised state or from behind others.
    void showFromTray();
    /// Writes fenra.ini with the window's place.
    void saveSettings();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void showAbout();
    void showSearch();
    void showHelp();
    void showFontSettings();
    void showViewSettings();
    void editBirthdays();
    void importBirthdays();
    void exportBirthdays();
    void toggleMenuBar();
    void moveToNewDay();

private:
    void createLines();
    void followAddressBooks();
    void createLists();
    void createMainMenu();
    void createWindowMenu();
    void createTrayMenu();
    void createTrayIcon();
    void createNotifier();
    void connectMenuToggles();
    QAction* addCommand(QMenu* menu, const QString& caption, const std::function<void()>& command,
                        const QKeySequence& shortcut = {});

    /// Disarms Esc, shows the dialog, hides the task-bar entry, runs the follow-up and re-arms
    /// Esc a moment later, also when the dialog or the follow-up fails.
    void runDialogCommand(const std::function<void()>& showDialog,
                          const std::function<void()>& followUp = {});

    void playBirthdaySound();

    void loadSettings();
    void firstStart();
    /// The design fonts of the lines and lists, in the settings' order.
    std::array<DesignFont, 6> designFonts() const;

    ScanInput scanInput() const;
    void scanBirthdays();
    void rescan();
    void applyFonts();
    /// The lists, the task-bar entry and the tray icon as the settings choose.
    void applyVisibility();
    /// The same without the tray icon.
    void applyWindowVisibility();
    void showChosenParts();
    void layoutWindow();
    void applyListHeights(const Layout& layout, const std::array<int, 3>& heights,
                          const std::array<qreal, 3>& widestLines);
    void resizeInside(int width, int height);
    void activateLayouts();
    int frameHeight() const;
    int menuBarHeight() const;
    int screenWidth() const;
    /// The screen's height below the window's top edge.
    int roomBelowTop() const;
    std::array<LineList*, 3> lists() const;

    Settings& m_settings;
    /// The working folder at start-up, where the program's files and its help page live.
    std::string m_startFolder;
    DialogShows m_dialogs;

    QLabel* m_dateLine;
    QLabel* m_countdownLine;
    QLabel* m_moonLine;
    LineList* m_pastList;
    LineList* m_todayList;
    LineList* m_comingList;
    std::array<QMenu*, 3> m_mainMenus{};
    QMenu* m_windowMenu;
    QMenu* m_trayMenu;
    QAction* m_removeTrayIconItem;

    TrayIcon* m_trayIcon;
    TaskBarEntry* m_taskBarEntry;
    TrayMode* m_trayMode;
    FlagAnimation* m_flag;
    DayChangeWatch* m_dayChangeWatch;
    BirthdaySound* m_sound;
    BirthdayNotifier* m_notifier;
    AddressBookSource* m_addressBooks;
    WindowSettings m_windowSettings;
    EarlyScan m_earlyScan;

    /// The moment of the latest scan, whose day the window shows.
    LocalDateTime m_lastScanTime;
    /// Characters of one list line, set by the scan and read by the layout.
    std::size_t m_listLineWidth = 0;
    /// The key last pressed while the window itself had the focus.
    int m_pressedKey = 0;
    bool m_endsAtStartUp = false;
};

} // namespace fenra
