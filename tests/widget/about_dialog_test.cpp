#include "desktop/icon_resource.h"
#include "gui/about_dialog.h"
#include "gui/web_addresses.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/recording_browser.h"
#include "widgets/click_label.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class AboutBoxTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        AboutIconFrame = 2;
    }

    // The number of the flag picture the box shows, 0 for none of them.
    static int shownFrame(const AboutDialog& box) {
        const QImage shown = box.Image1->pixmap().toImage();
        for (int frame = 1; frame <= 10; ++frame) {
            const QIcon icon = loadIconResource(QStringLiteral("ICON_%1").arg(frame));
            if (icon.pixmap(32, 32).toImage() == shown) {
                return frame;
            }
        }
        return 0;
    }

    MessageRecorder recorder;
};

TEST_F(AboutBoxTest, NamesTheProgramAndStartsTurning) {
    AboutDialog box;
    EXPECT_EQ(box.windowTitle(), "About Fenra for Win 95/NT");
    EXPECT_EQ(box.size(), QSize(319, 341));
    EXPECT_EQ(box.Label4->text(), "Fenra for Windows 95/NT");
    EXPECT_EQ(box.Label3->text(), "Version 2.1");
    EXPECT_EQ(box.Label15->text(), "Fenra homepage");
    EXPECT_EQ(box.NoticeLines.size(), 8);
    EXPECT_EQ(box.NoticeLines.back()->objectName(), "Label12");
    EXPECT_TRUE(box.Timer1->isActive());
    EXPECT_EQ(box.Timer1->interval(), 100);
    EXPECT_EQ(shownFrame(box), 1) << "the program's icon before the first tick";
}

// The pictures cycle 2 .. 10, 1, and the next box goes on where the last one stopped.
TEST_F(AboutBoxTest, TheFlagTurnsOnAcrossOpenings) {
    std::vector<int> shown;
    {
        AboutDialog box;
        for (int tick = 0; tick < 11; ++tick) {
            box.timer1Timer();
            shown.push_back(shownFrame(box));
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    AboutDialog next;
    next.timer1Timer();
    EXPECT_EQ(shownFrame(next), 3);
    EXPECT_EQ(AboutIconFrame, 4);
}

TEST_F(AboutBoxTest, TurnsByItsTimerWhileOpen) {
    ModalHook hook(QStringLiteral("fenra::AboutDialog"), [](QDialog& dialog) {
        for (int waited = 0; waited < 5000 && AboutIconFrame < 4; waited += 10) {
            QTest::qWait(10);
        }
        static_cast<AboutDialog&>(dialog).OKButton->click();
    });
    showAboutBox();
    EXPECT_GE(AboutIconFrame, 4);
}

TEST_F(AboutBoxTest, OkEscAndEnterCloseAndStopTheFlag) {
    for (const auto press : {+[](AboutDialog& box) { box.OKButton->click(); },
                             +[](AboutDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                             +[](AboutDialog& box) { QTest::keyClick(&box, Qt::Key_Return); }}) {
        bool stopped = false;
        ModalHook hook(QStringLiteral("fenra::AboutDialog"), [&](QDialog& dialog) {
            auto& box = static_cast<AboutDialog&>(dialog);
            press(box);
            stopped = !box.Timer1->isActive();
        });
        showAboutBox();
        EXPECT_EQ(hook.shownCount(), 1);
        EXPECT_TRUE(stopped);
    }
}

// The link reads as the end of its sentence: one blank after "the", on one line.
TEST_F(AboutBoxTest, TheLinkStandsOneBlankAfterItsSentence) {
    AboutDialog box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect sentence = box.Label14->geometry();
    const QRect link = box.Label15->geometry();
    const int blank = box.Label14->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    EXPECT_GE(link.left() - sentence.right() - 1, blank);
    EXPECT_EQ(link.center().y(), sentence.center().y());
}

TEST_F(AboutBoxTest, TheHomePageLinkOpensTheBrowser) {
    test::RecordingBrowser browser(folder);
    AboutDialog box;
    box.show();
    QTest::mouseClick(box.Label15, Qt::LeftButton);
    EXPECT_THAT(browser.arguments(), ElementsAre(std::string(HomepageUrl)));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, WithoutABrowserTheLinkGivesBothWarnings) {
    const test::PrivateDesktop none(folder);
    AboutDialog box;
    box.show();
    QTest::mouseClick(box.Label15, Qt::LeftButton);
    EXPECT_THAT(
        recorder.texts(),
        ElementsAre("Unable to locate a default web browser. Web browser could not start!",
                    "Unable to start your browser. Please check that it is installed correctly."));
    EXPECT_TRUE(box.isVisible());
}

} // namespace
} // namespace fenra
