// MainWindow: its controls and menus, its commands, its start-up and the scan it shows.
#include "gui/main_window.h"

#include "core/clock.h"
#include "core/code_page.h"
#include "core/file_system.h"
#include "core/locale_names.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/date_line.h"
#include "data/settings_file.h"
#include "desktop/desktop_settings.h"
#include "desktop/icon_resource.h"
#include "desktop/program_title.h"
#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"
#include "gui/about_dialog.h"
#include "gui/address_book_source.h"
#include "gui/birthday_exchange.h"
#include "gui/birthday_notifier.h"
#include "gui/birthday_sound.h"
#include "gui/day_change_watch.h"
#include "gui/flag_animation.h"
#include "gui/help_window.h"
#include "gui/startup_checks.h"
#include "gui/tray_mode.h"
#include "widgets/double_click.h"
#include "widgets/guard.h"
#include "widgets/line_list.h"
#include "widgets/messages.h"
#include "widgets/readable_text_color.h"
#include "widgets/text.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace fenra {

namespace {

constexpr int DesignLeft = 350;
constexpr int DesignTop = 515;
constexpr int DesignWidth = 463;
constexpr int DesignHeight = 165;

// Design colours, $00BBGGRR as the settings hold them.
const QColor Navy(0, 0, 128);
const QColor Grey(128, 128, 128);
const QColor Purple(128, 0, 128);

// The window manager may give the new window a task-bar entry once it maps it.
constexpr int TaskBarEntryDelay = 1;

// A line longer than any screen is cut for display only, so that laying it out and drawing
// it stay quick; the file keeps it whole.
constexpr qsizetype LongestShownLine = 1000;

QFont designFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    return font;
}

void fillList(LineList* list, const std::vector<std::string>& lines) {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        const QString text = QString::fromStdString(line);
        if (text.size() <= LongestShownLine) {
            shown.append(text);
        } else {
            shown.append(text.left(LongestShownLine - 1) + QChar(0x2026));
        }
    }
    list->setLines(shown);
}

/// Runs its action when the scope ends, also by an exception.
class AtScopeEnd final {
public:
    explicit AtScopeEnd(std::function<void()> action) : m_action(std::move(action)) {}
    ~AtScopeEnd() { m_action(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    std::function<void()> m_action;
};

} // namespace

MainWindow::MainWindow(Settings& settings, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_windowSettings(*this, settings) {
    setWindowTitle(QStringLiteral("Fenra"));
    setFont(designFont());
    // The window itself holds the keyboard focus, so a menu bar left by Esc gives it back.
    setFocusPolicy(Qt::StrongFocus);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    createLines();
    createLists();
    for (QWidget* part : {static_cast<QWidget*>(m_dateLine), static_cast<QWidget*>(m_countdownLine),
                          static_cast<QWidget*>(m_moonLine)}) {
        stack->addWidget(part);
    }
    for (LineList* list : lists()) {
        stack->addWidget(list);
    }
    stack->addStretch(1);
    m_addressBooks = new AddressBookSource(this);
    m_dialogs = makeDialogShows(m_settings, m_startFolder, m_addressBooks->people(), this);
    m_trayIcon = new TrayIcon(this);
    m_flag = new FlagAnimation(*m_trayIcon, this);
    m_taskBarEntry = new TaskBarEntry(*this);
    m_sound = new BirthdaySound(this);
    createMainMenu();
    createWindowMenu();
    createTrayMenu();
    m_trayMode =
        new TrayMode(*this, *m_trayIcon, *m_taskBarEntry, m_settings, *m_removeTrayIconItem);
    createTrayIcon();
    createNotifier();
    connectMenuToggles();
    connect(m_todayList, &LineList::clicked, m_flag, &FlagAnimation::stopForGood);
    m_dayChangeWatch = new DayChangeWatch(this);
    connect(m_dayChangeWatch, &DayChangeWatch::dayChanged, this,
            guarded([this] { moveToNewDay(); }));
    connect(m_addressBooks, &AddressBookSource::peopleChanged, this, guarded([this] { rescan(); }));
    setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
}

bool MainWindow::startsInTray() const {
    return m_trayMode->startsInTray();
}

std::array<LineList*, 3> MainWindow::lists() const {
    return {m_pastList, m_todayList, m_comingList};
}

void MainWindow::createLines() {
    const auto makeLine = [this](const QColor& colour) {
        auto* label = new QLabel(this);
        label->setFixedHeight(16);
        ReadableTextColor::show(label, QPalette::WindowText, colour);
        return label;
    };
    m_dateLine = makeLine(Navy);
    m_countdownLine = makeLine(Qt::black);
    m_moonLine = makeLine(Navy);
}

void MainWindow::createLists() {
    // Screen readers tell the lists apart by name, not by colour.
    const auto makeList = [this](const QColor& colour, const QString& title) {
        auto* list = new LineList(this);
        list->setAccessibleName(title);
        list->setFrameShape(QFrame::NoFrame);
        list->setFocusPolicy(Qt::NoFocus);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        // Every line is one line of the list's one font: the list need not measure each.
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The lists lie on the window's own colour, whichever palette is in use.
        list->setBackgroundRole(QPalette::Window);
        list->viewport()->setBackgroundRole(QPalette::Window);
        ReadableTextColor::show(list, QPalette::Text, colour);
        list->setFixedHeight(0);
        return list;
    };
    m_pastList = makeList(Grey, QStringLiteral("Past birthdays"));
    m_todayList = makeList(Qt::red, QStringLiteral("Birthdays today"));
    m_comingList = makeList(Purple, QStringLiteral("Coming birthdays"));
}

QAction* MainWindow::addCommand(QMenu* menu, const QString& caption,
                                const std::function<void()>& command,
                                const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, guarded(command));
    // Qt drops the shortcuts of a hidden menu; the window holds them while the menu bar is off.
    if (!shortcut.isEmpty()) {
        addAction(item);
    }
    return item;
}

void MainWindow::createMainMenu() {
    // The fixed-pitch font is the lines' and lists'; the menu bar keeps the desktop's menu font,
    // as its menus do.
    menuBar()->setFont(QApplication::font(menuBar()));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(file, QStringLiteral("&Import birthdays..."), [this] { importBirthdays(); });
    addCommand(file, QStringLiteral("&Export birthdays..."), [this] { exportBirthdays(); });
    file->addSeparator();
    addCommand(file, QStringLiteral("E&xit"), [this] { close(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    addCommand(
        options, QStringLiteral("&Font settings"), [this] { showFontSettings(); }, Qt::Key_F10);
    addCommand(
        options, QStringLiteral("&View settings"), [this] { showViewSettings(); }, Qt::Key_F11);
    addCommand(
        options, QStringLiteral("Search"), [this] { showSearch(); }, Qt::Key_F3);
    addCommand(
        options, QStringLiteral("&Edit Birthdays"), [this] { editBirthdays(); }, Qt::Key_F12);
    addCommand(
        options, QStringLiteral("Go to &traybar"), [this] { m_trayMode->goToTray(); },
        QKeySequence(Qt::CTRL | Qt::Key_T));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    addCommand(
        help, QStringLiteral("Fenra 2.1 Help"), [this] { showHelp(); }, Qt::Key_F1);
    help->addSeparator();
    addCommand(help, QStringLiteral("&About"), [this] { showAbout(); });
    m_mainMenus = {file, options, help};
}

void MainWindow::createWindowMenu() {
    m_windowMenu = new QMenu(this);
    addCommand(m_windowMenu, QStringLiteral("About"), [this] { showAbout(); });
    m_windowMenu->addSeparator();
    addCommand(m_windowMenu, QStringLiteral("Font settings"), [this] { showFontSettings(); });
    addCommand(m_windowMenu, QStringLiteral("View settings"), [this] { showViewSettings(); });
    addCommand(m_windowMenu, QStringLiteral("Search"), [this] { showSearch(); });
    addCommand(m_windowMenu, QStringLiteral("Edit birthdays"), [this] { editBirthdays(); });
    m_windowMenu->addSeparator();
    addCommand(m_windowMenu, QStringLiteral("Go to tray"), [this] { m_trayMode->goToTray(); });
    m_windowMenu->addSeparator();
    addCommand(m_windowMenu, QStringLiteral("Quit"), [this] { close(); });
}

void MainWindow::createTrayMenu() {
    m_trayMenu = new QMenu(this);
    addCommand(m_trayMenu, QStringLiteral("About Fenra 2.0"), [this] { showAbout(); });
    m_trayMenu->addSeparator();
    addCommand(m_trayMenu, QStringLiteral("View birthdays"), [this] { showFromTray(); });
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_flag->stopAction());
    m_removeTrayIconItem = addCommand(m_trayMenu, QStringLiteral("Remove from Traybar"),
                                      [this] { m_trayMode->removeTrayIcon(); });
    addCommand(m_trayMenu, QStringLiteral("Quit"), [this] { close(); });
}

void MainWindow::createTrayIcon() {
    m_trayIcon->setIcon(loadIconResource(QStringLiteral("ICON_1")));
    m_trayIcon->setToolTip(programTitle());
    m_trayIcon->setMenu(m_trayMenu);
    connect(m_trayIcon, &TrayIcon::activated, this, guarded([this] { showFromTray(); }));
}

void MainWindow::createNotifier() {
    m_notifier = new BirthdayNotifier(m_settings, this);
    connect(m_notifier, &BirthdayNotifier::viewRequested, this,
            guarded([this] { showFromTray(); }));
}

void MainWindow::connectMenuToggles() {
    // The lines pass their double clicks on to the window's inside; the lists take theirs.
    connectDoubleClick(centralWidget(), [this] { toggleMenuBar(); });
    for (LineList* list : lists()) {
        connectDoubleClick(list->viewport(), [this] { toggleMenuBar(); });
    }
}

void MainWindow::showFromTray() {
    m_trayMode->leaveTray();
    applyVisibility();
    raise();
    activateWindow();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    m_windowMenu->popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A failed save has shown its error box; the program still ends, and the settings file
    // keeps its previous contents.
    runGuarded([this] { saveSettings(); });
    event->accept();
    // The program ends with its main window, also when that closes hidden in the tray.
    QCoreApplication::quit();
}

bool MainWindow::event(QEvent* event) {
    // Seen before Qt gives Tab to the focus chain.
    if (event->type() == QEvent::KeyPress) {
        if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat()) {
            m_pressedKey = key->key();
        }
    } else if (event->type() == QEvent::WindowDeactivate) {
        m_pressedKey = 0;
    }
    return QMainWindow::event(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // A menu or dialog that closed on the key's press leaves only its release to the window.
    if (!event->isAutoRepeat() && event->key() == m_pressedKey) {
        m_pressedKey = 0;
        const int key = event->key();
        if (key == Qt::Key_Escape && m_trayMode->isEscapeArmed()) {
            runGuarded([this] { m_trayMode->minimizeToTray(); });
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            runGuarded([this] { toggleMenuBar(); });
        }
    }
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::startUp() {
    m_startFolder = currentDirectory();
    ensureDatabase(DatabaseFile);
    if (fileExists(SettingsFile)) {
        loadSettings();
    } else {
        firstStart();
    }
    // The address books are read later, once the window is up.
    m_earlyScan.start(DatabaseFile, scanInput());
    // Only start-up's scan may take it: a later one must read what the file holds by then.
    const AtScopeEnd forgetEarlyScan([this] { m_earlyScan.forget(); });
    applyFonts();
    m_endsAtStartUp = !checkStartFiles();
    followAddressBooks();
    scanBirthdays();
    // The address books' birthdays count too, once read.
    m_addressBooks->whenRead([this] { playBirthdaySound(); });
    applyWindowVisibility();
    QTimer::singleShot(TaskBarEntryDelay, m_taskBarEntry, &TaskBarEntry::hideEntry);
    // The first frame waits neither for the tray icon, whose host answers over X or D-Bus, nor
    // for the notifications, which read the database again.
    QTimer::singleShot(0, this,
                       guarded([this] { m_trayIcon->setVisible(m_settings.showTrayIcon); }));
    m_addressBooks->whenRead([this] {
        QTimer::singleShot(0, this, guarded([this] {
                               m_notifier->tellDay(m_lastScanTime, m_startFolder,
                                                   m_addressBooks->people());
                           }));
    });
}

std::array<DesignFont, 6> MainWindow::designFonts() const {
    const auto lineFont = [](const QLabel* line) {
        return DesignFont{line->font(), ReadableTextColor::chosen(line)};
    };
    const auto listFont = [](const LineList* list) {
        return DesignFont{list->font(), ReadableTextColor::chosen(list)};
    };
    return {lineFont(m_dateLine), lineFont(m_countdownLine), lineFont(m_moonLine),
            listFont(m_pastList), listFont(m_todayList),     listFont(m_comingList)};
}

// What a damaged file cannot give keeps the first start's value.
void MainWindow::loadSettings() {
    m_windowSettings.takeDefaults(designFonts());
    m_windowSettings.load([this] { m_trayMode->applyStartupRule(); });
}

void MainWindow::saveSettings() {
    m_windowSettings.save();
}

void MainWindow::firstStart() {
    m_windowSettings.takeDefaults(designFonts());
    saveSettings();
    showAboutBox();
    showHelpWindow(m_startFolder);
}

void MainWindow::playBirthdaySound() {
    if (m_todayList->count() == 0 || !m_settings.playSound) {
        return;
    }
    // A sound that cannot be played shows its error and start-up goes on, so that the menu
    // and tray settings are still applied.
    runGuarded([this] { m_sound->play(m_settings.soundFile); });
}

void MainWindow::scanBirthdays() {
    for (LineList* list : lists()) {
        list->clear();
    }
    m_flag->stop();
    const ScanInput input = scanInput();
    m_lastScanTime = input.now;
    m_dayChangeWatch->setShownDay(m_lastScanTime);
    // What the scan sets before it reads the database stays when reading fails.
    const auto showLines = [this](const ScanResult& result) {
        // Only shown, so in the user's language even where Windows-1252 cannot hold its names.
        m_dateLine->setText(QString::fromStdString(
            dateLineText(m_lastScanTime, m_settings.shortDate, userShownLocaleNames())));
        m_countdownLine->setText(toQt(result.counterLine));
        if (result.countdownError) {
            showError(QString::fromStdString(cp1252ToUtf8(*result.countdownError)));
        }
        m_moonLine->setText(toQt(result.moonLine));
        if (result.flagStarts) {
            m_flag->start();
        }
    };
    std::optional<ScanOutcome> early = m_earlyScan.take(input);
    const ScanOutcome outcome = early && m_addressBooks->people().empty()
                                    ? std::move(*early)
                                    : runScan(DatabaseFile, m_addressBooks->people(), input);
    const ScanResult& result = outcome.result;
    showLines(result);
    if (outcome.error) {
        std::rethrow_exception(outcome.error);
    }
    m_listLineWidth = result.widths.lineWidth();
    fillList(m_pastList, result.listLines[0]);
    fillList(m_todayList, result.listLines[1]);
    fillList(m_comingList, result.listLines[2]);
    m_trayIcon->setToolTip(QString::fromStdString(result.toolTip));
    layoutWindow();
}

ScanInput MainWindow::scanInput() const {
    return {currentDateTime(), userLocaleNames(), scanSettingsOf(m_settings), m_flag->isAllowed()};
}

void MainWindow::rescan() {
    // The lists start again from no height; the scan fills them and the layout sizes them.
    for (LineList* list : lists()) {
        list->setFixedHeight(0);
    }
    scanBirthdays();
}

void MainWindow::moveToNewDay() {
    rescan();
    m_notifier->tellDay(m_lastScanTime, m_startFolder, m_addressBooks->people());
}

void MainWindow::runDialogCommand(const std::function<void()>& showDialog,
                                  const std::function<void()>& followUp) {
    m_trayMode->disarmEscape();
    // A failing dialog or follow-up must not leave Esc disarmed for the rest of the run.
    const AtScopeEnd rearm([this] { m_trayMode->rearmEscapeSoon(); });
    showDialog();
    m_taskBarEntry->hideEntry();
    if (followUp) {
        followUp();
    }
}

void MainWindow::showAbout() {
    runDialogCommand(m_dialogs.about);
}

void MainWindow::showSearch() {
    runDialogCommand(m_dialogs.search);
}

void MainWindow::showHelp() {
    runDialogCommand(m_dialogs.help);
}

void MainWindow::editBirthdays() {
    runDialogCommand(m_dialogs.editBirthdays, [this] { rescan(); });
}

void MainWindow::showFontSettings() {
    runDialogCommand(m_dialogs.fonts, [this] {
        applyFonts();
        layoutWindow();
        saveSettings();
    });
}

// The books the settings name now; only what changed is read again.
void MainWindow::followAddressBooks() {
    m_addressBooks->setPaths(addressBookPaths());
    m_addressBooks->followGnomeAddressBooks(gnomeAddressBooksOn());
}

void MainWindow::showViewSettings() {
    runDialogCommand(
        [this] {
            m_sound->stop();
            m_dialogs.view();
        },
        [this] {
            // The dialog's file chooser may have changed folders; failing to go back is no error.
            setCurrentDirectory(m_startFolder);
            followAddressBooks();
            scanBirthdays();
            applyVisibility();
            saveSettings();
        });
}

void MainWindow::importBirthdays() {
    runDialogCommand([this] { chooseAndImportBirthdays(this); }, [this] { rescan(); });
}

void MainWindow::exportBirthdays() {
    runDialogCommand([this] { chooseAndExportBirthdays(this); });
}

void MainWindow::toggleMenuBar() {
    m_settings.showMenuBar = !m_settings.showMenuBar;
    layoutWindow();
    applyVisibility();
    saveSettings();
}

} // namespace fenra
