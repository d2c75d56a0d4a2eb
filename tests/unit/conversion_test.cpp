/*
 * Checks which texts strToInt accepts, and that a text tryStrToInt refuses makes strToInt throw an
 * error that names it.
 */
#include "core/conversion.h"
#include "core/errors.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(StrToIntTest, AcceptsTheProgramsRule) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks, one sign and leading zeros are allowed. A dollar sign starts a hexadecimal
    // number of up to 32 bits, read as a signed value, so $FFFFFFFF is -1.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"  7", 7},
        {"+5", 5},
        {"-12", -12},
        {"007", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"$FFFFFFFF", -1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strToInt(c.text), c.value) << c.text;
    }
}

TEST(StrToIntTest, RefusesEverythingElseWithTheProgramsMessage) {
    // Blanks may not follow the digits, a sign may not precede the dollar, and $100000000 needs 33
    // bits.
    for (const char* text : {"", " ", "12 ", "1a", "--1", "+", "$", "$G", "-$1", "2147483648",
                             "$100000000", "1.0", "\t1", "٣"}) {
        EXPECT_FALSE(tryStrToInt(text).has_value()) << text;
        try {
            strToInt(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const NumberFormatError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace fenra
