/*
 * Checks the command line reader against a small table of options. readOptions matches the
 * arguments with the table and gives back either an error text or the command to run with its
 * values; usageText builds the help from the same table. A row with a function is a command, and a
 * row without one names the command it goes with.
 */
#include "cli/program_options.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

// Never called by these tests: readOptions only picks the command and leaves running it to the
// caller.
int run(const GivenOptions&) {
    return 0;
}

bool isSmall(std::string_view value) {
    return value.size() == 1;
}

// An empty second column means that the option takes no value; otherwise it is the value's name in
// errors and help. The last two columns, where present, check the value and say what it must be.
constexpr ProgramOption Table[] = {
    {"--list", "", "print the lists", run, ""},
    {"--days", "N", "look N days ahead", nullptr, "--list"},
    {"--width", "W", "lists W wide", nullptr, "--list", isSmall, "one character"},
    {"--import", "FILE", "read a file", run, ""},
    {"--version", "", "print the version", run, ""},
};

TEST(ReadOptionsTest, FindsTheCommandAndItsValues) {
    struct Case {
        std::vector<std::string> arguments;
        std::string_view command;
        std::string_view option;
        std::string value;
    };
    // An option that needs a value takes the next argument whatever it looks like, so -2 and
    // --list.vcf are values here. Only an argument read as an option is split at "=", which leaves
    // a=b.vcf whole. An option may also stand before its command.
    const Case cases[] = {
        {{"--list"}, "--list", "--list", ""},
        {{"--list", "--days", "3"}, "--list", "--days", "3"},
        {{"--days", "3", "--list"}, "--list", "--days", "3"},
        {{"--list", "--days=14"}, "--list", "--days", "14"},
        {{"--list", "--days", "-2"}, "--list", "--days", "-2"},
        {{"--list", "--days="}, "--list", "--days", ""},
        {{"--import", "a=b.vcf"}, "--import", "--import", "a=b.vcf"},
        {{"--import", "--list.vcf"}, "--import", "--import", "--list.vcf"},
        {{"--list", "--width", "8"}, "--list", "--width", "8"},
    };
    for (const Case& c : cases) {
        const OptionsRequest request = readOptions(Table, c.arguments);
        ASSERT_EQ(request.error, "") << c.arguments.front();
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(request.command, nullptr);
        EXPECT_EQ(request.command->name, c.command);
        EXPECT_EQ(request.options.value(c.option), c.value) << c.arguments.front();
    }
}

TEST(ReadOptionsTest, RefusesWhatItCannotRun) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The last row has two faults, a bad value and no --list. The value is the one reported, so it
    // is checked before the options are matched with their command.
    const Case cases[] = {
        {{"--lists"}, "unknown option '--lists'"},
        {{"-list"}, "unknown option '-list'"},
        {{"list"}, "unknown option 'list'"},
        {{""}, "unknown option ''"},
        {{"--list", "extra"}, "unknown option 'extra'"},
        {{"--list", "--days"}, "'--days' needs a value N"},
        {{"--list=yes"}, "'--list' takes no value"},
        {{"--list", "--list"}, "'--list' is given twice"},
        {{"--list", "--days", "1", "--days", "2"}, "'--days' is given twice"},
        {{"--days", "3"}, "'--days' goes with '--list'"},
        {{"--import", "a.vcf", "--days", "3"}, "'--days' goes with '--list'"},
        {{"--list", "--version"}, "'--list' and '--version' cannot be given together"},
        {{"--list", "--width", "80"}, "'--width' needs one character, not '80'"},
        {{"--list", "--width="}, "'--width' needs one character, not ''"},
        {{"--width=80"}, "'--width' needs one character, not '80'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readOptions(Table, c.arguments).error, c.error) << c.arguments.front();
    }
}

// Neither a command nor an error: the caller has to tell this case by the null command. It stands
// apart from the tables above, whose messages read the first argument.
TEST(ReadOptionsTest, NoArgumentsAskForNoCommand) {
    const OptionsRequest request = readOptions(Table, {});
    EXPECT_EQ(request.command, nullptr);
    EXPECT_EQ(request.error, "");
}

// The help texts start two blanks after the longest name with its value: "--import FILE" has 13
// characters, so "--list" with 6 is followed by 9 blanks.
TEST(UsageTextTest, AlignsTheHelpOfEveryOption) {
    EXPECT_EQ(usageText(Table, "fenra"),
              "Usage: fenra [OPTION]...\n"
              "Without options, Fenra opens its window in the current folder.\n\n"
              "  --list         print the lists\n"
              "  --days N       look N days ahead\n"
              "  --width W      lists W wide\n"
              "  --import FILE  read a file\n"
              "  --version      print the version\n");
}

} // namespace
} // namespace fenra
