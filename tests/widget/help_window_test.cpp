#include "gui/help_window.h"
#include "gui/web_addresses.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/recording_browser.h"
#include "widgets/click_label.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gmock/gmock.h>

namespace fenra {
namespace {

ClickLabel* onlineLink(const QWidget& form) {
    return test::controlCalled<ClickLabel>(form, "Fenra online help");
}

ClickLabel* localLink(const QWidget& form) {
    return test::controlCalled<ClickLabel>(form, "Fenra helpfile");
}

using ::testing::ElementsAre;

const QString NoBrowser =
    QStringLiteral("Unable to locate a default web browser. Web browser could not start!");
const QString NoStart =
    QStringLiteral("Unable to start your browser. Please check that it is installed correctly.");

class HelpWindowTest : public test::TempFolderTest {
protected:
    // The blank in the folder name is deliberate: the address of the local page must carry it as
    // %20 and still reach the browser as one argument.
    std::string startFolder() const { return folder + "/my help"; }

    MessageRecorder recorder;
};

TEST_F(HelpWindowTest, ShowsItsTextsAndClosesByEveryWay) {
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and the list could not be deduced.
    for (const auto close : {+[](HelpWindow& form) { test::pushButton(form, "Close")->click(); },
                             +[](HelpWindow& form) { QTest::keyClick(&form, Qt::Key_Escape); },
                             +[](HelpWindow& form) { QTest::keyClick(&form, Qt::Key_Return); }}) {
        ModalHook hook(QStringLiteral("fenra::HelpWindow"), [close](QDialog& dialog) {
            auto& form = static_cast<HelpWindow&>(dialog);
            EXPECT_EQ(form.windowTitle(), "Fenra 2.0 Help");
            EXPECT_EQ(form.size(), QSize(244, 281));
            EXPECT_EQ(onlineLink(form)->text(), "Fenra online help");
            EXPECT_EQ(localLink(form)->text(), "Fenra helpfile");
            EXPECT_EQ(test::pushButton(form, "Close")->text(), "&Close");
            const QList<QLabel*> texts = test::controlsOf<QLabel>(form);
            ASSERT_EQ(texts.size(), 4);
            EXPECT_TRUE(texts[2]->text().endsWith("ga ahead and view the"))
                << "the text that leads to the local help file";
            close(form);
        });
        showHelpWindow(startFolder());
        EXPECT_EQ(hook.shownCount(), 1);
    }
}

// The browser gets each address as one argument, blanks and all.
TEST_F(HelpWindowTest, TheLinksOpenTheirPagesInTheDefaultBrowser) {
    test::RecordingBrowser browser(folder);
    HelpWindow form(startFolder());
    form.show();
    QTest::mouseClick(onlineLink(form), Qt::LeftButton);
    EXPECT_THAT(browser.arguments(), ElementsAre(std::string(OnlineHelpUrl)));
    // No fenra.htm there: the browser reports a missing page itself.
    ASSERT_FALSE(std::filesystem::exists(folder + "/my help/fenra.htm"));
    QTest::mouseClick(localLink(form), Qt::LeftButton);
    EXPECT_THAT(browser.arguments(), ElementsAre("file://" + folder + "/my%20help/fenra.htm"));
    HelpWindow onDrive(R"(C:\Program Files\Fenra)");
    onDrive.show();
    QTest::mouseClick(localLink(onDrive), Qt::LeftButton);
    EXPECT_THAT(browser.arguments(), ElementsAre("file://C|/Program Files/Fenra/fenra.htm"));
    // Starting the browser neither warns nor closes the help window.
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(form.isVisible());
}

// The blank rest of a link's row is no link: no hand cursor there, and a click starts nothing.
TEST_F(HelpWindowTest, OnlyTheTextOfALinkIsALink) {
    test::RecordingBrowser browser(folder);
    HelpWindow form(startFolder());
    form.show();
    for (ClickLabel* link : {onlineLink(form), localLink(form)}) {
        const QRect text = link->geometry();
        EXPECT_LE(text.width(), link->sizeHint().width()) << link->text().toStdString();
        // A point 20 pixels right of the text at half its height is still in the link's row. The
        // assertion below keeps it inside the window, as a click outside would prove nothing.
        const QPoint blank(text.right() + 20, text.center().y());
        ASSERT_LT(blank.x(), form.width());
        EXPECT_NE(form.childAt(blank), link);
        QTest::mouseClick(&form, Qt::LeftButton, {}, blank);
        // A browser runs as a process of its own, so one started by mistake needs this time to
        // leave its arguments file before the check.
        QTest::qWait(300);
        EXPECT_FALSE(std::filesystem::exists(folder + "/arguments")) << link->text().toStdString();
    }
}

TEST_F(HelpWindowTest, WarnsWhenNoBrowserIsRegisteredOrItCannotStart) {
    struct Case {
        // Without a value no browser is registered at all, which differs from registering a
        // command that cannot run.
        std::optional<std::string> exec;
        std::vector<QString> warnings;
    };
    // With no browser registered each click gives two warnings, first that none was found and then
    // that it did not start. A registered program that does not exist gives the second one alone.
    const Case cases[] = {
        {std::nullopt, {NoBrowser, NoStart}},
        {"\"" + folder + "/gone\" %u", {NoStart}},
    };
    for (const auto& c : cases) {
        const test::PrivateDesktop desktop(folder);
        if (c.exec) {
            desktop.registerBrowser(*c.exec);
        }
        HelpWindow form(startFolder());
        form.show();
        for (ClickLabel* link : {onlineLink(form), localLink(form)}) {
            // Both links report to the same recorder, so it is emptied before each click to count
            // the warnings of that click alone.
            recorder.messages.clear();
            QTest::mouseClick(link, Qt::LeftButton);
            ASSERT_EQ(recorder.messages.size(), c.warnings.size());
            for (std::size_t i = 0; i < c.warnings.size(); ++i) {
                EXPECT_EQ(recorder.messages[i].kind, MessageKind::Warning);
                EXPECT_EQ(recorder.messages[i].text, c.warnings[i]);
            }
            EXPECT_TRUE(form.isVisible());
        }
    }
}

} // namespace
} // namespace fenra
