/*
 * Follows a window and its task bar entry through minimising and restoring. The entry object
 * reports a minimise by a signal and shows its entry only while the window is minimised, since the
 * entry is then the way back to the window.
 */
#include "desktop/task_bar_entry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class TaskBarEntryTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    // Clears only the minimised flag and goes round restoreWindow(), so the entry object has to
    // notice the change by itself.
    void restore() { window.setWindowState(window.windowState() & ~Qt::WindowMinimized); }

    // The window is declared first because the entry object is built from it, and the spy last
    // because it listens to the entry object.
    QWidget window;
    TaskBarEntry& entry = *new TaskBarEntry(window);
    QSignalSpy minimized{&entry, &TaskBarEntry::minimized};
};

TEST_F(TaskBarEntryTest, MinimisingTheWindowIsToldAfterTheStateChange) {
    window.showMinimized();
    EXPECT_EQ(minimized.count(), 0) << "not from inside Qt's state change";
    // The signal is delivered from the event loop, so the count goes from 0 to 1 only here.
    QCoreApplication::processEvents();
    EXPECT_EQ(minimized.count(), 1);
    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(minimized.count(), 1) << "restoring is no minimise";
}

TEST_F(TaskBarEntryTest, TheEntryIsKeptOnlyWhileMinimisedInItsPlace) {
    EXPECT_TRUE(entry.isEntryHidden());
    entry.minimizeWithEntry();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_FALSE(entry.isEntryHidden());
    entry.hideEntry();
    EXPECT_FALSE(entry.isEntryHidden()) << "the entry is the only way back";
    entry.restoreWindow();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(entry.isEntryHidden());
}

TEST_F(TaskBarEntryTest, AHiddenWindowMinimisesToItsEntry) {
    window.hide();
    entry.minimizeWithEntry();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_FALSE(entry.isEntryHidden());
    restore();
    EXPECT_TRUE(entry.isEntryHidden());
}

} // namespace
} // namespace fenra
