/*
 * Checks how a desktop entry file is read and how its Exec text is split into arguments. The split
 * is tested on plain strings first, then as part of reading whole files. A file that describes no
 * usable application gives no value, and so does a missing file.
 */
#include "core/desktop_entry.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using Arguments = std::vector<std::string>;

// Inside quotes a backslash is dropped before a quote, a dollar sign, a backtick or another
// backslash and kept before other characters, as in \n. Outside quotes it is an ordinary
// character. Field codes such as %u stay in place.
TEST(SplitExecTest, ReadsTheDesktopEntryQuoting) {
    struct Case {
        const char* exec;
        Arguments arguments;
    };
    const Case cases[] = {
        {"browser %u", {"browser", "%u"}},
        {R"("/opt/my browser/run"  --new %U)", {"/opt/my browser/run", "--new", "%U"}},
        {R"(a "b \"c\" \$d \`e\` \\f \n")", {"a", R"(b "c" $d `e` \f \n)"}},
        {R"(a\b)", {R"(a\b)"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitExec(c.exec), c.arguments) << c.exec;
    }
}

class DesktopEntryTest : public test::TempFolderTest {};

TEST_F(DesktopEntryTest, ReadsTheProgramOfAnApplication) {
    // The \s in the file becomes a blank that stays within one argument. Keys of other groups do
    // not count, and the first Exec of the group wins.
    test::writeBytes("a.desktop", "# comment\n[Desktop Action x]\nExec=other\n[Desktop Entry]\n"
                                  "Type = Application\nExec=\"my\\sbrowser\" --x %u\nTryExec=tb\n"
                                  "Exec=ignored\n");
    const auto entry = readDesktopEntry("a.desktop");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->exec, (Arguments{"my browser", "--x", "%u"}));
    EXPECT_EQ(entry->tryExec, "tb");
}

TEST_F(DesktopEntryTest, RefusesWhatIsNoUsableApplication) {
    for (const char* text :
         {"[Desktop Entry]\nType=Application\nHidden=true\nExec=b\n",
          "[Desktop Entry]\nType=Link\nExec=b\n", "[Desktop Entry]\nType=Application\n",
          "[Other]\nExec=b\n", "Exec=b\n"}) {
        test::writeBytes("a.desktop", text);
        EXPECT_FALSE(readDesktopEntry("a.desktop").has_value()) << text;
    }
    EXPECT_FALSE(readDesktopEntry("missing.desktop").has_value());
}

} // namespace
} // namespace fenra
