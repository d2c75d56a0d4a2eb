// The main window's size on a real layout: whole list lines at every font size in a size fixed
// to the layout, and a window that never shrinks away.
#include "core/clock.h"
#include "core/locale_names.h"
#include "desktop/notification_area.h"
#include "gui/main_window.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/shown_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// Wednesday 2 December 2026.
constexpr LocalDateTime EarlyDecember{2026, 12, 2, 12, 0, 0, 3};

class MainWindowSizeTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(EarlyDecember);
        setLocaleNamesForTests(test::EnglishNames);
        // Names long enough for lines of 25 to 55 characters in each of the three lists.
        test::writeDatabaseWith({"December,  1:Ann (1990)",
                                 "December,  2:Tobrin (1975),Christopher Columbus Junior (1951)",
                                 "December,  3:Christopher Columbus (1976),Bo (2000)",
                                 "December,  9:Maximiliana Theodora Wilhelmina (1926)"});
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    MessageRecorder recorder;
    NotificationAreaForTests area{true};
};

TEST_F(MainWindowSizeTest, EveryListLineShowsWholeAtEveryFontSize) {
    // 8 to 14 come from the size list; the others can be typed into the Font dialog.
    for (const int size : {8, 9, 10, 11, 12, 13, 14}) {
        for (const bool ages : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "size " << size << (ages ? " with" : " without") << " ages");
            Settings settings = test::everythingShown();
            settings.showAge = ages;
            settings.fontSizes = {10, 10, 10, size, size, size, 10};
            MainWindow form(settings);
            const test::MainWindowView view(form);
            view.applyFontSettings();
            view.rescan();
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            // A window whose smallest and largest sizes are its size offers no maximise.
            EXPECT_EQ(form.minimumSize(), form.size());
            EXPECT_EQ(form.maximumSize(), form.size());
            for (const QListWidget* list : view.lists()) {
                ASSERT_GT(list->count(), 0);
                const QFontMetricsF metrics(list->font());
                // The style draws an item's text inside this margin on either side.
                const int margin =
                    list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                for (int row = 0; row < list->count(); ++row) {
                    const QString text = list->item(row)->text();
                    EXPECT_GE(list->viewport()->width(),
                              std::ceil(metrics.horizontalAdvance(text)) + 2 * margin)
                        << text.toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowSizeTest, AWindowWithNothingShownKeepsAWidthAndComesBack) {
    Settings settings = test::everythingShown();
    settings.showDate = false;
    settings.showCountdown = false;
    settings.showMoon = false;
    settings.showBirthdays = false;
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.applyViewSettings();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Tab);
    ASSERT_FALSE(settings.showMenuBar);
    EXPECT_GE(form.width(), 100) << "room for the title bar's buttons";
    EXPECT_TRUE(form.isVisible());
    view.windowItem("Go to tray")->trigger();
    view.trayItem("View birthdays")->trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_GE(form.width(), 100);
}

} // namespace
} // namespace fenra
