#include "gui/main_window.h"

#include "desktop/desktop_notifications.h"
#include "desktop/icon_resource.h"
#include "desktop/program_title.h"
#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"
#include "gui/birthday_sound.h"
#include "gui/day_change_watch.h"
#include "gui/flag_animation.h"
#include "gui/tray_mode.h"
#include "widgets/guard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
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

QFont designFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    return font;
}

} // namespace

MainWindow::MainWindow(Settings& settings, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_settings(settings) {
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
    for (QListWidget* list : lists()) {
        stack->addWidget(list);
    }
    stack->addStretch(1);
    m_dialogs = makeDialogShows(m_settings, m_startFolder, this);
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
    createNotifications();
    connectMenuToggles();
    connect(m_todayList, &QListWidget::itemClicked, m_flag, &FlagAnimation::stopForGood);
    m_dayChangeWatch = new DayChangeWatch(this);
    connect(m_dayChangeWatch, &DayChangeWatch::dayChanged, this,
            guarded([this] { moveToNewDay(); }));
    setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
}

bool MainWindow::startsInTray() const {
    return m_trayMode->startsInTray();
}

std::array<QListWidget*, 3> MainWindow::lists() const {
    return {m_pastList, m_todayList, m_comingList};
}

void MainWindow::createLines() {
    const auto makeLine = [this](const QColor& colour) {
        auto* label = new QLabel(this);
        label->setFixedHeight(16);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        return label;
    };
    m_dateLine = makeLine(Navy);
    m_countdownLine = makeLine(Qt::black);
    m_moonLine = makeLine(Navy);
}

void MainWindow::createLists() {
    // Screen readers tell the lists apart by name, not by colour.
    const auto makeList = [this](const QColor& colour, const QString& title) {
        auto* list = new QListWidget(this);
        list->setAccessibleName(title);
        list->setFrameShape(QFrame::NoFrame);
        list->setFocusPolicy(Qt::NoFocus);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        palette.setColor(QPalette::Text, colour);
        list->setPalette(palette);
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
    QAction* exit = addCommand(file, QStringLiteral("E&xit"), [this] { close(); });
    createExchangeItems(file, exit);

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

} // namespace fenra
