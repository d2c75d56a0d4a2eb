/*
 * Finds birthdays among the address books' people and formats them as output lines of the search.
 * Both public functions only supply a test; hitsOf() builds each person's day line and list text,
 * applies the test and leaves out lines that are already listed. The hits keep the order of the
 * people.
 */
#include "gui/address_book_search.h"

#include "data/birthday_search.h"
#include "data/database.h"

#include <algorithm>

namespace fenra {

namespace {

// What the search lists of the entry the file would hold for the person.
std::string listTextOf(const AddressBookPerson& person) {
    // The qualified name reaches the function declared in fenra itself; without it the call would
    // find this one. A person named Ann is passed on as "Ann (1970)", or as "Ann" when the year is
    // 0.
    return fenra::listTextOf(
        person.year > 0 ? person.name + " (" + std::to_string(person.year) + ")" : person.name);
}

// Blanks around the line and upper or lower case make no difference here.
bool isFileHit(const QString& line, const QStringList& fileHits) {
    const QString person = line.trimmed();
    return std::any_of(fileHits.begin(), fileHits.end(), [&](const QString& hit) {
        return hit.trimmed().compare(person, Qt::CaseInsensitive) == 0;
    });
}

template <typename Test>
QStringList hitsOf(std::span<const AddressBookPerson> people, const QStringList& fileHits,
                   Test takes) {
    QStringList hits;
    for (const AddressBookPerson& person : people) {
        const std::string dayLine = emptyDayLine(person.month, person.day);
        const std::string listText = listTextOf(person);
        if (!takes(dayLine, listText)) {
            continue;
        }
        // Month names and days are ASCII, so the line is the name's UTF-8.
        const QString line =
            QString::fromStdString(hitLine(monthTextOf(dayLine), dayTextOf(dayLine), listText));
        // Unlike the check against the file's hits, the one against earlier hits is exact: two
        // people whose lines differ only in case are both listed.
        if (!isFileHit(line, fileHits) && !hits.contains(line)) {
            hits << line;
        }
    }
    return hits;
}

} // namespace

QStringList peopleHitsByName(std::span<const AddressBookPerson> people, const QString& text,
                             bool matchCase, const QStringList& fileHits) {
    // Every text contains the empty one, so without this an empty search would list everybody.
    if (text.isEmpty()) {
        return {};
    }
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return hitsOf(people, fileHits, [&](const std::string&, const std::string& listText) {
        return QString::fromStdString(listText).contains(text, sensitivity);
    });
}

QStringList peopleHitsByDate(std::span<const AddressBookPerson> people, std::string_view day,
                             std::string_view month, const QStringList& fileHits) {
    // Day and month go to dayLineMatches() unchanged; the list text plays no part.
    return hitsOf(people, fileHits, [&](const std::string& dayLine, const std::string&) {
        return dayLineMatches(dayLine, day, month);
    });
}

} // namespace fenra
