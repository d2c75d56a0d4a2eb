#include "data/birthday_scan.h"

#include "core/ascii_case.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/text_reader.h"
#include "data/birthday_fields.h"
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

// One pass over the database for one year, the address-book people merged in at their days.
struct Pass {
    const ScanSettings& settings;
    const EntryFormat format;
    const bool turningAllowed;
    const int thisYear;
    const int todayNumber;
    const std::vector<const AddressBookPerson*>& people;
    ScanResult& result;
    int yearOffset = 0;
    std::size_t nextPerson = 0;
    long long lastDifference = 0;

    void run(const std::string& path, int offset) {
        yearOffset = offset;
        nextPerson = 0;
        readDatabase(path);
        addPeopleBefore(MonthsInYear + 1, 1, {});
    }

    void readDatabase(const std::string& path) {
        DatabaseBody body(path);
        std::string line;
        int month = 1;
        while (body.next(line)) {
            if (!line.empty() && (line.front() == FormFeed || line.front() == '!')) {
                ++month;
            } else if (month <= MonthsInYear) {
                dayLine(line, month);
            }
            if (lastDifference > static_cast<long long>(settings.lookForward) + PassOverrun) {
                return;
            }
        }
    }

    // Where a birthday of `day` and `month` falls, or nothing outside the window.
    std::optional<BirthdayPlace> placeOf(int day, int month) const {
        const int birthdayNumber = dayNumber(day, month, thisYear + yearOffset);
        const long long difference = static_cast<long long>(birthdayNumber) - todayNumber;
        if (difference < -static_cast<long long>(settings.lookBack) ||
            difference > settings.lookForward) {
            return std::nullopt;
        }
        return BirthdayPlace{thisYear, yearOffset, todayNumber, birthdayNumber, month, day};
    }

    void noteNear(const BirthdayPlace& place) {
        const long long difference = static_cast<long long>(place.birthdayNumber) - todayNumber;
        if (difference >= 0 && difference <= settings.flagDaysBefore && turningAllowed) {
            result.flagStarts = true;
        }
    }

    void dayLine(std::string_view line, int month) {
        const std::optional<std::string_view> dayField = dayFieldOf(line);
        if (!dayField) {
            return;
        }
        const int day = strToInt(*dayField);
        lastDifference =
            static_cast<long long>(dayNumber(day, month, thisYear + yearOffset)) - todayNumber;
        std::vector<std::string> shownNames;
        addPeopleBefore(month, day, {});
        const std::optional<BirthdayPlace> place = placeOf(day, month);
        const std::string_view entries = entriesTextOf(line);
        if (place && day > 0 && !entries.empty()) {
            noteNear(*place);
            forEachEntry(entries, [&](std::string_view entry) {
                shownNames.push_back(addBirthdayEntry(result.records, format, entry, *place));
            });
        }
        addPeopleBefore(month, day + 1, shownNames);
    }

    // Adds the people whose days come before that day, but those the file shows already.
    void addPeopleBefore(int month, int day, const std::vector<std::string>& shownNames) {
        for (; nextPerson < people.size() && dayBefore(*people[nextPerson], month, day);
             ++nextPerson) {
            const AddressBookPerson& person = *people[nextPerson];
            const std::optional<BirthdayPlace> place = placeOf(person.day, person.month);
            if (!place ||
                std::any_of(shownNames.begin(), shownNames.end(), [&](const std::string& shown) {
                    return sameName(shown, person.name);
                })) {
                continue;
            }
            noteNear(*place);
            addPersonEntry(result.records, format, person.name, person.year, *place);
        }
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

    const std::vector<const AddressBookPerson*> ordered = inDayOrder(people);
    Pass pass{settings,       {settings.showAge, settings.shortDate},
              turningAllowed, today.year,
              todayNumber,    ordered,
              result};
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
