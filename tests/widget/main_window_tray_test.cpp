#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"

#include <QMenu>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class MainWindowTrayTest : public test::TempFolderTest {
protected:
    Settings settings;
};

QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        captions << item->text();
    }
    return captions;
}

TEST_F(MainWindowTrayTest, TheTrayIconStartsInactiveWithTheRedFlagAndTheTrayMenu) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    ASSERT_NE(view.trayIcon(), nullptr);
    EXPECT_FALSE(view.trayIcon()->isVisible());
    EXPECT_EQ(view.trayIcon()->toolTip(), "Fenra for Win 95/NT");
    EXPECT_FALSE(view.trayIcon()->icon().isNull());
    EXPECT_THAT(captionsOf(view.trayMenu()),
                ElementsAre("About Fenra 2.0", "", "View birthdays", "", "Stop turning",
                            "Remove from Traybar", "Quit"));
    EXPECT_FALSE(view.trayItem("Stop turning")->isEnabled()) << "until a birthday is near";
}

TEST_F(MainWindowTrayTest, TheMenusKeepTheirItemsShortcutsAndOrder) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    EXPECT_THAT(captionsOf(view.windowMenu()),
                ElementsAre("About", "", "Font settings", "View settings", "Search",
                            "Edit birthdays", "", "Go to tray", "", "Quit"));
    EXPECT_THAT(captionsOf(view.mainMenu("&Options")),
                ElementsAre("&Font settings", "&View settings", "Search", "&Edit Birthdays",
                            "Go to &traybar"));
    EXPECT_THAT(captionsOf(view.mainMenu("&Help")), ElementsAre("Fenra 2.1 Help", "", "&About"));
    const struct {
        const char* menu;
        const char* caption;
        QKeySequence shortcut;
    } shortcuts[] = {
        {"&Options", "&Font settings", Qt::Key_F10},
        {"&Options", "&View settings", Qt::Key_F11},
        {"&Options", "Search", Qt::Key_F3},
        {"&Options", "&Edit Birthdays", Qt::Key_F12},
        {"&Options", "Go to &traybar", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"&Help", "Fenra 2.1 Help", Qt::Key_F1},
        {"&Help", "&About", {}},
        {"&File", "E&xit", {}},
    };
    for (const auto& c : shortcuts) {
        const QAction* item = view.mainItem(QString::fromLatin1(c.menu), c.caption);
        ASSERT_NE(item, nullptr) << c.caption;
        EXPECT_EQ(item->shortcut(), c.shortcut) << c.caption;
    }
}

TEST_F(MainWindowTrayTest, ActivatingTheIconBringsTheWindowBack) {
    MainWindow form(settings);
    ASSERT_FALSE(form.isVisible());
    emit test::MainWindowView(form).trayIcon()->activated();
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace fenra
