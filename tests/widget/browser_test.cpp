#include "platform/core/registry.h"
#include "platform/gui/messages.h"
#include "shell/browser.h"
#include "shell/help_address.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

constexpr const char* HttpCommand = "\\HTTP\\shell\\open\\command";
const QString NoBrowser =
    QStringLiteral("Unable to locate a default web browser. Web browser could not start!");

TEST(FindDefaultBrowserTest, CutsTheRegisteredCommandAfterTheProgram) {
    struct Case {
        std::optional<std::string> value;
        std::string command;
        bool warned;
    };
    const Case cases[] = {
        {R"(C:\PROGRA~1\BROWSER\BROWSER.EXE -nohome)", R"(C:\PROGRA~1\BROWSER\BROWSER.EXE )",
         false},
        {R"("C:\PROGRA~1\BROWSER\BROWSER.EXE" -nohome "%1")", R"(C:\PROGRA~1\BROWSER\BROWSER.EXE )",
         false},
        {R"(c:\progra~1\browser\browser.exe -nohome)", R"(C:\PROGRA~1\BROWSER\BROWSER.EXE )",
         false},
        {R"(C:\PROGRA~1\NET.SCAPE\BROWSER.EXE "%1")", R"(C:\PROGRA~1\NET.EXE )", false},
        {R"("/usr/bin/web-browser.exe" "%1")", "/USR/BIN/WEB-BROWSER.EXE ", false},
        {R"(C:\BROWSER)", R"(C:\BROWSER.EXE )", true},
        {"", ".EXE ", true},
        {std::nullopt, ".EXE ", true},
    };
    for (const auto& c : cases) {
        const RegistryValueForTests registered(HttpCommand, c.value);
        MessageRecorder recorder;
        EXPECT_EQ(FindDefaultBrowser(), c.command) << c.value.value_or("(none)");
        if (c.warned) {
            ASSERT_EQ(recorder.messages.size(), 1u);
            EXPECT_EQ(recorder.messages[0].kind, MessageKind::Warning);
            EXPECT_EQ(recorder.messages[0].text, NoBrowser);
        } else {
            EXPECT_TRUE(recorder.messages.empty()) << c.value.value_or("(none)");
        }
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
        EXPECT_EQ(LocalHelpAddress(c.folder), c.address) << c.folder;
    }
}

} // namespace
} // namespace fenra
