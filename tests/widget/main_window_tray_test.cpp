#include "desktop/shell_notify_icon.h"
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
    ShellNotifyRecorder shell;
};

TEST_F(MainWindowTrayTest, TheTrayIconStartsInactiveWithTheRedFlagAndTheTrayMenu) {
    MainWindow form(settings);
    EXPECT_EQ(form.TrayIcon->objectName(), "TrayIcon");
    EXPECT_FALSE(form.TrayIcon->Active());
    EXPECT_EQ(form.TrayIcon->ToolTip(), "Fenra for Win 95/NT");
    EXPECT_FALSE(form.TrayIcon->Icon().Empty());
    EXPECT_EQ(form.TrayIcon->PopupMenu, form.PopupMenu1);
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(MainWindowTrayTest, ADoubleClickOnTheIconBringsTheWindowBack) {
    MainWindow form(settings);
    ASSERT_FALSE(form.isVisible());
    ASSERT_TRUE(postMessage(form.TrayIcon->Window(), TTrayIcon::CallbackMessage, 0,
                            LeftButtonDoubleClickMessage));
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace fenra
