#include "core/file_system.h"
#include "data/database.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fenra {
namespace {

class RewriteCrashTest : public test::TempFolderTest {
protected:
    // Twenty entries on every day line make a file of some 150 kB, written in several chunks.
    void writeBase() {
        std::vector<std::string> lines;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= FileMonthDays[static_cast<std::size_t>(month - 1)]; ++day) {
                std::string line = emptyDayLine(month, day);
                for (int i = 0; i < 20; ++i) {
                    line += (i > 0 ? ",Person" : "Person") + std::to_string(i) + " (1950)";
                }
                lines.push_back(line);
            }
        }
        test::writeDatabaseWith(lines);
        base = test::readBytes(DatabaseFile);
        firstLineEnd = base.find("\r\n", base.find("Januari,  1:"));
    }

    std::string expectedAfter(long long added) const {
        std::string bytes = base;
        std::string entries;
        for (long long i = 0; i < added; ++i) {
            entries += ",New" + std::to_string(i) + " (1990)";
        }
        return bytes.insert(firstLineEnd, entries);
    }

    static long long addedIn(const std::string& bytes) {
        long long count = 0;
        for (std::size_t at = bytes.find(",New"); at != std::string::npos;
             at = bytes.find(",New", at + 1)) {
            ++count;
        }
        return count;
    }

    static void runAndKill(long long next, std::chrono::microseconds delay) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string first = std::to_string(next);
            ::execl(FENRA_ADD_BIRTHDAYS_LOOP, FENRA_ADD_BIRTHDAYS_LOOP, first.c_str(), nullptr);
            ::_exit(127);
        }
        ::usleep(static_cast<useconds_t>(delay.count()));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended by itself: " << status;
    }

    std::string base;
    std::size_t firstLineEnd = 0;
};

// The scratch files of killed writers stand in no later writer's way, and the user's own file
// at the scratch's name is never taken for one.
TEST_F(RewriteCrashTest, AKilledWriterLeavesTheOldOrTheNewDatabaseWhole) {
    writeBase();
    test::writeBytes(DatabaseScratchFile, "the user's own\r\n");
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delay(500, 20000);
    long long added = 0;
    // The last round leaves the loop a whole second: on a loaded machine (or under the sanitizers)
    // it may not even have started within the short delays.
    constexpr int rounds = 81;
    for (int round = 0; round < rounds; ++round) {
        const std::chrono::microseconds wait =
            round + 1 < rounds ? std::chrono::microseconds(delay(random)) : std::chrono::seconds(1);
        runAndKill(added, wait);
        ASSERT_TRUE(fileExists(DatabaseFile)) << "round " << round;
        const std::string bytes = test::readBytes(DatabaseFile);
        const long long now = addedIn(bytes);
        ASSERT_GE(now, added) << "round " << round;
        ASSERT_TRUE(bytes == expectedAfter(now)) << "round " << round << ": a damaged file";
        ASSERT_EQ(test::readBytes(DatabaseScratchFile), "the user's own\r\n") << "round " << round;
        added = now;
    }
    EXPECT_GT(added, 0) << "the loop never completed an addition";
}

} // namespace
} // namespace fenra
