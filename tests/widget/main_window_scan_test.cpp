/*
 * Checks what a scan of the database puts into the main window on a fixed 15 June 2000, and how
 * fonts, colours and visibility settings shape the layout. A test writes a database, creates the
 * form on the fixture's Settings and drives it through a MainWindowView, where rescan() fills the
 * lines and lists and the two apply methods bring in changed settings. The form reads the same
 * Settings object the test changes, so a new value counts from the next such call. Messages are
 * collected in boxes, and expectEverythingFits measures the finished window.
 */
#include "core/clock.h"
#include "core/errors.h"
#include "core/locale_names.h"
#include "data/database.h"
#include "desktop/tray_icon.h"
#include "gui/flag_animation.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/english_names.h"
#include "tests/support/shown_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using test::EnglishNames;

// Thursday 15 June 2000.

Settings shownSettings() {
    Settings settings = test::everythingShown();
    // A colour number holds red in its lowest byte and blue in its third: 255 is pure red, and
    // 8388608, which is 128 x 65536, is a dark blue. The position in the list selects the line or
    // list that gets the colour.
    settings.fontColors = {8388608, 0, 8388608, 8421504, 255, 8388736, 0};
    return settings;
}

using View = test::MainWindowView;

// Each test starts with its own settings and message recorder, but the clock and the locale names
// belong to the whole program.
class MainWindowScanTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(EnglishNames);
    }
    // Without these resets the fixed date and the English names would carry over into the tests
    // that run next.
    void TearDown() override {
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    // Yesterday, today and in three days, as the database holds them.
    static void writeNearBirthdays() {
        writeDefaultDatabase(DatabaseFile);
        std::string bytes = test::readBytes(DatabaseFile);
        const auto put = [&](const std::string& dayLine, const std::string& entries) {
            // The search text includes the line end, so it matches a day that has no entries yet.
            // The entries go between the colon and the line end, which leaves the rest of the file
            // as it was.
            bytes.insert(bytes.find(dayLine + "\r\n") + dayLine.size(), entries);
        };
        put("June, 14:", "Ann (1990)");
        // The empty brackets stand for an unknown year of birth, which must give a line without an
        // age.
        put("June, 15:", "Bo (1980),Cy ()");
        put("June, 18:", "Di (1970)");
        test::writeBytes(DatabaseFile, bytes);
    }

    Settings settings = shownSettings();
    MessageRecorder boxes;
};

TEST_F(MainWindowScanTest, TheScanFillsLinesListsAndTooltip) {
    writeNearBirthdays();
    settings.showAge = true;
    MainWindow form(settings);
    const View view(form);
    view.rescan();
    EXPECT_EQ(view.dateLine()->text(), "Today is Thursday, 15 June 2000");
    // From 1 January to 15 June 2000 are 30 + 29 + 31 + 30 + 31 + 15 = 166 days, with 29 for the
    // leap February.
    EXPECT_EQ(view.countdownLine()->text(), "166 days ago it became the year 2000");
    EXPECT_FALSE(view.moonLine()->text().isEmpty());
    EXPECT_THAT(View::linesOf(view.pastList()), ElementsAre("June 14  Ann  10 years old"));
    // Bo's age is 2000 - 1980 = 20. Cy has no year, so the age is left out but the blanks before
    // it remain, and the comparison includes them.
    EXPECT_THAT(View::linesOf(view.todayList()),
                ElementsAre("June 15  Bo   20 years old", "June 15  Cy   "));
    EXPECT_THAT(View::linesOf(view.comingList()), ElementsAre("June 18  Di   30 years old"));
    // The tooltip counts all three lists: one past, two today and one coming.
    EXPECT_EQ(view.trayIcon()->toolTip(), "There are 4 birthdays near");
    EXPECT_TRUE(form.findChild<FlagAnimation*>()->isTurning()) << "a birthday today, FlagDays 0";
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(MainWindowScanTest, ANearBirthdayStartsTheFlagWhileTurningIsAllowed) {
    writeNearBirthdays();
    settings.flagDaysBefore = 3;
    MainWindow form(settings);
    const View view(form);
    view.rescan();
    auto* flag = form.findChild<FlagAnimation*>();
    EXPECT_TRUE(flag->isTurning());
    EXPECT_TRUE(view.trayItem("Stop turning")->isEnabled());
    flag->stopForGood();
    // Scans may no longer start the flag, so it is set turning by hand. If the next scan did not
    // stop it first, it would still be turning afterwards.
    flag->start();
    view.rescan();
    EXPECT_FALSE(flag->isTurning()) << "every scan stops the flag first";
    EXPECT_FALSE(view.trayItem("Stop turning")->isEnabled());
}

TEST_F(MainWindowScanTest, AMissingDatabaseKeepsTheLinesAndLeavesTheListsEmpty) {
    writeNearBirthdays();
    MainWindow form(settings);
    const View view(form);
    view.rescan();
    ASSERT_EQ(view.todayList()->count(), 2);
    std::remove(DatabaseFile);
    // Drops what the first scan may have reported, so the message found below comes from the scan
    // without a database.
    boxes.messages.clear();
    view.rescan();
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("File not found")));
    EXPECT_EQ(view.dateLine()->text(), "Today is Thursday, 15 June 2000");
    // The birthdays of the first scan must not stay on display once their file is gone.
    EXPECT_EQ(view.listedCount(), 0);
}

TEST_F(MainWindowScanTest, ABadCountdownDateIsReportedOnceAndTheListsStillCome) {
    writeNearBirthdays();
    // The month is the middle part, so 13 is out of range there, while the same text read month
    // first would be a valid date.
    settings.countdownDate = "01-13-2000";
    MainWindow form(settings);
    const View view(form);
    view.rescan();
    // The match is on the whole list of messages, so a second report of the same date would fail
    // too.
    EXPECT_THAT(boxes.texts(), ElementsAre("The countdown date 01-13-2000 has no valid month "
                                           "('13'). Choose a countdown date in the View "
                                           "settings."));
    EXPECT_EQ(view.countdownLine()->text(), "");
    // The faulty date costs only the countdown line: the scan goes on to the lists and the
    // tooltip.
    EXPECT_EQ(view.todayList()->count(), 2);
    EXPECT_EQ(view.trayIcon()->toolTip(), "There are 4 birthdays near");
}

TEST_F(MainWindowScanTest, NoBirthdaysNearShowOneLineInTheComingList) {
    writeDefaultDatabase(DatabaseFile);
    MainWindow form(settings);
    const View view(form);
    view.rescan();
    // The notice is an ordinary line of the coming list, so that list has a count of one although
    // no birthday is near.
    EXPECT_THAT(View::linesOf(view.comingList()), ElementsAre("No birthdays near ...."));
    EXPECT_EQ(view.trayIcon()->toolTip(), "There are no birthdays near");
    EXPECT_TRUE(view.pastList()->isHidden());
    EXPECT_TRUE(view.todayList()->isHidden());
}

TEST_F(MainWindowScanTest, FontsAndColoursReachTheLinesAndLists) {
    settings.fontSizes = {8, 10, 12, 14, 10, 12, 10};
    // A style is a sum of 1 for bold and 2 for italic, so 3 is both. Sizes, styles and colours
    // share one order: the date, countdown and moon lines, then the past, today and coming lists.
    settings.fontStyles = {1, 2, 3, 0, 1, 0, 0};
    MainWindow form(settings);
    const View view(form);
    view.applyFontSettings();
    EXPECT_EQ(view.dateLine()->font().pointSize(), 8);
    EXPECT_TRUE(view.dateLine()->font().bold());
    EXPECT_TRUE(view.countdownLine()->font().italic());
    EXPECT_TRUE(view.moonLine()->font().bold() && view.moonLine()->font().italic());
    EXPECT_EQ(view.pastList()->font().pointSize(), 14);
    EXPECT_EQ(view.pastList()->font().family(), "Courier New");
    // 8388608 in the first place of the colours arrives as red 0, green 0, blue 128.
    EXPECT_EQ(view.dateLine()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(view.todayList()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(view.comingList()->palette().color(QPalette::Text), QColor(128, 0, 128));
    EXPECT_LT(view.dateLine()->height(), view.moonLine()->height()) << "a label is one line high";
}

// Every shown line and list lies wholly inside the window, and nothing but room kept for hidden
// lists is left below the last one.
void expectEverythingFits(MainWindow& form, int keptForHiddenLists = 0) {
    form.show();
    // Lets the pending layout work finish, as the positions read below would otherwise be those
    // from before the window was shown.
    QApplication::processEvents();
    const QWidget* inside = form.centralWidget();
    // The first free row below the parts seen so far. Each visible part must begin there or lower,
    // so the array has to list the parts from top to bottom.
    int bottom = 0;
    const View view(form);
    for (QWidget* part :
         {static_cast<QWidget*>(view.dateLine()), static_cast<QWidget*>(view.countdownLine()),
          static_cast<QWidget*>(view.moonLine()), static_cast<QWidget*>(view.pastList()),
          static_cast<QWidget*>(view.todayList()), static_cast<QWidget*>(view.comingList())}) {
        if (!part->isVisible()) {
            // A hidden part takes no place in the sequence, and the room kept for it shows up in
            // the final comparison instead.
            continue;
        }
        const QRect place = part->geometry();
        EXPECT_GE(place.top(), bottom) << part->accessibleName().toStdString();
        EXPECT_LE(place.bottom() + 1, inside->height()) << part->accessibleName().toStdString();
        // QRect::bottom() is the last row inside the rectangle, so a part at row 0 with height 17
        // gives 16, and the next may begin at 17.
        bottom = place.bottom() + 1;
        if (const auto* list = qobject_cast<LineList*>(part)) {
            EXPECT_LE(list->sizeHintForColumn(0), list->width()) << "no line is cut";
            EXPECT_LE(list->count() * list->sizeHintForRow(0), list->height());
        } else {
            const auto* label = static_cast<const QLabel*>(part);
            EXPECT_LE(label->sizeHint().width(), label->width()) << "no line is cut";
        }
    }
    // An exact comparison: too much empty room below the last part fails as well as too little.
    EXPECT_EQ(inside->height() - bottom, keptForHiddenLists);
}

TEST_F(MainWindowScanTest, TheWindowFitsItsLinesAndListsInEveryFontSize) {
    writeNearBirthdays();
    settings.showAge = true;
    for (const int size : {8, 10, 12, 14}) {
        settings.fontSizes.fill(size);
        // A new window for each size keeps the measurements of one font from influencing the next.
        MainWindow form(settings);
        const View view(form);
        view.applyFontSettings();
        view.applyViewSettings();
        SCOPED_TRACE(size);
        expectEverythingFits(form);
    }
}

TEST_F(MainWindowScanTest, EmptyListsKeepTheirRoomUntilTheLayoutHidesThem) {
    writeDefaultDatabase(DatabaseFile);
    MainWindow form(settings);
    const View view(form);
    view.applyViewSettings();
    EXPECT_TRUE(view.pastList()->isVisibleTo(&form)) << "a blank strip 10 high";
    EXPECT_EQ(view.pastList()->height(), 10);
    view.applyFontSettings();
    EXPECT_FALSE(view.pastList()->isVisibleTo(&form));
    // The past and today lists are both empty and each leaves its strip of 10 pixels, so 20 remain
    // below the coming list.
    expectEverythingFits(form, 20);
}

TEST_F(MainWindowScanTest, HiddenBirthdaysKeepTheirRoomBelowTheLines) {
    writeNearBirthdays();
    settings.showBirthdays = false;
    MainWindow form(settings);
    const View view(form);
    view.applyViewSettings();
    for (LineList* list : view.lists()) {
        EXPECT_FALSE(list->isVisibleTo(&form));
    }
    // The room is that of the filled lists: 17 for the one past line, 35 for the two lines of
    // today and 17 for the one coming line, 69 in all.
    expectEverythingFits(form, 17 + 35 + 17);
}

TEST_F(MainWindowScanTest, TogglingTheMenuChangesTheHeightByTheMenuBar) {
    writeNearBirthdays();
    MainWindow form(settings);
    const View view(form);
    view.applyViewSettings();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Measured with the window shown and the menu bar visible, as both toggles below are compared
    // with this height.
    const int withMenu = form.height();
    const int menuBar = form.menuBar()->sizeHint().height();
    ASSERT_GT(menuBar, 0);

    QTest::keyClick(&form, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(view.mainMenu("&File")->menuAction()->isVisible());
    // The window shrinks by just the menu bar, so the lines and lists keep their room, which the
    // next check confirms.
    EXPECT_EQ(form.height(), withMenu - menuBar);
    expectEverythingFits(form);

    QTest::keyClick(&form, Qt::Key_Tab);
    QApplication::processEvents();
    // The second Tab must restore the first height exactly, or the window would grow or shrink a
    // little with each pair of toggles.
    EXPECT_EQ(form.height(), withMenu);
    expectEverythingFits(form);
}

TEST_F(MainWindowScanTest, VisibilityFollowsTheSettings) {
    writeDefaultDatabase(DatabaseFile);
    settings.showDate = false;
    settings.showMenuBar = false;
    settings.showTrayIcon = true;
    MainWindow form(settings);
    const View view(form);
    view.applyViewSettings();
    // isVisibleTo tells whether a part would appear if the form were shown. The form stays hidden
    // in this test, so isVisible() would be false for every part of it.
    EXPECT_FALSE(view.dateLine()->isVisibleTo(&form));
    EXPECT_TRUE(view.moonLine()->isVisibleTo(&form));
    EXPECT_TRUE(view.countdownLine()->isVisibleTo(&form));
    EXPECT_FALSE(view.mainMenu("&Options")->menuAction()->isVisible());
    EXPECT_TRUE(view.comingList()->isVisibleTo(&form));
    EXPECT_TRUE(view.trayIcon()->isVisible());
    settings.showTrayIcon = false;
    // A changed setting takes effect on the existing window, and the tray icon has to go as
    // readily as it came.
    view.applyViewSettings();
    EXPECT_FALSE(view.trayIcon()->isVisible());
}

TEST_F(MainWindowScanTest, ALineSwitchedOffLeavesNoEmptyBand) {
    writeNearBirthdays();
    MainWindow form(settings);
    const View view(form);
    form.show();
    view.applyViewSettings();
    const int shownHeight = form.height();
    settings.showMoon = false;
    view.applyViewSettings();
    // The hidden moon line still reports its height, which is exactly what the window has to lose.
    EXPECT_EQ(form.height(), shownHeight - view.moonLine()->height());
    settings.showMoon = true;
    view.applyViewSettings();
    EXPECT_EQ(form.height(), shownHeight);
}

TEST_F(MainWindowScanTest, EveryRescanShowsTheDatabaseOnceAndAnEmptyListTakesNoRoom) {
    writeNearBirthdays();
    MainWindow form(settings);
    const View view(form);
    view.rescan();
    // The second scan must replace the lines of the first. If it added to them, the count would be
    // 8 instead of 4.
    view.rescan();
    EXPECT_EQ(view.listedCount(), 4) << "nothing left over from the scan before";
    writeDefaultDatabase(DatabaseFile);
    view.rescan();
    // The coming list is left out here, because it holds the notice that no birthdays are near and
    // so is not empty.
    for (LineList* list : {view.pastList(), view.todayList()}) {
        EXPECT_EQ(list->count(), 0);
        EXPECT_TRUE(list->isHidden());
    }
}

TEST_F(MainWindowScanTest, StartUpShowsTheBirthdaysInTheWindow) {
    writeNearBirthdays();
    MainWindow form(settings);
    // No rescan follows, so startUp() by itself has to fill the lists, set the tooltip and fit the
    // window.
    form.startUp();
    const View view(form);
    EXPECT_EQ(view.listedCount(), 4);
    EXPECT_EQ(view.trayIcon()->toolTip(), "There are 4 birthdays near");
    expectEverythingFits(form);
}

} // namespace
} // namespace fenra
