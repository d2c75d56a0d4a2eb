/*
 * Checks that the options meant for the toolkit are removed from an argument list while the
 * program's own stay in order.
 */
#include "cli/toolkit_options.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using Arguments = std::vector<std::string>;

// One or two dashes both match, but the name must match in full, so "-sessions" stays. A value
// goes too, whether separate or after "=", and a final "-session" without one is dropped alone.
TEST(WithoutToolkitOptionsTest, LeavesOurOptionsAndDropsTheToolkitsWithTheirValues) {
    struct Case {
        Arguments given;
        Arguments kept;
    };
    const Case cases[] = {
        {{"-session", "10d0c0ffee_1_0"}, {}},
        {{"--session", "10d0c0ffee_1_0", "-name", "fenra"}, {}},
        {{"-platform", "wayland", "-reverse", "-style=Fusion"}, {}},
        {{"-style", "Fusion", "--list", "--days", "3"}, {"--list", "--days", "3"}},
        {{"--list", "-display", ":1"}, {"--list"}},
        {{"--import", "a.vcf"}, {"--import", "a.vcf"}},
        {{"-sessions"}, {"-sessions"}},
        {{"--lists", "-x"}, {"--lists", "-x"}},
        {{"-session"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutToolkitOptions(c.given), c.kept) << ::testing::PrintToString(c.given);
    }
}

} // namespace
} // namespace fenra
