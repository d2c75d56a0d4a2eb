/*
 * Checks that a scan started ahead of time is handed over only when it still fits the moment it is
 * asked for. Each test starts an EarlyScan with one ScanInput and calls take() with the same or a
 * changed one: a match yields the outcome once, anything else yields nothing. A scan that failed
 * still yields an outcome, which carries the exception beside the lines made before it.
 */
#include "core/errors.h"
#include "core/file_system.h"
#include "data/database.h"
#include "gui/early_scan.h"
#include "tests/support/database_fixture.h"
#include "tests/support/dates.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <functional>
#include <gmock/gmock.h>

namespace fenra {
namespace {

// With 9 days ahead, a scan on 29 December reaches 7 January, so it covers both Ann on the 30th
// and Bo on 2 January.
ScanInput inputOn(const LocalDateTime& now) {
    ScanSettings settings;
    settings.lookBack = 1;
    settings.lookForward = 9;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    return {now, test::EnglishNames, settings, true};
}

class EarlyScanTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        test::writeDatabaseWith({"December, 30:Ann (1990)", "Januari,  2:Bo (1980)"});
    }
};

TEST_F(EarlyScanTest, ItsResultIsTheScanOfTheSameDayLaterOn) {
    EarlyScan early;
    early.start(DatabaseFile, inputOn(test::dateOf(29, 12, 2026)));
    ScanInput later = inputOn(test::dateOf(29, 12, 2026));
    // Only the hour differs from the input at the start, and the result must still count as
    // current.
    later.now.hour = 23;
    const std::optional<ScanOutcome> outcome = early.take(later);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->error);
    // A direct scan with the later input is the yardstick for the early one.
    const ScanOutcome own = runScan(DatabaseFile, {}, later);
    EXPECT_EQ(outcome->result.dateLine, own.result.dateLine);
    EXPECT_EQ(outcome->result.listLines, own.result.listLines);
    EXPECT_THAT(outcome->result.listLines[2], ::testing::SizeIs(2)) << "over the year's end";
    EXPECT_FALSE(early.take(later)) << "taken once";
}

TEST_F(EarlyScanTest, WhatChangedSinceItStartedGivesNothing) {
    const struct {
        const char* change;
        std::function<void(ScanInput&)> apply;
    } cases[] = {
        {"the next day", [](ScanInput& input) { input.now = test::dateOf(30, 12, 2026); }},
        {"another window", [](ScanInput& input) { input.settings.lookForward = 3; }},
        {"the flag stopped", [](ScanInput& input) { input.turningAllowed = false; }},
        {"another date separator", [](ScanInput& input) { input.localeNames.dateSeparator = '.'; }},
    };
    // Each change gets its own EarlyScan, so a refusal cannot come from an earlier take(). All
    // other input stays equal, which pins the refusal on that one change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        EarlyScan early;
        early.start(DatabaseFile, inputOn(test::dateOf(29, 12, 2026)));
        ScanInput now = inputOn(test::dateOf(29, 12, 2026));
        c.apply(now);
        EXPECT_FALSE(early.take(now));
    }
}

TEST_F(EarlyScanTest, AForgottenScanGivesNothing) {
    const ScanInput input = inputOn(test::dateOf(29, 12, 2026));
    EarlyScan early;
    early.start(DatabaseFile, input);
    early.forget();
    EXPECT_FALSE(early.take(input));
}

TEST_F(EarlyScanTest, AFailingReadKeepsItsErrorAndTheLinesBeforeIt) {
    // SetUp() wrote the file, so it is removed before the scan starts and the read must fail.
    deleteFile(DatabaseFile);
    EarlyScan early;
    const ScanInput input = inputOn(test::dateOf(29, 12, 2026));
    early.start(DatabaseFile, input);
    const std::optional<ScanOutcome> outcome = early.take(input);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->error);
    // The error is kept as an exception pointer; rethrowing it is the way to check its type.
    EXPECT_THROW(std::rethrow_exception(outcome->error), IoError);
    EXPECT_EQ(outcome->result.dateLine, "Today is Tuesday, 29 December 2026");
}

} // namespace
} // namespace fenra
