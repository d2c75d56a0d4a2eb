/*
 * Tests how minimising the main form reaches the application object and when its task bar entry is
 * kept. A real widget serves as the main form, and the handler just counts its calls.
 * Application() is reached from anywhere, so the fixture hooks itself in before a test and takes
 * its handler out after it.
 */
#include "desktop/application.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application().setMainForm(&form);
        Application().OnMinimize = [this] { ++minimized; };
        form.show();
    }
    // The handler holds `this`, so it must go before the fixture does.
    void TearDown() override { Application().OnMinimize = nullptr; }

    QWidget form;
    int minimized = 0;
};

TEST_F(ApplicationTest, MinimisingTheMainFormCallsTheHandlerAfterTheStateChange) {
    form.showMinimized();
    EXPECT_EQ(minimized, 0) << "not from inside Qt's state change";
    QCoreApplication::processEvents();
    EXPECT_EQ(minimized, 1);
    form.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(minimized, 1) << "restoring is no minimise";
}

TEST_F(ApplicationTest, TheTaskBarEntryIsKeptOnlyWhileMinimisedInItsPlace) {
    EXPECT_TRUE(Application().taskbarEntryHidden());
    Application().minimizeWithTaskbarEntry();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(Application().taskbarEntryHidden());
    Application().HideTaskbarEntry();
    EXPECT_FALSE(Application().taskbarEntryHidden()) << "the entry is the only way back";
    Application().Restore(&form);
    EXPECT_TRUE(Application().taskbarEntryHidden());
}

TEST_F(ApplicationTest, AHiddenMainFormMinimisesToItsEntry) {
    // Starts from a form that is not on screen: minimising has to show it as well, or there would
    // be no entry to come back by.
    form.hide();
    Application().minimizeWithTaskbarEntry();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(Application().taskbarEntryHidden());
    Application().Restore(&form);
}

} // namespace
} // namespace fenra
