#include "cli/list_command.h"

#include "cli/list_settings.h"
#include "core/clock.h"
#include "core/code_page.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/file_system.h"
#include "core/locale_names.h"
#include "core/settings_ini.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/date_line.h"
#include "exchange/address_book_reading.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fenra {

namespace {

void printError(const std::string& text) {
    std::fprintf(stderr, "%s\n", cp1252ToUtf8(text).c_str());
}

// The window's own texts for a database that is not there.
std::string missingDatabaseText() {
    return fileExists("fenra.lst") ? "The file fenra.fdb is missing! Please run `fenrato2` first"
                                   : "The file fenra.fdb is missing! Please reinstall!";
}

// The lines in the window's order, each only when the window shows it, in UTF-8.
std::vector<std::string> shownLines(const Settings& settings, const LocalDateTime& today,
                                    const ScanResult& result) {
    std::vector<std::string> lines;
    if (settings.showDate) {
        // As the window shows it: in the user's language even where Windows-1252 cannot hold it.
        lines.push_back(dateLineText(today, settings.shortDate, userShownLocaleNames()));
    }
    if (settings.showCountdown && !result.countdownError) {
        lines.push_back(cp1252ToUtf8(result.counterLine));
    }
    if (settings.showMoon) {
        lines.push_back(cp1252ToUtf8(result.moonLine));
    }
    if (settings.showBirthdays) {
        for (const std::vector<std::string>& list : result.listLines) {
            lines.insert(lines.end(), list.begin(), list.end());
        }
    }
    return lines;
}

// desktop.conf as the window finds it: in XDG_CONFIG_HOME when that is an absolute path.
std::string desktopSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::string(config) + "/fenra/desktop.conf";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/fenra/desktop.conf";
}

// The address books the window shows; what cannot be read is told, one line per path.
std::vector<AddressBookPerson> addressBookPeople() {
    AddressBookRead read =
        readAddressBooks(iniArrayValues(desktopSettingsPath(), "addressBooks", "path"));
    for (const std::string& problem : read.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    return std::move(read.people);
}

// A full disk or a closed pipe is reported, never taken for a printed list.
int print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fprintf(stdout, "%s\n", line.c_str());
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        printError(ioErrorText(errno));
        return 1;
    }
    return 0;
}

} // namespace

int listBirthdays(const GivenOptions& options) {
    const std::optional<std::string> days = options.value("--days");
    // The options table has already refused a value that is no day count.
    const std::optional<int> lookForward = days ? tryStrToInt(*days) : std::nullopt;
    try {
        Settings settings = readSettingsWithoutWriting();
        settings.lookForward = lookForward.value_or(settings.lookForward);
        if (!fileExists(DatabaseFile)) {
            printError(missingDatabaseText());
            return 1;
        }
        const LocalDateTime today = currentDateTime();
        ScanResult result;
        scanBirthdays(DatabaseFile, addressBookPeople(), today, userLocaleNames(),
                      scanSettingsOf(settings), true, result);
        const int status = print(shownLines(settings, today, result));
        if (result.countdownError) {
            printError(*result.countdownError);
            return 1;
        }
        return status;
    } catch (const FenraError& error) {
        printError(error.what());
        return 1;
    }
}

} // namespace fenra
