/*
 * Checks that text stays readable when the desktop uses a dark palette, while the settings keep
 * the colours the user chose. The first tests call readableOn directly with pairs of colours. The
 * others switch the application's palette, open real windows and measure the contrast of the
 * colours their widgets show. That palette is shared by the whole process, so the fixture has to
 * put the light one back after each test.
 */
#include "data/settings_file.h"
#include "gui/about_dialog.h"
#include "gui/font_settings_dialog.h"
#include "gui/help_window.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/main_window_view.h"
#include "widgets/color.h"
#include "widgets/color_combo_box.h"
#include "widgets/messages.h"
#include "widgets/modal.h"
#include "widgets/readable_color.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// Also the window colour of darkPalette(), which is why some tests below measure against it
// directly.
const QColor AdwaitaDark(0x35, 0x35, 0x35);
const QColor BreezeDark(0x20, 0x23, 0x26);
const QColor WindowsGrey(0xF0, 0xF0, 0xF0);

// Fenra's default colours and others a user may pick in the Font settings.
const QColor Chosen[] = {QColor(0, 0, 128),   QColor(0, 0, 0),      QColor(128, 128, 128),
                         QColor(255, 0, 0),   QColor(128, 0, 128),  QColor(0, 128, 0),
                         QColor(0, 0, 255),   QColor(128, 0, 0),    QColor(0, 128, 128),
                         QColor(128, 128, 0), QColor(255, 255, 0),  QColor(255, 255, 255),
                         QColor(64, 0, 32),   QColor(192, 192, 192)};

std::string describe(const QColor& colour) {
    return colour.name().toStdString();
}

TEST(ReadableColorTest, OnDarkBackgroundsEveryColourReadsWithItsHueKept) {
    for (const QColor& background : {AdwaitaDark, BreezeDark, QColor(Qt::black)}) {
        for (const QColor& chosen : Chosen) {
            const QColor shown = readableOn(chosen, background);
            EXPECT_GE(contrastRatio(shown, background), ReadableContrast)
                << describe(chosen) << " on " << describe(background);
            // A colour that already reads must come back unchanged. One that does not must come
            // back lighter with about the same hue. Greys have no hue to compare, so for them the
            // contrast check above is enough.
            if (contrastRatio(chosen, background) >= ReadableContrast) {
                EXPECT_EQ(shown, chosen) << describe(chosen) << " already reads";
            } else if (chosen.hslSaturation() > 0) {
                // HSL hues are not perceptual: a lighter blue of one Oklab hue drifts by 20.
                EXPECT_NEAR(shown.hslHue(), chosen.hslHue(), 25) << describe(chosen);
                EXPECT_GT(shown.lightness(), chosen.lightness()) << describe(chosen);
            }
        }
    }
}

TEST(ReadableColorTest, OnLightBackgroundsTheChosenColourStaysEvenWhereItReadsPoorly) {
    // Nothing is adjusted on light backgrounds: yellow on white comes back as yellow although it
    // is hard to read.
    for (const QColor& background : {WindowsGrey, QColor(Qt::white), QColor(0xEF, 0xF0, 0xF1)}) {
        for (const QColor& chosen : Chosen) {
            EXPECT_EQ(readableOn(chosen, background), chosen)
                << describe(chosen) << " on " << describe(background);
        }
    }
}

QPalette darkPalette() {
    // This constructor takes a button colour and a window colour and derives the other roles from
    // them.
    QPalette palette(QColor(0xDD, 0xDD, 0xDD), AdwaitaDark);
    // Differs from the window colour, so a list that still lay on Base would fail the background
    // check in shownColours.
    palette.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    return palette;
}

/// Runs with the application's palette dark, and puts the light one back after.
class DarkPaletteTest : public test::TempFolderTest {
protected:
    // Runs after a failed assertion as well, so a dark palette does not leak into the tests that
    // follow.
    void TearDown() override {
        use(light);
        test::TempFolderTest::TearDown();
    }
    static void goDark() { use(darkPalette()); }
    /// The change reaches widgets with colours of their own through posted events.
    static void use(const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

    // Copied while the fixture is built, before a test body can call goDark.
    const QPalette light = QApplication::palette();
    MessageRecorder recorder;
};

/// Every line and list of the window with the colour it shows and the background it lies on.
std::vector<std::pair<QWidget*, QColor>> shownColours(MainWindow& form) {
    const test::MainWindowView view(form);
    std::vector<std::pair<QWidget*, QColor>> shown;
    // The labels come first and the lists after them. TheWindowFollowsThePaletteBothWays compares
    // the result with fontColors by position, so this order must match that of the settings.
    for (QLabel* line : {view.dateLine(), view.countdownLine(), view.moonLine()}) {
        shown.emplace_back(line, line->palette().color(QPalette::WindowText));
    }
    for (LineList* list : view.lists()) {
        // Callers measure contrast against the window's colour, which is meaningful for a list
        // only if its viewport is painted in that colour.
        EXPECT_EQ(list->viewport()->palette().color(list->viewport()->backgroundRole()),
                  form.palette().color(QPalette::Window))
            << "a list lies on the window's colour";
        shown.emplace_back(list, list->palette().color(QPalette::Text));
    }
    return shown;
}

// The numbers have blue in the high byte: 8388608 is 0x800000, navy. std::copy does not check the
// target, so fontColors must have room for six.
Settings settingsColoured(const std::array<std::int32_t, 6>& colours) {
    Settings settings;
    std::copy(colours.begin(), colours.end(), settings.fontColors.begin());
    return settings;
}

TEST_F(DarkPaletteTest, EveryLineOfTheWindowReadsForDefaultAndChosenColours) {
    goDark();
    // The second set is made of dark colours, which need lifting on a dark window, and the third
    // of light ones.
    const std::array<std::int32_t, 6> colourSets[] = {
        {8388608, 0, 8388608, 8421504, 255, 8388736},
        {0x400000, 0x004000, 0x000040, 0x202020, 0x800000, 0x008080},
        {0xFFFFFF, 0x00FFFF, 0xC0C0C0, 0xFF00FF, 0x00FF00, 0xFFFF00}};
    for (const auto& colours : colourSets) {
        Settings settings = settingsColoured(colours);
        MainWindow form(settings);
        test::MainWindowView(form).applyFontSettings();
        for (const auto& [control, colour] : shownColours(form)) {
            EXPECT_GE(contrastRatio(colour, form.palette().color(QPalette::Window)),
                      ReadableContrast)
                << control->accessibleName().toStdString() << " " << describe(colour);
        }
        // Lifting is for display, so the number in the settings must be the one put in above.
        EXPECT_EQ(settings.fontColors[0], colours[0]) << "the chosen colour stays in the settings";
    }
}

TEST_F(DarkPaletteTest, TheWindowFollowsThePaletteBothWays) {
    Settings settings = settingsColoured({8388608, 0, 8388608, 8421504, 255, 8388736});
    MainWindow form(settings);
    test::MainWindowView(form).applyFontSettings();
    // Worked out once from the settings, as the fixed list that both light phases must match
    // exactly.
    const auto chosen = [&] {
        std::vector<QColor> colours;
        for (int target = 0; target < 6; ++target) {
            colours.push_back(toQColor(settings.fontColors[target]));
        }
        return colours;
    }();
    // Reads the widgets anew on each call, because the same window is checked under three palettes
    // in turn.
    const auto shown = [&] {
        std::vector<QColor> colours;
        for (const auto& [control, colour] : shownColours(form)) {
            colours.push_back(colour);
        }
        return colours;
    };
    EXPECT_EQ(shown(), chosen) << "a light palette shows the colours as chosen";
    // The window is already built, so the new palette has to reach widgets that have taken their
    // colours.
    goDark();
    for (const QColor& colour : shown()) {
        EXPECT_GE(contrastRatio(colour, AdwaitaDark), ReadableContrast) << describe(colour);
    }
    use(light);
    // Exact equality shows that the lifted colours did not replace the chosen ones: a window that
    // lifted from what it last showed could not find its way back.
    EXPECT_EQ(shown(), chosen);
}

TEST_F(DarkPaletteTest, AFirstStartStoresTheDesignColoursNotTheLiftedOnes) {
    // Dark before the settings are first written, which is when a lifted colour could slip into
    // the file.
    goDark();
    test::writeBytes("fenra.fdb", "\r\n");
    Settings settings;
    MainWindow form(settings);
    form.startUp();
    // The whole file is compared byte for byte, so a single colour stored as shown instead of as
    // designed makes the test fail.
    EXPECT_EQ(test::readBytes(SettingsFile),
              test::readBytes(test::fixturePath("fenra_default.ini")));
}

TEST_F(DarkPaletteTest, TheFontExamplesReadAndOkStoresThePickedColour) {
    goDark();
    Settings settings = settingsColoured({8388608, 0, 8388608, 8421504, 255, 8388736});
    FontSettingsDialog dialog(settings);
    dialog.loadSettings();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* colours = dialog.findChild<ColorComboBox*>();
    const int navy = colours->findText(QStringLiteral("Navy"));
    // findText gives -1 for a name that is not in the list, and selecting row -1 would clear the
    // choice.
    ASSERT_GE(navy, 0);
    colours->setCurrentIndex(navy);
    // Setting the index by code does not emit activated, so the signal of a user's pick is sent by
    // hand.
    emit colours->activated(navy);
    const auto examples = dialog.findChildren<QLabel*>();
    int checked = 0;
    for (const QLabel* example : examples) {
        // The dialog has other labels too, so the examples are recognised by their wording.
        const QString text = example->text();
        if (text.startsWith(QStringLiteral("Today is")) ||
            text.contains(QStringLiteral("days till")) ||
            text.startsWith(QStringLiteral("The moon")) ||
            text.contains(QStringLiteral("years old"))) {
            EXPECT_GE(contrastRatio(example->palette().color(QPalette::WindowText),
                                    example->palette().color(QPalette::Window)),
                      ReadableContrast)
                << example->text().toStdString();
            ++checked;
        }
    }
    // Without this count, a change of wording would let the loop match nothing and the test still
    // pass.
    EXPECT_EQ(checked, 6);
    test::pushButton(dialog, "OK")->click();
    for (int target = 0; target < 6; ++target) {
        // Navy is far too dark for this window, so its example is shown lighter, yet Ok must store
        // 0x800000 for each of the six targets.
        EXPECT_EQ(settings.fontColors[target], 0x800000) << target;
    }
}

TEST_F(DarkPaletteTest, TheAboutBoxAndTheHelpWindowRead) {
    goDark();
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"fenra::AboutDialog", [] { showAboutBox(); }},
        {"fenra::HelpWindow", [this] { showHelpWindow(folder); }}};
    for (const auto& [dialogClass, show] : windows) {
        std::vector<std::pair<QString, QColor>> lines;
        // Installed before the window is shown, because the call that shows it returns only once
        // the dialog is closed. The hook copies texts and colours while the labels exist, then
        // rejects the dialog to let that call return.
        const ModalHook hook(QString::fromLatin1(dialogClass), [&](QDialog& dialog) {
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    lines.emplace_back(label->text(), label->palette().color(QPalette::WindowText));
                }
            }
            dialog.reject();
        });
        show();
        // An empty list means that the hook did not run or found no text, and the loop below would
        // then pass without checking anything.
        ASSERT_FALSE(lines.empty()) << dialogClass;
        for (const auto& [text, colour] : lines) {
            EXPECT_GE(contrastRatio(colour, AdwaitaDark), ReadableContrast) << text.toStdString();
        }
    }
}

} // namespace
} // namespace fenra
