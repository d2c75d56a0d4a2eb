#include "core/clock.h"
#include "core/errors.h"
#include "core/locale_names.h"
#include "data/database.h"
#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/english_names.h"
#include "tests/support/shown_settings.h"
#include "tests/support/temp_folder.h"
#include "widgets/messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using test::EnglishNames;

// Thursday 15 June 2000.

Settings shownSettings() {
    Settings settings = test::EverythingShown();
    settings.fontColors = {8388608, 0, 8388608, 8421504, 255, 8388736, 0};
    return settings;
}

QStringList linesOf(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        lines << list->item(row)->text();
    }
    return lines;
}

class MainWindowScanTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(EnglishNames);
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    // Yesterday, today and in three days, as the database holds them.
    static void writeNearBirthdays() {
        writeDefaultDatabase(DatabaseFile);
        std::string bytes = test::ReadBytes(DatabaseFile);
        const auto put = [&](const std::string& dayLine, const std::string& entries) {
            bytes.insert(bytes.find(dayLine + "\r\n") + dayLine.size(), entries);
        };
        put("June, 14:", "Ann (1990)");
        put("June, 15:", "Bo (1980),Cy ()");
        put("June, 18:", "Di (1970)");
        test::WriteBytes(DatabaseFile, bytes);
    }

    Settings settings = shownSettings();
    MessageRecorder boxes;
};

TEST_F(MainWindowScanTest, TheScanFillsLinesListsAndTooltip) {
    writeNearBirthdays();
    settings.showAge = true;
    MainWindow form(settings);
    form.TrayIcon->setVisible(true);
    form.scanBirthdays();
    EXPECT_EQ(form.DatumLbl->text(), "Today is Thursday, 15 June 2000");
    EXPECT_EQ(form.CounterLbl->text(), "166 days ago it became the year 2000");
    EXPECT_FALSE(form.MaanLbl->text().isEmpty());
    EXPECT_THAT(linesOf(form.FenraLst1), ElementsAre("June 14  Ann  10 years old"));
    EXPECT_THAT(linesOf(form.FenraLst2),
                ElementsAre("June 15  Bo   20 years old", "June 15  Cy   "));
    EXPECT_THAT(linesOf(form.FenraLst3), ElementsAre("June 18  Di   30 years old"));
    EXPECT_EQ(form.ListLineWidth, 9u + 5u + 12u);
    EXPECT_EQ(form.DisplayBuffers.today.size(), 2u);
    EXPECT_EQ(form.TrayIcon->toolTip(), "There are 4 birthdays near");
    EXPECT_TRUE(form.TrayIcon->isVisible());
    EXPECT_TRUE(form.Timer1->isActive()) << "a birthday today, FlagDays 0";
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(MainWindowScanTest, ANearBirthdayStartsTheFlagWhileTurningIsAllowed) {
    writeNearBirthdays();
    settings.flagDaysBefore = 3;
    MainWindow form(settings);
    form.scanBirthdays();
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_TRUE(form.Stopturning1->isEnabled());
    form.TurningAllowed = false;
    form.scanBirthdays();
    EXPECT_FALSE(form.Timer1->isActive()) << "every scan stops the flag first";
    EXPECT_FALSE(form.Stopturning1->isEnabled());
}

TEST_F(MainWindowScanTest, AMissingDatabaseKeepsTheLinesAndLeavesTheListsEmpty) {
    writeNearBirthdays();
    MainWindow form(settings);
    form.scanBirthdays();
    ASSERT_EQ(form.FenraLst2->count(), 2);
    std::remove(DatabaseFile);
    EXPECT_THROW(form.scanBirthdays(), IoError);
    EXPECT_EQ(form.DatumLbl->text(), "Today is Thursday, 15 June 2000");
    EXPECT_EQ(form.FenraLst1->count() + form.FenraLst2->count() + form.FenraLst3->count(), 0);
}

TEST_F(MainWindowScanTest, ABadCountdownDateIsReportedOnceAndTheListsStillCome) {
    writeNearBirthdays();
    settings.countdownDate = "01-13-2000";
    MainWindow form(settings);
    form.scanBirthdays();
    EXPECT_THAT(boxes.texts(), ElementsAre("The countdown date 01-13-2000 has no valid month "
                                           "('13'). Choose a countdown date in the View "
                                           "settings."));
    EXPECT_EQ(form.CounterLbl->text(), "");
    EXPECT_EQ(form.FenraLst2->count(), 2);
    EXPECT_EQ(form.TrayIcon->toolTip(), "There are 4 birthdays near");
}

TEST_F(MainWindowScanTest, NoBirthdaysNearShowOneLineInTheComingList) {
    writeDefaultDatabase(DatabaseFile);
    MainWindow form(settings);
    form.scanBirthdays();
    EXPECT_THAT(linesOf(form.FenraLst3), ElementsAre("No birthdays near ...."));
    EXPECT_EQ(form.TrayIcon->toolTip(), "There are no birthdays near");
    EXPECT_TRUE(form.FenraLst1->isHidden());
    EXPECT_TRUE(form.FenraLst2->isHidden());
}

TEST_F(MainWindowScanTest, FontsAndColoursReachTheLinesAndLists) {
    settings.fontSizes = {8, 10, 12, 14, 10, 12, 10};
    settings.fontStyles = {1, 2, 3, 0, 1, 0, 0};
    MainWindow form(settings);
    form.applyFonts();
    EXPECT_EQ(form.DatumLbl->font().pointSize(), 8);
    EXPECT_TRUE(form.DatumLbl->font().bold());
    EXPECT_TRUE(form.CounterLbl->font().italic());
    EXPECT_TRUE(form.MaanLbl->font().bold() && form.MaanLbl->font().italic());
    EXPECT_EQ(form.FenraLst1->font().pointSize(), 14);
    EXPECT_EQ(form.FenraLst1->font().family(), "Courier New");
    EXPECT_EQ(form.DatumLbl->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(form.FenraLst2->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(form.FenraLst3->palette().color(QPalette::Text), QColor(128, 0, 128));
    EXPECT_LT(form.DatumLbl->height(), form.MaanLbl->height()) << "a label is one line high";
}

// Every shown line and list lies wholly inside the window, and nothing but room kept for hidden
// lists is left below the last one.
void expectEverythingFits(MainWindow& form, int keptForHiddenLists = 0) {
    form.show();
    QApplication::processEvents();
    const QWidget* inside = form.centralWidget();
    int bottom = 0;
    for (QWidget* part :
         {static_cast<QWidget*>(form.DatumLbl), static_cast<QWidget*>(form.CounterLbl),
          static_cast<QWidget*>(form.MaanLbl), static_cast<QWidget*>(form.FenraLst1),
          static_cast<QWidget*>(form.FenraLst2), static_cast<QWidget*>(form.FenraLst3)}) {
        if (!part->isVisible()) {
            continue;
        }
        const QRect place = part->geometry();
        EXPECT_GE(place.top(), bottom) << part->objectName().toStdString();
        EXPECT_LE(place.bottom() + 1, inside->height()) << part->objectName().toStdString();
        bottom = place.bottom() + 1;
        if (const auto* list = qobject_cast<QListWidget*>(part)) {
            EXPECT_LE(list->sizeHintForColumn(0), list->width()) << "no line is cut";
            EXPECT_LE(list->count() * list->sizeHintForRow(0), list->height());
        } else {
            const auto* label = static_cast<const QLabel*>(part);
            EXPECT_LE(label->sizeHint().width(), label->width()) << "no line is cut";
        }
    }
    EXPECT_EQ(inside->height() - bottom, keptForHiddenLists);
}

TEST_F(MainWindowScanTest, TheWindowFitsItsLinesAndListsInEveryFontSize) {
    writeNearBirthdays();
    settings.showAge = true;
    for (const int size : {8, 10, 12, 14}) {
        settings.fontSizes.fill(size);
        MainWindow form(settings);
        form.applyFonts();
        form.scanBirthdays();
        form.applyVisibility();
        SCOPED_TRACE(size);
        expectEverythingFits(form);
    }
}

TEST_F(MainWindowScanTest, EmptyListsKeepTheirRoomUntilTheLayoutHidesThem) {
    writeDefaultDatabase(DatabaseFile);
    MainWindow form(settings);
    form.scanBirthdays();
    form.applyVisibility();
    EXPECT_TRUE(form.FenraLst1->isVisibleTo(&form)) << "a blank strip 10 high";
    EXPECT_EQ(form.FenraLst1->height(), 10);
    form.layoutWindow();
    EXPECT_FALSE(form.FenraLst1->isVisibleTo(&form));
    expectEverythingFits(form, 20);
}

TEST_F(MainWindowScanTest, HiddenBirthdaysKeepTheirRoomBelowTheLines) {
    writeNearBirthdays();
    settings.showBirthdays = false;
    MainWindow form(settings);
    form.scanBirthdays();
    form.applyVisibility();
    for (QListWidget* list : {form.FenraLst1, form.FenraLst2, form.FenraLst3}) {
        EXPECT_FALSE(list->isVisibleTo(&form));
    }
    expectEverythingFits(form, 17 + 35 + 17);
}

TEST_F(MainWindowScanTest, TogglingTheMenuChangesTheHeightByTheMenuBar) {
    writeNearBirthdays();
    MainWindow form(settings);
    form.scanBirthdays();
    form.applyVisibility();
    form.show();
    QApplication::processEvents();
    const int withMenu = form.height();
    const int menuBar = form.menuBar()->sizeHint().height();
    ASSERT_GT(menuBar, 0);

    settings.showMenuBar = false;
    form.layoutWindow();
    form.applyVisibility();
    QApplication::processEvents();
    EXPECT_FALSE(form.File1->menuAction()->isVisible());
    EXPECT_EQ(form.height(), withMenu - menuBar);
    expectEverythingFits(form);

    settings.showMenuBar = true;
    form.layoutWindow();
    form.applyVisibility();
    QApplication::processEvents();
    EXPECT_EQ(form.height(), withMenu);
    expectEverythingFits(form);
}

TEST_F(MainWindowScanTest, VisibilityFollowsTheSettings) {
    writeDefaultDatabase(DatabaseFile);
    settings.showDate = false;
    settings.showMenuBar = false;
    settings.showTrayIcon = true;
    MainWindow form(settings);
    form.applyVisibility();
    EXPECT_FALSE(form.DatumLbl->isVisibleTo(&form));
    EXPECT_TRUE(form.MaanLbl->isVisibleTo(&form));
    EXPECT_TRUE(form.CounterLbl->isVisibleTo(&form));
    EXPECT_FALSE(form.Options1->menuAction()->isVisible());
    EXPECT_TRUE(form.FenraLst2->isVisibleTo(&form));
    EXPECT_TRUE(form.TrayIcon->isVisible());
    settings.showTrayIcon = false;
    form.applyVisibility();
    EXPECT_FALSE(form.TrayIcon->isVisible());
}

TEST_F(MainWindowScanTest, ALineSwitchedOffLeavesNoEmptyBand) {
    writeNearBirthdays();
    MainWindow form(settings);
    form.show();
    form.scanBirthdays();
    form.applyVisibility();
    const int shownHeight = form.height();
    settings.showMoon = false;
    form.scanBirthdays();
    form.applyVisibility();
    EXPECT_EQ(form.height(), shownHeight - form.MaanLbl->height());
    settings.showMoon = true;
    form.scanBirthdays();
    form.applyVisibility();
    EXPECT_EQ(form.height(), shownHeight);
}

TEST_F(MainWindowScanTest, ResetListsEmptiesListsAndRecords) {
    writeNearBirthdays();
    MainWindow form(settings);
    form.scanBirthdays();
    form.resetLists();
    for (QListWidget* list : {form.FenraLst1, form.FenraLst2, form.FenraLst3}) {
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->maximumHeight(), 0);
    }
    EXPECT_EQ(form.DisplayBuffers.today.size(), 0u);
}

TEST_F(MainWindowScanTest, StartUpShowsTheBirthdaysInTheWindow) {
    writeNearBirthdays();
    MainWindow form(settings);
    form.formCreate();
    EXPECT_EQ(form.FenraLst1->count() + form.FenraLst2->count() + form.FenraLst3->count(), 4);
    EXPECT_EQ(form.TrayIcon->toolTip(), "There are 4 birthdays near");
    expectEverythingFits(form);
}

} // namespace
} // namespace fenra
