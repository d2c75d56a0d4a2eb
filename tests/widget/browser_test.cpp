/*
 * Checks the way to the web browser in its two steps, looking up the default handler and launching
 * it, and the address of the local help page. A private desktop takes the place of the user's own,
 * so the handlers are the ones a test registers. A failed step shows up as a warning, which the
 * recorder collects for the test to compare.
 */
#include "gui/help_address.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/recording_browser.h"
#include "widgets/browser.h"
#include "widgets/messages.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

// The & and the %20 would suffer from a shell or a second decoding, so arriving unchanged shows
// that neither took place.
constexpr const char* Address = "https://x.org/help/?a=1&b=%20";
const QString NoBrowser =
    QStringLiteral("Unable to locate a default web browser. Web browser could not start!");
const QString NoStart =
    QStringLiteral("Unable to start your browser. Please check that it is installed correctly.");

class BrowserTest : public test::TempFolderTest {
protected:
    MessageRecorder recorder;
};

TEST_F(BrowserTest, WithoutADefaultBrowserTheLookUpWarnsAndTheLaunchToo) {
    const test::PrivateDesktop desktop(folder);
    const auto browser = findDefaultBrowser();
    EXPECT_FALSE(browser.has_value());
    // The empty result is passed on, which gives the second warning after that of the look-up.
    launchProgram(browser, Address, QStringLiteral("browser"));
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(recorder.messages[0].text, NoBrowser);
    EXPECT_EQ(recorder.messages[1].kind, MessageKind::Warning);
    EXPECT_EQ(recorder.messages[1].text, NoStart);
}

// The handler starts by its own Exec line, never through a shell or xdg-open, which may pick
// another handler than the one looked up.
TEST_F(BrowserTest, TheHandlerStartsByItsOwnExecLine) {
    struct Case {
        const char* script;
        const char* exec;
        std::vector<std::string> arguments;
    };
    // %u and %U become the address and %c the handler's name, while %i yields no argument here. A
    // quoted part stays one argument, so --profile="a b" arrives as --profile=a b. The @@ marks
    // are no field codes and pass through as they are, and a program path with blanks works
    // because it is quoted.
    const Case cases[] = {
        {"browser", "\"{}\" %u", {Address}},
        {"bin/flatpak",
         "\"{}\" run --branch=stable --file-forwarding org.example.Browser @@u %u @@",
         {"run", "--branch=stable", "--file-forwarding", "org.example.Browser", "@@u", Address,
          "@@"}},
        {"snap/bin/browser",
         "env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/b.desktop \"{}\" %U",
         {Address}},
        {"my apps/browser.v2/browser", "\"{}\" --new-window %u", {"--new-window", Address}},
        {"browser", "\"{}\" --profile=\"a b\" %i %c", {"--profile=a b", "Browser", Address}},
    };
    for (const auto& c : cases) {
        test::RecordingBrowser recording(folder, c.script, c.exec);
        launchProgram(findDefaultBrowser(), Address, QStringLiteral("browser"));
        EXPECT_EQ(recording.arguments(), c.arguments) << c.exec;
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(BrowserTest, AHandlerThatCannotStartWarns) {
    const test::PrivateDesktop desktop(folder);
    test::writeBytes("not-a-program", "text");
    for (const std::string& exec : {folder + "/gone %u", folder + "/not-a-program %u"}) {
        desktop.registerBrowser(exec);
        recorder.messages.clear();
        launchProgram(findDefaultBrowser(), Address, QStringLiteral("browser"));
        ASSERT_EQ(recorder.messages.size(), 1u) << exec;
        EXPECT_EQ(recorder.messages[0].text, NoStart);
    }
}

TEST(LocalHelpAddressTest, PointsAtTheHelpPageOfTheStartFolder) {
    struct Case {
        const char* folder;
        const char* address;
    };
    const Case cases[] = {
        {R"(C:\Tools\Fenra)", "file://C|/Tools/Fenra/fenra.htm"},
        {R"(C:\)", "file://C|//fenra.htm"},
        {R"(D:\My Tools\Fenra)", "file://D|/My Tools/Fenra/fenra.htm"},
        {"/home/ann/My Fenra", "file:///home/ann/My%20Fenra/fenra.htm"},
        {"/data/50% #1?", "file:///data/50%25%20%231%3F/fenra.htm"},
        {"/home/j\xC3\xBCrgen", "file:///home/j%C3%BCrgen/fenra.htm"},
        {"/", "file:///fenra.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localHelpAddress(c.folder), c.address) << c.folder;
    }
}

} // namespace
} // namespace fenra
