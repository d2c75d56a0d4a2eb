/*
 * Turns an import's counts and lists into lines of text. reportLines puts the totals first and has
 * addListed append the details of each kind right after that kind's own count, so the order of the
 * calls is the order on the screen. Details pass through visibleControls, since names and reasons
 * may carry text from the card file.
 */
#include "exchange/import_report.h"

#include "exchange/visible_text.h"

#include <algorithm>

namespace fenra {

namespace {

template <typename Item, typename Describe>
void addListed(std::vector<std::string>& lines, const CountedList<Item>& items,
               std::size_t listedAtMost, Describe&& describe) {
    // `listed` can't exceed items.count, so the subtraction below can't wrap. With 1500 refused,
    // 1000 of them kept and a limit of 20, it lists 20 and says "and 1480 more"; without a limit
    // it lists 1000 and says "and 500 more".
    const std::size_t listed = std::min(items.first.size(), listedAtMost);
    for (std::size_t i = 0; i < listed; ++i) {
        lines.push_back("  " + visibleControls(describe(items.first[i])));
    }
    if (items.count > listed) {
        lines.push_back("  and " + std::to_string(items.count - listed) + " more");
    }
}

} // namespace

std::vector<std::string> reportLines(const ImportReport& report, std::size_t listedAtMost) {
    std::vector<std::string> lines{
        "Cards read: " + std::to_string(report.cards),
        "Added: " + std::to_string(report.added),
        "Already there: " + std::to_string(report.alreadyThere),
        "Without a birthday: " + std::to_string(report.withoutBirthday),
        "Not storable: " + std::to_string(report.notStorable.count),
    };
    addListed(lines, report.notStorable, listedAtMost,
              [](const RefusedPerson& person) { return person.name + ": " + person.reason; });
    lines.push_back("Unreadable cards: " + std::to_string(report.unreadable.count));
    addListed(lines, report.unreadable, listedAtMost, [](const UnreadableCard& card) {
        return "card " + std::to_string(card.number) + " at line " + std::to_string(card.line) +
               ": " + card.reason;
    });
    return lines;
}

} // namespace fenra
