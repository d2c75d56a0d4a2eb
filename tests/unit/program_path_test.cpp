/*
 * Checks how findProgram turns a name or a path into the path of an executable file, or into
 * nothing. The fixture fills a bin folder, which is the whole PATH, and a nested folder that can
 * be reached only by its path.
 */
#include "core/program_path.h"
#include "tests/unit/fake_desktop.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace fenra {
namespace {

class ProgramPathTest : public test::FakeDesktopTest {
protected:
    void SetUp() override {
        // Has to come first: it sets up the folder and the PATH that the programs below go into.
        FakeDesktopTest::SetUp();
        browser = program("bin/Browser");
        program("bin/Dup");
        program("bin/dUP");
        write("bin/plain", "not a program");
        nested = program("Apps/Sub/run");
    }

    static std::string upper(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        return text;
    }

    std::string browser;
    std::string nested;
};

TEST_F(ProgramPathTest, FindsTheExactNameInPathOrAsAPath) {
    EXPECT_EQ(findProgram("Browser"), browser);
    EXPECT_EQ(findProgram(browser), browser);
    EXPECT_EQ(findProgram("Apps/Sub/run"), "./Apps/Sub/run");
    // In turn: the wrong case, a file without execute permission, no such file, no name, and a
    // folder.
    for (const std::string name : {"BROWSER", "plain", "missing", "", "bin"}) {
        EXPECT_EQ(findProgram(name), std::nullopt) << name;
    }
}

} // namespace
} // namespace fenra
