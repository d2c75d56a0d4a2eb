#include "core/ascii_case.h"

#include <clocale>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// Other bytes, such as the UTF-8 of "é", stay as they are in any locale.
TEST(AsciiCaseTest, ChangesOnlyTheAsciiLetters) {
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(asciiUpperCase("/usr/bin/caf\xC3\xA9-2.exe"), "/USR/BIN/CAF\xC3\xA9-2.EXE");
    EXPECT_EQ(asciiLowerCase("HTTP\\Shell\xC3\x89"), "http\\shell\xC3\x89");
    EXPECT_TRUE(sameIgnoringAsciiCase("Browser.EXE", "bROWSER.exe"));
    EXPECT_FALSE(sameIgnoringAsciiCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_FALSE(sameIgnoringAsciiCase("browser", "browsers"));
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace fenra
