/*
 * Checks the conversion between code page 1252 and UTF-8 in both directions, with an empty
 * optional for text that cannot be converted.
 */
#include "core/code_page.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(CodePageTest, EveryByteGoesToUnicodeAndBack) {
    std::string all;
    // This takes in the five bytes to which the code page gives no character; they must come back
    // unchanged too.
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(CodePageTest, MapsTheWindowsCharacters) {
    EXPECT_EQ(cp1252ToUtf8("\x80 \xe9"), "\u20ac \u00e9");
    // The literal is split because the e after \xe9 would otherwise be read as one more
    // hexadecimal digit.
    EXPECT_EQ(utf8ToCp1252("Ren\u00e9e \u2013 \u20ac"), std::string("Ren\xe9"
                                                                    "e \x96 \x80"));
}

TEST(CodePageTest, RefusesWhatItCannotHold) {
    EXPECT_FALSE(utf8ToCp1252("\u0141\u00f3d\u017a").has_value()) << "Polish L with stroke";
    EXPECT_FALSE(utf8ToCp1252("\xff").has_value()) << "not UTF-8";
    EXPECT_FALSE(utf8ToCp1252("\U0001F382").has_value());
}

} // namespace
} // namespace fenra
