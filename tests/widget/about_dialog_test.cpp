/*
 * Tests the About box as a user meets it: its lines of text, the turning flag, the ways to close
 * it and the link to the home page. The flag has no number to ask for, so shownPicture() finds it
 * by comparing pixels with the icon resources, and nextPicture() lets the event loop run until
 * that number changes. The place in the cycle outlives a single box, so what a box shows next
 * depends on the boxes before it.
 */
#include "desktop/icon_resource.h"
#include "gui/about_dialog.h"
#include "gui/web_addresses.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/recording_browser.h"
#include "widgets/click_label.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

constexpr int NoPicture = 0;

// The number of the flag picture the box shows, NoPicture for none of them.
int shownPicture(const AboutDialog& box) {
    const QImage shown = test::controlCalled<QLabel>(box, "Fenra flag")->pixmap().toImage();
    // Both sides have to be 32 x 32, as images of different size do not compare equal.
    for (int picture = 1; picture <= 10; ++picture) {
        const QIcon icon = loadIconResource(QStringLiteral("ICON_%1").arg(picture));
        if (icon.pixmap(32, 32).toImage() == shown) {
            return picture;
        }
    }
    return NoPicture;
}

// Waits for the flag to turn on from the picture it shows; NoPicture when it does not within
// `waitMs`, a few of its ticks.
int nextPicture(const AboutDialog& box, int waitMs = 1000) {
    // qWaitFor() processes events while it polls; a plain sleep would keep the flag from turning.
    const int before = shownPicture(box);
    const bool turned = QTest::qWaitFor([&] { return shownPicture(box) != before; }, waitMs);
    return turned ? shownPicture(box) : NoPicture;
}

QLabel* homePageLink(const AboutDialog& box) {
    return test::controlCalled<QLabel>(box, "Fenra homepage");
}

class AboutBoxTest : public test::TempFolderTest {
protected:
    MessageRecorder recorder;
};

TEST_F(AboutBoxTest, NamesTheProgramWithItsNoticesInOrder) {
    AboutDialog box;
    EXPECT_EQ(box.windowTitle(), "About Fenra for Win 95/NT");
    EXPECT_EQ(box.size(), QSize(319, 341));
    QStringList lines;
    for (const QLabel* label : test::controlsOf<QLabel>(box)) {
        if (!label->text().isEmpty()) {
            lines << label->text();
        }
    }
    EXPECT_EQ(
        lines,
        (QStringList{"Fenra for Windows 95/NT", "Version 2.1", "Made by", "The Fenra developers",
                     "Fenra is free software and comes without any warranty.",
                     "Fenra reminds you of the birthdays", "of your family and friends.",
                     "You may copy it and share it freely.", "Keep your birthdays safe:",
                     "copy fenra.fdb now and then.", "Questions, ideas or a bug to report?",
                     "Write to us through the home page;", "we are glad to hear from you.",
                     "for more info, take a look at the", "Fenra homepage"}));
    EXPECT_EQ(shownPicture(box), 1) << "the program's icon before the first tick";
}

// The pictures cycle 2 .. 10, 1, and the next box goes on where the last one stopped. This is
// the run's first box: CTest runs every test in a process of its own.
TEST_F(AboutBoxTest, TheFlagTurnsOnAcrossOpenings) {
    std::vector<int> shown;
    {
        AboutDialog box;
        // Eleven ticks run through 2 to 10 and 1 and end on 2 again, so a cycle that stops at its
        // end would show. The next box must then go on with 3, not start over.
        for (int tick = 0; tick < 11; ++tick) {
            shown.push_back(nextPicture(box));
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    AboutDialog next;
    EXPECT_EQ(nextPicture(next), 3);
    EXPECT_EQ(nextPicture(next), 4);
}

TEST_F(AboutBoxTest, OkEscAndEnterCloseAndStopTheFlag) {
    // The plus turns each lambda into a plain function pointer; without it the three would have
    // different types and could not share the list in the loop.
    const auto okClick = +[](QDialog& box) { test::pushButton(box, "OK")->click(); };
    const auto escape = +[](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto enter = +[](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); };
    for (const auto press : {okClick, escape, enter}) {
        // -1 is neither a picture nor NoPicture, so the last check fails if the hook did not run.
        int turnedAfterClosing = -1;
        ModalHook hook(QStringLiteral("fenra::AboutDialog"), [&](QDialog& dialog) {
            auto& box = static_cast<AboutDialog&>(dialog);
            EXPECT_NE(nextPicture(box), NoPicture) << "it turns while open";
            press(box);
            EXPECT_FALSE(box.isVisible());
            // Still inside the hook, as the box has to exist to be looked at. A picture unchanged
            // for 400 ms comes back as NoPicture.
            turnedAfterClosing = nextPicture(box, 400);
        });
        showAboutBox();
        EXPECT_EQ(hook.shownCount(), 1);
        EXPECT_EQ(turnedAfterClosing, NoPicture);
    }
}

// The link reads as the end of its sentence: one blank after "the", on one line.
TEST_F(AboutBoxTest, TheLinkStandsOneBlankAfterItsSentence) {
    AboutDialog box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QLabel* sentence = test::controlCalled<QLabel>(box, "for more info, take a look at the");
    const QRect link = homePageLink(box)->geometry();
    const int blank = sentence->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // QRect::right() is the last column inside, left + width - 1, hence the extra 1: a sentence
    // over columns 10 to 109 and a link at 114 have 4 columns between them.
    EXPECT_GE(link.left() - sentence->geometry().right() - 1, blank);
    EXPECT_EQ(link.center().y(), sentence->geometry().center().y());
}

TEST_F(AboutBoxTest, TheHomePageLinkOpensTheBrowser) {
    test::RecordingBrowser browser(folder);
    AboutDialog box;
    box.show();
    QTest::mouseClick(homePageLink(box), Qt::LeftButton);
    EXPECT_THAT(browser.arguments(), ElementsAre(std::string(HomepageUrl)));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, WithoutABrowserTheLinkGivesBothWarnings) {
    // No browser is registered on this desktop, so the look-up warns first and the launch, handed
    // nothing, warns second. It has to live until the click is done.
    const test::PrivateDesktop none(folder);
    AboutDialog box;
    box.show();
    QTest::mouseClick(homePageLink(box), Qt::LeftButton);
    EXPECT_THAT(
        recorder.texts(),
        ElementsAre("Unable to locate a default web browser. Web browser could not start!",
                    "Unable to start your browser. Please check that it is installed correctly."));
    EXPECT_TRUE(box.isVisible());
}

} // namespace
} // namespace fenra
