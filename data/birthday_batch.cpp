#include "data/birthday_batch.h"

#include "core/conversion.h"
#include "data/birthday_lookup.h"
#include "data/database.h"
#include "data/database_rewrite.h"
#include "data/day_line_edit.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace fenra {

namespace {

using DayKey = std::pair<std::string, int>;

/// The month and day isDayLineOf would match the line with.
std::optional<DayKey> dayKeyOf(std::string_view line) {
    const std::size_t comma = line.find(',');
    const std::size_t colon = line.find(':');
    if (comma == std::string_view::npos || colon == std::string_view::npos || colon < comma) {
        return std::nullopt;
    }
    const std::optional<int> day = tryStrToInt(line.substr(comma + 1, colon - comma - 1));
    if (!day) {
        return std::nullopt;
    }
    return DayKey{std::string(line.substr(0, comma)), *day};
}

// As nameExists compares a name with an entry.
std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// Where each name of the file stands: the days of its day lines; a line that is no day line
/// (a file edited by hand) counts as a day of its own.
struct FileNames {
    std::map<std::string, std::set<std::optional<DayKey>>, std::less<>> days;
    std::set<DayKey> dayLines;
};

FileNames namesOf(const std::string& path) {
    FileNames names;
    forEachDatabaseLine(path, [&](std::string_view line) {
        const std::optional<DayKey> key = dayKeyOf(line);
        if (key) {
            names.dayLines.insert(*key);
        }
        forEachEntry(entriesTextOf(line), [&](std::string_view entry) {
            names.days[withoutTrailingBlanks(listTextOf(entry))].insert(key);
        });
        return true;
    });
    return names;
}

/// Decides each birthday in order, the ones added before it counting as in the file.
std::vector<BatchOutcome> outcomesOf(const std::vector<NewBirthday>& birthdays, FileNames names) {
    std::vector<BatchOutcome> outcomes;
    for (const NewBirthday& birthday : birthdays) {
        const DayKey key{birthday.month, birthday.day};
        const auto found = names.days.find(birthday.name);
        if (found != names.days.end()) {
            outcomes.push_back(found->second.count(key) != 0 ? BatchOutcome::AlreadyThere
                                                             : BatchOutcome::NameElsewhere);
        } else if (names.dayLines.count(key) == 0) {
            outcomes.push_back(BatchOutcome::NoDayLine);
        } else {
            names.days[birthday.name].insert(key);
            outcomes.push_back(BatchOutcome::Added);
        }
    }
    return outcomes;
}

} // namespace

std::vector<BatchOutcome> addBirthdays(const std::string& path,
                                       const std::vector<NewBirthday>& birthdays) {
    const std::vector<BatchOutcome> outcomes = outcomesOf(birthdays, namesOf(path));
    std::map<DayKey, std::vector<const NewBirthday*>> added;
    for (std::size_t i = 0; i < birthdays.size(); ++i) {
        if (outcomes[i] == BatchOutcome::Added) {
            added[{birthdays[i].month, birthdays[i].day}].push_back(&birthdays[i]);
        }
    }
    if (added.empty()) {
        return outcomes;
    }
    rewriteDatabase(path, [&](std::string_view line) {
        std::string result(line);
        const std::optional<DayKey> key = dayKeyOf(line);
        const auto found = key ? added.find(*key) : added.end();
        // Every day line of the date gets the entries, as Add gives it to every matching line.
        if (found != added.end()) {
            for (const NewBirthday* birthday : found->second) {
                appendEntryTo(result, birthday->name, birthday->year);
            }
        }
        return result;
    });
    return outcomes;
}

} // namespace fenra
