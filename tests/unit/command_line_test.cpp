/*
 * Checks that SplitCommandLine reads a command line into arguments and that QuoteArgument writes
 * an argument so that the split gives it back unchanged.
 */
#include "platform/core/command_line.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using Arguments = std::vector<std::string>;

TEST(SplitCommandLineTest, ReadsArgumentsByTheWindowsRules) {
    struct Case {
        const char* line;
        Arguments arguments;
    };
    // Backslashes are special only in front of a quote: there each pair gives one, and an odd one
    // left over makes the quote a plain character. So three and a quote give one backslash and a
    // quote, while two and a quote give one backslash and close the quoted part. A quoted program
    // name ends at its closing quote, which makes x an argument of its own.
    const Case cases[] = {
        {"/USR/BIN/BROWSER.EXE  https://x.org/a", {"/USR/BIN/BROWSER.EXE", "https://x.org/a"}},
        {R"("C:\Program Files\b.exe" -osint "%1")", {R"(C:\Program Files\b.exe)", "-osint", "%1"}},
        {R"(C:\dir\p.exe a b)", {R"(C:\dir\p.exe)", "a", "b"}},
        {R"(p "a b"	c)", {"p", "a b", "c"}},
        {R"(p a\\b)", {"p", R"(a\\b)"}},
        {R"(p a\\\"b)", {"p", R"(a\"b)"}},
        {R"(p "a\\" b)", {"p", R"(a\)", "b"}},
        {R"(p "a""b")", {"p", R"(a"b)"}},
        {R"(p "")", {"p", ""}},
        {R"("p"x y)", {"p", "x", "y"}},
        {"p   ", {"p"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
    }
}

TEST(QuoteArgumentTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(QuoteArgument("https://x.org/help/"), "https://x.org/help/");
    EXPECT_EQ(QuoteArgument(R"(C:\a\b)"), R"(C:\a\b)");
    EXPECT_EQ(QuoteArgument("a b"), R"("a b")");
    EXPECT_EQ(QuoteArgument(""), R"("")");
}

// Whatever an address holds, it comes back as exactly one argument.
TEST(QuoteArgumentTest, ReadsBackAsOneArgument) {
    for (const std::string argument :
         {"plain", "a b", "", R"(a"b)", R"(trail\)", R"(x\"y)", R"(two\\)", "tab\there",
          "file://C|/Program Files/Fenra/fenra.htm", R"(" -evil "x)"}) {
        // The p in front takes the program's place, which is read by a rule of its own.
        EXPECT_EQ(SplitCommandLine("p " + QuoteArgument(argument)), (Arguments{"p", argument}))
            << argument;
    }
}

} // namespace
} // namespace fenra
