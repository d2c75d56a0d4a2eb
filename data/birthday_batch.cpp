#include "data/birthday_batch.h"

#include "data/birthday_lookup.h"
#include "data/database.h"
#include "data/database_rewrite.h"
#include "data/day_line_edit.h"
#include "platform/core/conversion.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace fenra {

namespace {

using DayKey = std::pair<std::string, int>;

/// The month and day IsDayLineOf would match the line with.
std::optional<DayKey> dayKeyOf(std::string_view line) {
    const std::size_t comma = line.find(',');
    const std::size_t colon = line.find(':');
    if (comma == std::string_view::npos || colon == std::string_view::npos || colon < comma) {
        return std::nullopt;
    }
    const std::optional<int> day = TryStrToInt(line.substr(comma + 1, colon - comma - 1));
    if (!day) {
        return std::nullopt;
    }
    return DayKey{std::string(line.substr(0, comma)), *day};
}

// As NameExists compares a name with an entry.
std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// Works out what each day line gets; run over the file once to look and once to write, with
/// the same result both times.
class BatchPlan final {
public:
    explicit BatchPlan(const std::vector<NewBirthday>& birthdays)
        : birthdays_(birthdays), outcomes_(birthdays.size(), BatchOutcome::NoDayLine) {
        for (std::size_t i = 0; i < birthdays.size(); ++i) {
            byDay_[{birthdays[i].month, birthdays[i].day}].push_back(i);
        }
    }

    std::string lineWithNewEntries(std::string_view line) {
        const std::optional<DayKey> key = dayKeyOf(line);
        const auto found = key ? byDay_.find(*key) : byDay_.end();
        if (found == byDay_.end()) {
            return std::string(line);
        }
        std::set<std::string, std::less<>> names;
        ForEachEntry(EntriesTextOf(line), [&](std::string_view entry) {
            names.emplace(withoutTrailingBlanks(ListTextOf(entry)));
        });
        std::string result(line);
        for (const std::size_t index : found->second) {
            const NewBirthday& birthday = birthdays_[index];
            if (!IsDayLineOf(line, birthday.month, birthday.day)) {
                continue;
            }
            if (!names.emplace(birthday.name).second) {
                markAlreadyThere(index);
                continue;
            }
            AppendEntryTo(result, birthday.name, birthday.year);
            outcomes_[index] = BatchOutcome::Added;
        }
        return result;
    }

    const std::vector<BatchOutcome>& outcomes() const { return outcomes_; }

    bool addsAny() const {
        for (const BatchOutcome outcome : outcomes_) {
            if (outcome == BatchOutcome::Added) {
                return true;
            }
        }
        return false;
    }

private:
    // A second day line of the same date (a file edited by hand) gets the entry too, as Add
    // gives it to every matching line; the entry counts as added then.
    void markAlreadyThere(std::size_t index) {
        if (outcomes_[index] == BatchOutcome::NoDayLine) {
            outcomes_[index] = BatchOutcome::AlreadyThere;
        }
    }

    const std::vector<NewBirthday>& birthdays_;
    std::vector<BatchOutcome> outcomes_;
    std::map<DayKey, std::vector<std::size_t>> byDay_;
};

} // namespace

std::vector<BatchOutcome> AddBirthdays(const std::string& path,
                                       const std::vector<NewBirthday>& birthdays) {
    BatchPlan look(birthdays);
    ForEachDatabaseLine(path, [&](std::string_view line) {
        (void)look.lineWithNewEntries(line);
        return true;
    });
    if (!look.addsAny()) {
        return look.outcomes();
    }
    BatchPlan write(birthdays);
    RewriteDatabase(path, [&](std::string_view line) { return write.lineWithNewEntries(line); });
    return write.outcomes();
}

} // namespace fenra
