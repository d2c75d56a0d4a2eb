/*
 * Finds birthday entries by walking the database once per search and handing each hit to the
 * caller's sink. Both searches first choose whole lines, then split a chosen line into entries:
 * the name search tests each entry again, the date search takes all of them. Nothing is collected
 * here, so hits arrive while the file is being read, and a read error can follow hits already
 * given.
 */
#include "data/birthday_search.h"

#include "core/lower_case.h"
#include "core/text_reader.h"
#include "data/birthday_lookup.h"
#include "data/database.h"
#include "data/display_lists.h"

namespace fenra {

namespace {

// The blank between month and day is not counted: "December" and "2" make 9, so 4 blanks follow
// and the colon stands after 14 characters.
constexpr std::size_t HitColumn = 13;

bool occursIn(std::string_view text, std::string_view subject, bool matchCase) {
    if (text.empty()) {
        return false;
    }
    if (matchCase) {
        return subject.find(text) != std::string_view::npos;
    }
    return ansiLowerCase(subject).find(ansiLowerCase(text)) != std::string::npos;
}

void walkDayLine(std::string_view line, const std::function<bool(std::string_view)>& test,
                 const HitSink& hit) {
    const std::string_view month = monthTextOf(line);
    const std::string_view day = dayTextOf(line);
    forEachEntry(entriesTextOf(line), [&](std::string_view entry) {
        const std::string listText = listTextOf(entry);
        if (test(listText)) {
            // The list text lives only for this call, so a sink that keeps it must copy it.
            hit(month, day, listText);
        }
    });
}

// The two characters after the first comma and its blank, one leading blank removed.
bool dayPartIs(std::string_view line, std::string_view day) {
    const std::size_t comma = line.find(',');
    // Keeps the start of substr within the line, as it throws beyond the end.
    if (comma == std::string_view::npos || comma + 2 > line.size()) {
        return false;
    }
    std::string_view part = line.substr(comma + 2, 2);
    if (!part.empty() && part.front() == ' ') {
        part.remove_prefix(1);
    }
    return part == day;
}

bool dayGiven(std::string_view day) {
    return !day.empty() && day != "0";
}

} // namespace

bool dayLineMatches(std::string_view line, std::string_view day, std::string_view month) {
    if (!dayGiven(day)) {
        return occursIn(month, monthTextOf(line), false);
    }
    if (month.empty()) {
        return !line.empty() && line.front() != FormFeed && dayPartIs(line, day);
    }
    // The month is looked for before the colon only, so an entry named June brings no hit by
    // itself; without a colon the whole line is searched.
    const std::string_view dateText = line.substr(0, line.find(':'));
    return dayTextOf(line) == day && dateText.find(month) != std::string_view::npos;
}

void searchByName(const std::string& path, std::string_view text, bool matchCase,
                  const HitSink& hit) {
    const auto holdsText = [&](std::string_view subject) {
        return occursIn(text, subject, matchCase);
    };
    forEachDatabaseLine(path, [&](std::string_view line) {
        // A first sieve: the line may pass because of its month or another entry, hence the second
        // test on each list text.
        if (holdsText(line)) {
            walkDayLine(line, holdsText, hit);
        }
        return true;
    });
}

void searchByDate(const std::string& path, std::string_view day, std::string_view month,
                  const HitSink& hit) {
    if (!dayGiven(day) && month.empty()) {
        TextReader opened(path); // nothing to look for, but a missing file is still reported
        return;
    }
    forEachDatabaseLine(path, [&](std::string_view line) {
        if (dayLineMatches(line, day, month)) {
            walkDayLine(
                line, [](std::string_view) { return true; }, hit);
        }
        return true;
    });
}

std::string hitLine(std::string_view month, std::string_view day, std::string_view listText) {
    std::string line;
    line.append(month).append(" ").append(day);
    line += padToColumn(month.size() + day.size(), HitColumn);
    line.append(": ").append(listText);
    return line;
}

} // namespace fenra
