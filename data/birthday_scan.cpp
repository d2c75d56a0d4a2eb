#include "data/birthday_scan.h"

#include "core/ascii_case.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "data/birthday_fields.h"
#include "data/countdown.h"
#include "data/database.h"
#include "data/database_body.h"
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

bool dayBefore(const AddressBookPerson& person, int month, int day) {
    return person.month < month || (person.month == month && person.day < day);
}

bool sameDay(const AddressBookPerson& a, const AddressBookPerson& b) {
    return a.month == b.month && a.day == b.day;
}

// Address-book people in the order of their days, each person once a day.
std::vector<const AddressBookPerson*> inDayOrder(std::span<const AddressBookPerson> people) {
    std::vector<const AddressBookPerson*> ordered;
    ordered.reserve(people.size());
    for (const AddressBookPerson& person : people) {
        ordered.push_back(&person);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return dayBefore(*a, b->month, b->day); });
    std::vector<const AddressBookPerson*> once;
    std::size_t dayStart = 0;
    for (const AddressBookPerson* person : ordered) {
        if (!once.empty() && !sameDay(*once.back(), *person)) {
            dayStart = once.size();
        }
        if (std::none_of(once.begin() + static_cast<std::ptrdiff_t>(dayStart), once.end(),
                         [&](const auto* shown) { return sameName(shown->name, person->name); })) {
            once.push_back(person);
        }
    }
    return once;
}

// A day line in a year's window, or a person of an address book; the records are made of it once
// the years' sizes are known, so that no record is moved.
struct Found {
    BirthdayPlace place;
    std::string entries;
    const AddressBookPerson* person = nullptr;
    // Of the day of the day line found just before: shown only when that line does not name them.
    bool besideDayLine = false;
};

// As many entries as forEachEntry can give, or one more.
std::size_t entryRoomOf(std::string_view entries) {
    return 1 + static_cast<std::size_t>(std::count(entries.begin(), entries.end(), ','));
}

// Whether the names from `first` to before `end` hold `name`.
bool namesOneOf(const ListColumns& record, std::size_t first, std::size_t end,
                const std::string& name) {
    return std::any_of(record.names.begin() + static_cast<std::ptrdiff_t>(first),
                       record.names.begin() + static_cast<std::ptrdiff_t>(end),
                       [&](const std::string& shown) { return sameName(shown, name); });
}

// One of the three years the scan places each day line in: last year, this year, next year.
// Each goes as its own pass over the file would, up to the pass's early stop.
struct YearPass {
    explicit YearPass(int offset) : yearOffset(offset) {}

    int yearOffset;
    std::vector<Found> found;
    bool flagStarts = false;
    std::size_t nextPerson = 0;
    // The difference of this year's latest day line; none before its first.
    std::optional<long long> lastDifference;
    bool stopped = false;
};

// The three years go through one reading of the file side by side; their records join in the
// years' order once it is known how far each year's own pass would have read. A pass stops
// after a line once its last day line lies past the window; before its first day line, the
// last one it knows is the year before's.
class YearsScan {
public:
    YearsScan(const ScanSettings& settings, const LocalDateTime& today, bool turningAllowed,
              const std::vector<const AddressBookPerson*>& people, ScanResult& result)
        : m_settings(settings), m_format{settings.showAge, settings.shortDate},
          m_turningAllowed(turningAllowed), m_thisYear(today.year),
          m_todayNumber(dayNumber(today.day, today.month, today.year)), m_people(people),
          m_result(result) {}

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
        for (YearPass& year : m_years) {
            stop(year);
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
        while (anyRunning() && body.nextHead(line)) {
            bool hadDay = false;
            if (!line.empty() && (line.front() == FormFeed || line.front() == '!')) {
                ++month;
            } else if (month <= MonthsInYear) {
                hadDay = dayLine(body, line, month);
            }
            if (firstLine) {
                m_firstLineWithoutDay = !hadDay;
                firstLine = false;
            }
            for (YearPass& year : m_years) {
                if (!year.stopped && year.lastDifference && *year.lastDifference > stopAfter()) {
                    stop(year);
                }
            }
        }
    }

    // Ends a year's pass: the people after the line it stopped at come last.
    void stop(YearPass& year) {
        if (!year.stopped) {
            year.stopped = true;
            addPeopleBefore(year, MonthsInYear + 1, 1, false);
        }
    }

    // Reads the entries of a day line only when a year has the day in its window.
    bool dayLine(DatabaseBody& body, std::string& line, int month) {
        if (!dayFieldInHead(line)) {
            body.readRest(line);
        }
        const std::optional<std::string_view> dayField = dayFieldOf(line);
        if (!dayField) {
            return false;
        }
        const std::optional<int> day = tryStrToInt(*dayField);
        if (!day) {
            // The line is read first, so that a line too long to read still fails as such.
            body.readRest(line);
            strToInt(*dayFieldOf(line));
        }
        if (std::any_of(m_years.begin(), m_years.end(), [&](const YearPass& year) {
                return !year.stopped && *day > 0 && placeOf(year, *day, month);
            })) {
            body.readRest(line);
        }
        const std::string_view entries = entriesTextOf(line);
        for (YearPass& year : m_years) {
            if (!year.stopped) {
                dayLineOf(year, *day, month, entries);
            }
        }
        return true;
    }

    long long differenceOf(const YearPass& year, int day, int month) const {
        return static_cast<long long>(dayNumber(day, month, m_thisYear + year.yearOffset)) -
               m_todayNumber;
    }

    // Where a birthday of `day` and `month` falls in that year, or nothing outside the window.
    std::optional<BirthdayPlace> placeOf(const YearPass& year, int day, int month) const {
        const long long difference = differenceOf(year, day, month);
        if (difference < -static_cast<long long>(m_settings.lookBack) ||
            difference > m_settings.lookForward) {
            return std::nullopt;
        }
        return BirthdayPlace{m_thisYear,    year.yearOffset,
                             m_todayNumber, static_cast<int>(difference + m_todayNumber),
                             month,         day};
    }

    void noteNear(YearPass& year, const BirthdayPlace& place) const {
        const long long difference = static_cast<long long>(place.birthdayNumber) - m_todayNumber;
        if (difference >= 0 && difference <= m_settings.flagDaysBefore && m_turningAllowed) {
            year.flagStarts = true;
        }
    }

    void dayLineOf(YearPass& year, int day, int month, std::string_view entries) {
        year.lastDifference = differenceOf(year, day, month);
        addPeopleBefore(year, month, day, false);
        const std::optional<BirthdayPlace> place = placeOf(year, day, month);
        const bool found = place && day > 0 && !entries.empty();
        if (found) {
            noteNear(year, *place);
            year.found.push_back({*place, std::string(entries)});
        }
        addPeopleBefore(year, month, day + 1, found);
    }

    void addPeopleBefore(YearPass& year, int month, int day, bool besideDayLine) {
        for (;
             year.nextPerson < m_people.size() && dayBefore(*m_people[year.nextPerson], month, day);
             ++year.nextPerson) {
            const AddressBookPerson& person = *m_people[year.nextPerson];
            if (const std::optional<BirthdayPlace> place =
                    placeOf(year, person.day, person.month)) {
                noteNear(year, *place);
                year.found.push_back({*place, {}, &person, besideDayLine});
            }
        }
    }

    // A year whose pass would have stopped right after the first line, as that line held no
    // day and the year before's last day lay past the window: the people alone are its own.
    void keepPeopleOnly(YearPass& year) {
        year.found.clear();
        year.flagStarts = false;
        year.nextPerson = 0;
        year.stopped = false;
        stop(year);
    }

    // Takes each year into the result as far as its pass would have read, up to the first
    // pass that would still be reading when the reading ended early; false when there is one.
    bool join(bool readToTheEnd) {
        long long carried = 0;
        std::size_t taken = 0;
        bool complete = true;
        for (YearPass& year : m_years) {
            const bool stoppedAtFirstLine = m_firstLineWithoutDay && carried > stopAfter();
            if (stoppedAtFirstLine) {
                keepPeopleOnly(year);
            }
            ++taken;
            m_result.flagStarts = m_result.flagStarts || year.flagStarts;
            if (stoppedAtFirstLine) {
                continue;
            }
            if (!year.stopped && !readToTheEnd) {
                complete = false;
                break;
            }
            carried = year.lastDifference.value_or(carried);
        }
        addRecords(std::span(m_years.data(), taken));
        return complete;
    }

    void addRecords(std::span<const YearPass> years) {
        reserveRecords(years);
        DisplayRecords& records = m_result.records;
        const ListColumns* lineRecord = nullptr;
        std::size_t lineFirst = 0;
        std::size_t lineEnd = 0;
        for (const YearPass& year : years) {
            for (const Found& found : year.found) {
                if (!found.person) {
                    lineRecord = &recordFor(records, found.place);
                    lineFirst = lineRecord->size();
                    forEachEntry(found.entries, [&](std::string_view entry) {
                        addBirthdayEntry(records, m_format, entry, found.place);
                    });
                    lineEnd = lineRecord->size();
                } else if (!found.besideDayLine ||
                           !namesOneOf(*lineRecord, lineFirst, lineEnd, found.person->name)) {
                    addPersonEntry(records, m_format, found.person->name, found.person->year,
                                   found.place);
                }
            }
        }
    }

    void reserveRecords(std::span<const YearPass> years) {
        DisplayRecords& records = m_result.records;
        std::array<std::pair<ListColumns*, std::size_t>, 3> room = {
            {{&records.past, 0}, {&records.today, 0}, {&records.future, 0}}};
        for (const YearPass& year : years) {
            for (const Found& found : year.found) {
                const ListColumns* record = &recordFor(records, found.place);
                for (auto& [list, count] : room) {
                    count += list == record ? (found.person ? 1 : entryRoomOf(found.entries)) : 0;
                }
            }
        }
        for (auto& [list, count] : room) {
            for (ColumnTexts* texts : {&list->dates, &list->names, &list->ages}) {
                texts->reserve(list->size() + count);
            }
        }
    }

    const ScanSettings& m_settings;
    const EntryFormat m_format;
    const bool m_turningAllowed;
    const int m_thisYear;
    const int m_todayNumber;
    const std::vector<const AddressBookPerson*>& m_people;
    ScanResult& m_result;
    std::array<YearPass, 3> m_years{YearPass(-1), YearPass(0), YearPass(1)};
    bool m_firstLineWithoutDay = false;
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

bool sameName(std::string_view a, std::string_view b) {
    return sameIgnoringAsciiCase(trimBlanks(a), trimBlanks(b));
}

ScanSettings scanSettingsOf(const Settings& settings) {
    return {settings.lookBack,      settings.lookForward,    settings.flagDaysBefore,
            settings.showAge,       settings.shortDate,      settings.shortMoon,
            settings.countdownDate, settings.countdownTitle, settings.countdownDateOn};
}

void scanBirthdays(const std::string& databasePath, const LocalDateTime& today,
                   const LocaleNames& localeNames, const ScanSettings& settings,
                   bool turningAllowed, ScanResult& result) {
    scanBirthdays(databasePath, {}, today, localeNames, settings, turningAllowed, result);
}

void scanBirthdays(const std::string& databasePath, std::span<const AddressBookPerson> people,
                   const LocalDateTime& today, const LocaleNames& localeNames,
                   const ScanSettings& settings, bool turningAllowed, ScanResult& result) {
    const int todayNumber = dayNumber(today.day, today.month, today.year);
    result.dateLine = dateLineText(today, settings.shortDate, localeNames);
    setCounterLine(settings, todayNumber, result);
    result.moonLine = moonLineText(todayNumber, settings.shortMoon);

    YearsScan(settings, today, turningAllowed, inDayOrder(people), result).run(databasePath);
    result.widths = columnWidthsOf(result.records);
    result.listLines = listLinesOf(result.records, result.widths);
    const std::size_t birthdays =
        result.records.past.size() + result.records.today.size() + result.records.future.size();
    result.toolTip = toolTipFor(birthdays);
}

} // namespace fenra
