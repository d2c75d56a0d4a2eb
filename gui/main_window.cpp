#include "gui/main_window.h"

#include "desktop/application.h"
#include "widgets/guard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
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

QFont designFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    return font;
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

QTimer* addTimer(QObject* owner, const char* name, int interval, bool enabled) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    if (enabled) {
        timer->start();
    }
    return timer;
}

} // namespace

MainWindow::MainWindow(Settings& appSettings, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings(appSettings) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Fenra"));
    setFont(designFont());
    // The window itself holds the keyboard focus, so a menu bar left by Esc gives it back.
    setFocusPolicy(Qt::StrongFocus);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    createLines();
    createLists();
    for (QWidget* target : {static_cast<QWidget*>(DatumLbl), static_cast<QWidget*>(CounterLbl),
                            static_cast<QWidget*>(MaanLbl), static_cast<QWidget*>(FenraLst1),
                            static_cast<QWidget*>(FenraLst2), static_cast<QWidget*>(FenraLst3)}) {
        stack->addWidget(target);
    }
    stack->addStretch(1);
    createMainMenu();
    createPopupMenus();
    createTimers();
    createTrayIcon();
    createNotifications();
    connectDialogCommands();
    connectTrayCommands();
    connectTurningFlag();
    connectMenuToggles();
    connectDailyRefresh();
    setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
    Application().setMainForm(this);
}

void MainWindow::createLines() {
    const auto makeLine = [this](const char* name, const QColor& colour) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedHeight(16);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        return label;
    };
    DatumLbl = makeLine("DatumLbl", Navy);
    CounterLbl = makeLine("CounterLbl", Qt::black);
    MaanLbl = makeLine("MaanLbl", Navy);
}

void MainWindow::createLists() {
    // Screen readers tell the lists apart by name, not by colour.
    const auto makeList = [this](const char* name, const QColor& colour, const QString& title) {
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(name));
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
    FenraLst1 = makeList("FenraLst1", Grey, QStringLiteral("Past birthdays"));
    FenraLst2 = makeList("FenraLst2", Qt::red, QStringLiteral("Birthdays today"));
    FenraLst3 = makeList("FenraLst3", Purple, QStringLiteral("Coming birthdays"));
}

void MainWindow::createMainMenu() {
    // The fixed-pitch font is the lines' and lists'; the menu bar keeps the desktop's menu font,
    // as its menus do.
    menuBar()->setFont(QApplication::font(menuBar()));
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Exit1 = addItem(File1, "Exit1", QStringLiteral("E&xit"));
    connect(Exit1, &QAction::triggered, this, guarded([this] { exitClick(); }));
    createExchangeItems();

    Options1 = menuBar()->addMenu(QStringLiteral("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    Color2 = addItem(Options1, "Color2", QStringLiteral("&Font settings"), Qt::Key_F10);
    View2 = addItem(Options1, "View2", QStringLiteral("&View settings"), Qt::Key_F11);
    Search2 = addItem(Options1, "Search2", QStringLiteral("Search"), Qt::Key_F3);
    EditBirthdays1 =
        addItem(Options1, "EditBirthdays1", QStringLiteral("&Edit Birthdays"), Qt::Key_F12);
    Gototraybar1 = addItem(Options1, "Gototraybar1", QStringLiteral("Go to &traybar"),
                           QKeySequence(Qt::CTRL | Qt::Key_T));

    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Helptextfile1 = addItem(Help1, "Helptextfile1", QStringLiteral("Fenra 2.1 Help"), Qt::Key_F1);
    addSeparator(Help1, "N6");
    About1 = addItem(Help1, "About1", QStringLiteral("&About"));
}

void MainWindow::createPopupMenus() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    addItem(PopupMenu2, "About2", QStringLiteral("About"));
    addSeparator(PopupMenu2, "N4");
    addItem(PopupMenu2, "Fonts1", QStringLiteral("Font settings"));
    addItem(PopupMenu2, "View1", QStringLiteral("View settings"));
    addItem(PopupMenu2, "Search1", QStringLiteral("Search"));
    addItem(PopupMenu2, "Edit1", QStringLiteral("Edit birthdays"));
    addSeparator(PopupMenu2, "N2");
    addItem(PopupMenu2, "Gototray1", QStringLiteral("Go to tray"));
    addSeparator(PopupMenu2, "N1");
    QAction* quit = addItem(PopupMenu2, "Exit", QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, guarded([this] { exitClick(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(PopupMenu1, "About3", QStringLiteral("About Fenra 2.0"));
    addSeparator(PopupMenu1, "N5");
    Viewbirthdays1 = addItem(PopupMenu1, "Viewbirthdays1", QStringLiteral("View birthdays"));
    addSeparator(PopupMenu1, "N3");
    Stopturning1 = addItem(PopupMenu1, "Stopturning1", QStringLiteral("Stop turning"));
    RemovefromTraybar1 =
        addItem(PopupMenu1, "RemovefromTraybar1", QStringLiteral("Remove from Traybar"));
    CloseFenra1 = addItem(PopupMenu1, "CloseFenra1", QStringLiteral("Quit"));
    connect(CloseFenra1, &QAction::triggered, this, guarded([this] { closeFenra1Click(); }));
}

void MainWindow::createTimers() {
    Timer1 = addTimer(this, "Timer1", 100, false);
    Timer2 = addTimer(this, "Timer2", 10000, false);
    Timer3 = addTimer(this, "Timer3", 60000, true);
    Timer4 = addTimer(this, "Timer4", 1, true);
    Timer5 = addTimer(this, "Timer5", 100, false);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu2->popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A failed save has shown its error box; the program still ends, and the settings file
    // keeps its previous contents.
    runGuarded([this] { formClose(); });
    event->accept();
    // The program ends with its main window, also when that closes hidden in the tray.
    QCoreApplication::quit();
}

void MainWindow::exitClick() {
    close();
}

void MainWindow::closeFenra1Click() {
    close();
}

} // namespace fenra
