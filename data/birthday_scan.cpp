#include "data/birthday_scan.h"

#include "core/conversion.h"
#include "core/errors.h"
#include "core/text_reader.h"
#include "data/countdown.h"
#include "data/database.h"
#include "data/date_line.h"
#include "data/day_number.h"
#include "data/moon.h"
#include "data/settings.h"

#include <algorithm>
#include <optional>

namespace fenra {

namespace {

constexpr int MonthsInYear = 12;
// A pass goes on this many days past the window before it stops.
constexpr int PassOverrun = 3;

bool isDayLine(std::string_view line) {
    return !line.empty() && line.front() != '!' && line.front() != FormFeed &&
           line.find(',') != std::string_view::npos && line.find(':') != std::string_view::npos;
}

// The lines after the header of one open database. The header ends with its first line that
// begins with a form feed; a header that lost that line ends before the first day line, so
// that the first month-end line is not taken for it.
class DatabaseBody {
public:
    explicit DatabaseBody(const std::string& path) : m_reader(path) {
        while (!m_reader.eof()) {
            m_reader.readLine(m_pending);
            if (!m_pending.empty() && m_pending.front() == FormFeed) {
                return;
            }
            if (isDayLine(m_pending)) {
                m_hasPending = true;
                return;
            }
        }
    }

    bool next(std::string& line) {
        if (m_hasPending) {
            m_hasPending = false;
            line.swap(m_pending);
            return true;
        }
        if (m_reader.eof()) {
            return false;
        }
        m_reader.readLine(line);
        return true;
    }

private:
    TextReader m_reader;
    std::string m_pending;
    bool m_hasPending = false;
};

// The day field: after the first comma and the one character behind it, up to the first
// colon, one leading blank removed. Empty for a line without comma or colon.
std::optional<std::string_view> dayFieldOf(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || line.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view day = line.substr(std::min(line.size(), comma + 2));
    day = day.substr(0, day.find(':'));
    if (!day.empty() && day.front() == ' ') {
        day.remove_prefix(1);
    }
    return day;
}

struct Pass {
    const ScanSettings& settings;
    const EntryFormat format;
    const bool turningAllowed;
    const int thisYear;
    const int todayNumber;
    ScanResult& result;
    long long lastDifference = 0;

    void run(const std::string& path, int yearOffset) {
        DatabaseBody body(path);
        std::string line;
        int month = 1;
        while (body.next(line)) {
            if (!line.empty() && (line.front() == FormFeed || line.front() == '!')) {
                ++month;
            } else if (month <= MonthsInYear) {
                dayLine(line, yearOffset, month);
            }
            if (lastDifference > static_cast<long long>(settings.lookForward) + PassOverrun) {
                return;
            }
        }
    }

    void dayLine(std::string_view line, int yearOffset, int month) {
        const std::optional<std::string_view> dayField = dayFieldOf(line);
        if (!dayField) {
            return;
        }
        const int day = strToInt(*dayField);
        const int birthdayNumber = dayNumber(day, month, thisYear + yearOffset);
        lastDifference = static_cast<long long>(birthdayNumber) - todayNumber;
        if (lastDifference < -static_cast<long long>(settings.lookBack) ||
            lastDifference > settings.lookForward) {
            return;
        }
        const std::string_view entries = entriesTextOf(line);
        if (day <= 0 || entries.empty()) {
            return;
        }
        if (lastDifference >= 0 && lastDifference <= settings.flagDaysBefore && turningAllowed) {
            result.flagStarts = true;
        }
        forEachEntry(entries, [&](std::string_view entry) {
            addBirthdayEntry(result.records, format, entry, thisYear, yearOffset, todayNumber,
                             birthdayNumber, month, day);
        });
    }
};

void setCounterLine(const ScanSettings& settings, int todayNumber, ScanResult& result) {
    try {
        result.counterLine =
            counterLineText(settings.countdownDate, settings.countdownTitle, todayNumber);
        if (settings.countdownDateOn && countdownDays(settings.countdownDate, todayNumber) == 0) {
            result.flagStarts = true;
        }
    } catch (const NumberFormatError& error) {
        result.countdownError = error.what();
    }
}

} // namespace

ScanSettings scanSettingsOf(const Settings& settings) {
    return {settings.lookBack,      settings.lookForward,    settings.flagDaysBefore,
            settings.showAge,       settings.shortDate,      settings.shortMoon,
            settings.countdownDate, settings.countdownTitle, settings.countdownDateOn};
}

void scanBirthdays(const std::string& databasePath, const LocalDateTime& today,
                   const LocaleNames& localeNames, const ScanSettings& settings,
                   bool turningAllowed, ScanResult& result) {
    const int todayNumber = dayNumber(today.day, today.month, today.year);
    result.dateLine = dateLineText(today, settings.shortDate, localeNames);
    setCounterLine(settings, todayNumber, result);
    result.moonLine = moonLineText(todayNumber, settings.shortMoon);

    Pass pass{settings,       {settings.showAge, settings.shortDate},
              turningAllowed, today.year,
              todayNumber,    result};
    for (const int yearOffset : {-1, 0, 1}) {
        pass.run(databasePath, yearOffset);
    }
    result.widths = columnWidthsOf(result.records);
    result.listLines = listLinesOf(result.records, result.widths);
    const std::size_t birthdays =
        result.records.past.size() + result.records.today.size() + result.records.future.size();
    result.toolTip = toolTipFor(birthdays);
}

} // namespace fenra
