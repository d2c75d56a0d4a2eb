/*
 * Checks a main window that is built but neither started up nor shown: its tray icon is ready but
 * hidden, and activating the icon shows the window.
 */
#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class MainWindowTrayTest : public test::TempFolderTest {
protected:
    Settings settings;
};

TEST_F(MainWindowTrayTest, TheTrayIconStartsInactiveWithTheRedFlagAndTheTrayMenu) {
    MainWindow form(settings);
    EXPECT_FALSE(form.TrayIcon->isVisible());
    EXPECT_EQ(form.TrayIcon->toolTip(), "Fenra for Win 95/NT");
    EXPECT_FALSE(form.TrayIcon->icon().isNull());
    EXPECT_EQ(form.TrayIcon->menu(), form.PopupMenu1);
}

TEST_F(MainWindowTrayTest, ActivatingTheIconBringsTheWindowBack) {
    MainWindow form(settings);
    ASSERT_FALSE(form.isVisible());
    // Emitted by hand, so the test needs no real click in a notification area.
    emit form.TrayIcon->activated();
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace fenra
