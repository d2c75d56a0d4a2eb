// The main window's size on a real layout: whole list lines at every font size in a size fixed
// to the layout, a window that never shrinks away, and after any change the size of a fresh
// start.
#include "core/clock.h"
#include "core/locale_names.h"
#include "data/database.h"
#include "data/settings_file.h"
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
#include <QStyle>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// Wednesday 2 December 2026.
constexpr LocalDateTime EarlyDecember{2026, 12, 2, 12, 0, 0, 3};

// Pins the date and the month and day names, so that neither the day of the run nor the machine's
// language changes which list a birthday lands in or how wide its line is.
class MainWindowSizeTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        // The base class goes first because the database written at the end belongs in its
        // temporary folder.
        test::TempFolderTest::SetUp();
        setClockForTests(EarlyDecember);
        setLocaleNamesForTests(test::EnglishNames);
        writeLongNames();
    }
    // Names long enough for lines of 25 to 55 characters in each of the three lists.
    static void writeLongNames() {
        // Against the pinned 2 December the entry of the 1st is past, that of the 2nd is today and
        // those of the 3rd and 9th are coming, so no list starts empty.
        test::writeDatabaseWith({"December,  1:Ann (1990)",
                                 "December,  2:Tobrin (1975),Christopher Columbus Junior (1951)",
                                 "December,  3:Christopher Columbus (1976),Bo (2000)",
                                 "December,  9:Maximiliana Theodora Wilhelmina (1926)"});
    }
    void TearDown() override {
        // Hands back both overrides, so that later tests in the same process do not inherit them.
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    // As members these two exist before SetUp and until after TearDown, and so outlive every
    // window a test makes.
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
            // Places 3 to 5 are the fonts of the three lists. The rest stay at 10, so only the
            // lists' own size varies.
            settings.fontSizes = {10, 10, 10, size, size, size, 10};
            MainWindow form(settings);
            const test::MainWindowView view(form);
            // The view opens the dialog from the menu and rejects it, so the sizes used are those
            // put into settings above. The rescan after it fills the lists in these fonts.
            view.applyFontSettings();
            view.rescan();
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            // A window whose smallest and largest sizes are its size offers no maximise.
            EXPECT_EQ(form.minimumSize(), form.size());
            EXPECT_EQ(form.maximumSize(), form.size());
            for (const LineList* list : view.lists()) {
                // An empty list would pass the row loop below without a single check.
                ASSERT_GT(list->count(), 0);
                const QFontMetricsF metrics(list->font());
                // The style draws an item's text inside this margin on either side.
                const int margin =
                    list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                for (int row = 0; row < list->count(); ++row) {
                    const QString text = list->lines().at(row);
                    // The advance is fractional and is rounded up to whole pixels: an advance of
                    // 200.3 with a margin of 3 needs 201 + 6 = 207 pixels.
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
    // Tab has switched off the menu bar, the last part still shown. Without this check the widths
    // below could be those of a window that still has its bar.
    ASSERT_FALSE(settings.showMenuBar);
    EXPECT_GE(form.width(), 100) << "room for the title bar's buttons";
    EXPECT_TRUE(form.isVisible());
    view.windowItem("Go to tray")->trigger();
    view.trayItem("View birthdays")->trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_GE(form.width(), 100);
}

// Each case takes one window through its steps, then starts a second one in the same folder and
// compares position, size and lists. The second has a Settings object of its own, so the changes
// have to reach it through the files left there.
TEST_F(MainWindowSizeTest, AfterEveryChangeTheWindowHasTheSizeOfAFreshStart) {
    // Names the dialog whose closing makes the window take up a step's change.
    enum class Closed { FontSettings, ViewSettings, EditBirthdays };
    struct Step {
        Closed closed;
        std::function<void(Settings&)> change;
    };
    const auto allFonts = [](int size) {
        // The size is captured by value because the step outlives this call.
        return Step{Closed::FontSettings, [size](Settings& s) { s.fontSizes.fill(size); }};
    };
    const auto listFonts = [](int size) {
        return Step{Closed::FontSettings, [size](Settings& s) {
                        s.fontSizes[3] = s.fontSizes[4] = s.fontSizes[5] = size;
                    }};
    };
    // Changes nothing, so it shows whether a second OK on the same settings moves or resizes the
    // window.
    const Step fontsAgain{Closed::FontSettings, [](Settings&) {}};
    const Step viewAgain{Closed::ViewSettings, [](Settings&) {}};
    // The menu bar goes too, yet later steps still work: the view triggers the menu's actions
    // directly and does not need the bar on screen.
    const Step nothingShown{Closed::ViewSettings, [](Settings& s) {
                                s.showMenuBar = s.showDate = s.showCountdown = s.showMoon =
                                    s.showBirthdays = false;
                            }};
    const Step everythingShown{Closed::ViewSettings, [](Settings& s) {
                                   s.showMenuBar = s.showDate = s.showCountdown = s.showMoon =
                                       s.showBirthdays = true;
                               }};
    const Step noLines{Closed::ViewSettings,
                       [](Settings& s) { s.showDate = s.showCountdown = s.showMoon = false; }};
    // Changes the database and not the settings. Only a birthday of the 2nd remains, so the past
    // and coming lists become empty.
    const Step shortNames{Closed::EditBirthdays,
                          [](Settings&) { test::writeDatabaseWith({"December,  2:Bo (1975)"}); }};
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"all fonts 14, 8, 12, 10, then OK again",
         {allFonts(14), allFonts(8), allFonts(12), allFonts(10), fontsAgain}},
        {"all fonts 8 after 14", {allFonts(14), allFonts(8)}},
        {"nothing shown, OK twice", {nothingShown, viewAgain}},
        {"nothing shown, then everything again", {nothingShown, everythingShown}},
        {"no lines, list fonts 14 then 8", {noLines, listFonts(14), listFonts(8)}},
        {"list fonts 14, then shorter names", {listFonts(14), shortNames}},
    };
    // Low enough on the screen that long lists have to share what is left below.
    for (const int top : {40, 380}) {
        // Most cases grow the window before shrinking it, so a height or width kept from an
        // earlier step would show up as a difference from the fresh window.
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", top " << top);
            // The last case leaves a database with one name, which the first case of the next
            // round would otherwise start from.
            writeLongNames();
            const WindowPlace place{120, top, 463, 165};
            // The settings file is replaced as well, since the steps of the case before may have
            // changed what it holds.
            writeSettingsFile(SettingsFile, SettingsScratchFile, test::everythingShown(), place);
            Settings settings;
            MainWindow form(settings);
            const test::MainWindowView view(form);
            form.startUp();
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            for (const Step& step : c.steps) {
                // The change has to come before the dialog closes, because the follow-up of the
                // closing reads this same settings object.
                step.change(settings);
                switch (step.closed) {
                case Closed::FontSettings:
                    view.applyFontSettings();
                    break;
                case Closed::ViewSettings:
                    view.applyViewSettings();
                    break;
                case Closed::EditBirthdays:
                    view.rescan();
                    break;
                }
            }
            Settings freshSettings;
            MainWindow fresh(freshSettings);
            fresh.startUp();
            fresh.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
            EXPECT_EQ(fresh.pos(), form.pos());
            EXPECT_EQ(fresh.size(), form.size());
            const test::MainWindowView freshView(fresh);
            // An empty list may stand as a blank strip until a layout hides it; the others
            // match.
            for (std::size_t k = 0; k < 3; ++k) {
                const LineList* list = view.lists()[k];
                const LineList* freshList = freshView.lists()[k];
                if (list->count() == 0) {
                    continue;
                }
                // Visibility is settled first, as the size of a hidden list says nothing about
                // what the user sees.
                ASSERT_EQ(freshList->isVisible(), list->isVisible()) << k;
                if (list->isVisible()) {
                    EXPECT_EQ(freshList->size(), list->size()) << k;
                }
            }
        }
    }
}

} // namespace
} // namespace fenra
