/*
 * Checks ansiLowerCase on single-byte Windows-1252 text, first with chosen strings and then with
 * each of the 256 byte values.
 */
#include "core/lower_case.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(LowerCaseTest, LowersTheLettersOfWindows1252) {
    struct Case {
        std::string text;
        std::string lower;
    };
    const Case cases[] = {
        {"Anne Marie", "anne marie"},
        {"[AZ@]", "[az@]"},
        {"\xC0\xC9\xD6\xDE", "\xE0\xE9\xF6\xFE"},
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
        {"\xD7\xDF\xFF", "\xD7\xDF\xFF"}, // the multiplication sign, sharp s and y diaeresis stay
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansiLowerCase(c.text), c.lower) << c.text;
    }
}

TEST(LowerCaseTest, ChangesOnlyTheSixtyCapitals) {
    int changed = 0;
    for (int byte = 0; byte < 256; ++byte) {
        // Built with a length, so that byte 0 is a text of one character too and not an empty one.
        const std::string text(1, static_cast<char>(byte));
        const std::string lower = ansiLowerCase(text);
        if (lower != text) {
            ++changed;
            EXPECT_EQ(ansiLowerCase(lower), lower) << "a lower-case letter stays: " << byte;
        }
    }
    // A to Z give 26; C0 to DE are 31 codes, less the multiplication sign D7, so 30; 8A, 8C, 8E
    // and 9F give 4.
    EXPECT_EQ(changed, 26 + 30 + 4);
}

} // namespace
} // namespace fenra
