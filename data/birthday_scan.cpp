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

// One of the three years the scan looks into: last year, this year and next year.
struct YearPass {
    explicit YearPass(int offset) : yearOffset(offset) {}

    int yearOffset;
    DisplayRecords records;
    bool flagStarts = false;
    // The difference of this year's latest day line; none before its first.
    std::optional<long long> lastDifference;
    // Its first line held no day: a pass of its own would have stopped right after it, had
    // the difference it took over from the year before lain past the window.
    bool beganWithoutDay = false;
    bool stopped = false;
};

void appendRecords(ListColumns& to, ListColumns& from) {
    for (std::size_t k = 0; k < from.size(); ++k) {
        to.add(std::move(from.dates[k]), std::move(from.names[k]), std::move(from.ages[k]));
    }
}

// The three years go through one reading of the file side by side, each as the pass of its
// own that Fenra for Windows makes; their results join in the years' order once it is known
// how far each of those passes would have read.
class YearsScan {
public:
    YearsScan(const ScanSettings& settings, const LocalDateTime& today, bool turningAllowed,
              ScanResult& result)
        : m_settings(settings), m_format{settings.showAge, settings.shortDate},
          m_turningAllowed(turningAllowed), m_thisYear(today.year),
          m_todayNumber(dayNumber(today.day, today.month, today.year)), m_result(result) {}

    void run(const std::string& path) {
        try {
            read(path);
        } catch (...) {
            // Passes that all stopped before the failure never met it.
            if (!join(false)) {
                throw;
            }
            return;
        }
        join(true);
    }

private:
    long long stopAfter() const {
        return static_cast<long long>(m_settings.lookForward) + PassOverrun;
    }

    bool anyRunning() const {
        return std::any_of(m_years.begin(), m_years.end(),
                           [](const YearPass& year) { return !year.stopped; });
    }

    void read(const std::string& path) {
        DatabaseBody body(path);
        std::string line;
        int month = 1;
        bool firstLine = true;
        while (anyRunning() && body.next(line)) {
            if (!line.empty() && (line.front() == FormFeed || line.front() == '!')) {
                ++month;
            } else if (month <= MonthsInYear) {
                dayLine(line, month);
            }
            for (YearPass& year : m_years) {
                year.beganWithoutDay = year.beganWithoutDay || (firstLine && !year.lastDifference);
                year.stopped =
                    year.stopped || (year.lastDifference && *year.lastDifference > stopAfter());
            }
            firstLine = false;
        }
    }

    void dayLine(std::string_view line, int month) {
        const std::optional<std::string_view> dayField = dayFieldOf(line);
        if (!dayField) {
            return;
        }
        const int day = strToInt(*dayField);
        const std::string_view entries = entriesTextOf(line);
        for (YearPass& year : m_years) {
            if (!year.stopped) {
                dayLineOf(year, day, month, entries);
            }
        }
    }

    void dayLineOf(YearPass& year, int day, int month, std::string_view entries) {
        const int birthdayNumber = dayNumber(day, month, m_thisYear + year.yearOffset);
        const long long difference = static_cast<long long>(birthdayNumber) - m_todayNumber;
        year.lastDifference = difference;
        if (difference < -static_cast<long long>(m_settings.lookBack) ||
            difference > m_settings.lookForward || day <= 0 || entries.empty()) {
            return;
        }
        if (difference >= 0 && difference <= m_settings.flagDaysBefore && m_turningAllowed) {
            year.flagStarts = true;
        }
        forEachEntry(entries, [&](std::string_view entry) {
            addBirthdayEntry(year.records, m_format, entry, m_thisYear, year.yearOffset,
                             m_todayNumber, birthdayNumber, month, day);
        });
    }

    // Takes each year into the result as far as its pass would have read, up to the first
    // pass that would still be reading when the reading ended early; false when there is one.
    bool join(bool readToTheEnd) {
        long long carried = 0;
        for (YearPass& year : m_years) {
            if (year.beganWithoutDay && carried > stopAfter()) {
                continue;
            }
            appendRecords(m_result.records.past, year.records.past);
            appendRecords(m_result.records.today, year.records.today);
            appendRecords(m_result.records.future, year.records.future);
            m_result.flagStarts = m_result.flagStarts || year.flagStarts;
            if (!year.stopped && !readToTheEnd) {
                return false;
            }
            carried = year.lastDifference.value_or(carried);
        }
        return true;
    }

    const ScanSettings& m_settings;
    const EntryFormat m_format;
    const bool m_turningAllowed;
    const int m_thisYear;
    const int m_todayNumber;
    ScanResult& m_result;
    std::array<YearPass, 3> m_years{YearPass(-1), YearPass(0), YearPass(1)};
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

    YearsScan(settings, today, turningAllowed, result).run(databasePath);
    result.widths = columnWidthsOf(result.records);
    result.listLines = listLinesOf(result.records, result.widths);
    const std::size_t birthdays =
        result.records.past.size() + result.records.today.size() + result.records.future.size();
    result.toolTip = toolTipFor(birthdays);
}

} // namespace fenra
