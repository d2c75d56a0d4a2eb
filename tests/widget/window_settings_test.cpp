// fenra.ini read and written for a window of its own: the first start's fonts and place, and the
// place the file gets back before and after the window manager frames the window.
#include "data/settings_file.h"
#include "gui/window_settings.h"
#include "tests/support/temp_folder.h"
#include "widgets/messages.h"

#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class WindowSettingsTest : public test::TempFolderTest {
protected:
    /// Lines 7 to 10 of the file: left, top, width and height.
    static std::vector<std::string> savedPlace() {
        const auto lines = test::readCrLfLines(SettingsFile);
        return {lines.begin() + 6, lines.begin() + 10};
    }
    static QFont fontOf(int pixels, int points, bool bold, bool italic, bool underline,
                        bool strikeOut) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // A font has a size in pixels or in points, so `points` counts only when `pixels` is 0.
        if (pixels > 0) {
            font.setPixelSize(pixels);
        } else {
            font.setPointSize(points);
        }
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStrikeOut(strikeOut);
        return font;
    }

    Settings settings;
    QWidget window;
    // Built from the window and the settings, so it has to be declared after both.
    WindowSettings storage{window, settings};
    MessageRecorder recorder;
};

TEST_F(WindowSettingsTest, AFirstStartTakesTheDesignFontsInPointsAndTheDefaultPlace) {
    // Pixel sizes become points at 96 to the inch: 13 * 72 / 96 = 9.75, stored as 10, and 20 gives
    // 15. Styles add up bold 1, italic 2, underline 4 and strike-out 8. Colours are stored with
    // blue highest, so (1, 2, 3) becomes 0x030201. Six fonts are given; the seventh entry keeps
    // size and style 0.
    storage.takeDefaults({{
        {fontOf(13, 0, false, false, false, false), QColor(0, 0, 128)},
        {fontOf(16, 0, true, false, false, false), QColor(Qt::black)},
        {fontOf(0, 12, false, true, false, false), QColor(1, 2, 3)},
        {fontOf(0, 8, false, false, true, false), QColor(128, 128, 128)},
        {fontOf(0, 14, false, false, false, true), QColor(Qt::red)},
        {fontOf(20, 0, true, true, true, true), QColor(128, 0, 128)},
    }});
    EXPECT_EQ(window.pos(), QPoint(284, 247));
    EXPECT_THAT(settings.fontSizes, ElementsAre(10, 12, 12, 8, 14, 15, 0));
    EXPECT_THAT(settings.fontStyles, ElementsAre(0, 1, 2, 4, 8, 15, 0));
    EXPECT_THAT(settings.fontColors,
                ElementsAre(0x800000, 0, 0x030201, 0x808080, 0x0000FF, 0x800080, ::testing::_));
    EXPECT_EQ(settings.fontNames[0], "Courier New") << "the file names the design's face";
    EXPECT_EQ(settings.fontNames[5], "Courier New");
    EXPECT_TRUE(settings.showMenuBar) << "and the other defaults of a first start";
}

// A file whose size grew by the frame at every start would creep across the screen.
TEST_F(WindowSettingsTest, TheFileGetsBackItsPlaceUntilTheWindowIsLaidOutAnew) {
    // A complete file with only its place replaced, by four different numbers so that a mix-up
    // shows.
    auto lines = test::readCrLfLines(test::fixturePath("fenra_default.ini"));
    lines[6] = "120";
    lines[7] = "90";
    lines[8] = "500";
    lines[9] = "210";
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    test::writeBytes(SettingsFile, bytes);

    bool traySectionRead = false;
    storage.load([&] { traySectionRead = true; });
    EXPECT_TRUE(traySectionRead);
    EXPECT_EQ(window.pos(), QPoint(120, 90));
    // The window has not been shown yet, so the size goes back as it was read.
    storage.save();
    EXPECT_THAT(savedPlace(), ElementsAre("120", "90", "500", "210")) << "never framed";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The rest needs a window manager that adds a frame; without one, inner and outer size would
    // be equal and the checks could not tell which was saved.
    ASSERT_NE(window.frameGeometry().size(), window.size());
    // Only the position changes, so the file gets the new place with the old size.
    window.move(30, 40);
    storage.save();
    EXPECT_THAT(savedPlace(), ElementsAre("30", "40", "500", "210")) << "framed, same inside";

    window.resize(300, 100);
    // Once the inside has changed, the size saved is the outer one, frame included, and no longer
    // the 500 by 210 read at the start.
    const QRect outer = window.frameGeometry();
    storage.save();
    EXPECT_THAT(savedPlace(), ElementsAre("30", "40", std::to_string(outer.width()),
                                          std::to_string(outer.height())))
        << "laid out anew";
    EXPECT_TRUE(recorder.messages.empty());
}

} // namespace
} // namespace fenra
