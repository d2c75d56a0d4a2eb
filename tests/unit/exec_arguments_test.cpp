/*
 * Checks how a handler's Exec line and an address become the argument list that starts it.
 * splitExec cuts the line into words and takes off the quotes; execArguments then puts the address
 * and the entry's own values in place of the field codes. Since the split comes first, a path with
 * a blank in it stays one argument.
 */
#include "core/exec_arguments.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using Arguments = std::vector<std::string>;

// The %20 must come out unchanged: text put in for %u is not searched for field codes again.
constexpr const char* Web = "https://x.org/a?b=1&c=%20";
constexpr const char* Page = "file:///home/ann/My%20Fenra/fenra.htm";

TEST(ExecArgumentsTest, ExpandsTheFieldCodesOfTheHandlersExecLine) {
    struct Case {
        const char* exec;
        const char* address;
        Arguments arguments;
    };
    // A line without a code for the address gets it added at the end, and an empty address still
    // takes up an argument.
    const Case cases[] = {
        {"firefox %u", Web, {"firefox", Web}},
        {"/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=firefox --file-forwarding "
         "org.mozilla.firefox @@u %u @@",
         Web,
         {"/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox",
          "--file-forwarding", "org.mozilla.firefox", "@@u", Web, "@@"}},
        {"env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop "
         "/snap/bin/firefox %U",
         Web,
         {"env",
          "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop",
          "/snap/bin/firefox", Web}},
        {"\"/opt/my browser/v2.0/browser\" --new-window %u",
         Web,
         {"/opt/my browser/v2.0/browser", "--new-window", Web}},
        {"viewer %f", Page, {"viewer", "/home/ann/My Fenra/fenra.htm"}},
        {"viewer %F", Web, {"viewer", Web}},
        {"browser %i %c %k %u",
         Web,
         {"browser", "--icon", "web-browser", "Web Browser", "/apps/browser.desktop", Web}},
        {"browser --url=%u %d %D %n %N %v %m 100%%",
         Web,
         {"browser", std::string("--url=") + Web, "100%"}},
        {"browser --new-window", Web, {"browser", "--new-window", Web}},
        {"browser %u", "", {"browser", ""}},
    };
    const DesktopEntry browser{{}, {}, "Web Browser", "web-browser", "/apps/browser.desktop"};
    for (const auto& c : cases) {
        DesktopEntry entry = browser;
        entry.exec = splitExec(c.exec);
        EXPECT_EQ(execArguments(entry, c.address), c.arguments) << c.exec;
    }
}

// %i stands for two arguments, so without an icon both go; a lone --icon would take the address as
// its value.
TEST(ExecArgumentsTest, AnEntryWithoutAnIconGivesNoIconArguments) {
    const DesktopEntry entry{splitExec("browser %i %u"), {}, "Browser", "", ""};
    EXPECT_EQ(execArguments(entry, Web), (Arguments{"browser", Web}));
}

} // namespace
} // namespace fenra
