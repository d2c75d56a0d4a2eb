/*
 * Takes the people read from cards into the database and reports what became of them. Every person
 * with a birthday is first put into the form of typed fields and checked; those refused are noted
 * with a reason, and the rest go to addBirthdays in a single call. Its outcomes are then matched
 * back to the people by position.
 */
#include "exchange/birthday_import.h"

#include "core/code_page.h"
#include "data/birthday_batch.h"
#include "data/birthday_fields.h"
#include "data/database.h"
#include "exchange/composed_letters.h"

#include <algorithm>

namespace fenra {

namespace {

/// Why the Edit dialog would refuse the person, if it would.
std::optional<std::string> refusal(const TypedBirthday& fields, int currentYear) {
    const std::vector<FieldFault> faults = checkBirthdayFields({}, fields, false, currentYear);
    const auto has = [&](FieldFault fault) {
        return std::find(faults.begin(), faults.end(), fault) != faults.end();
    };
    // The order decides which reason is given when several apply; faults other than these three do
    // not refuse a person.
    if (has(FieldFault::NameCharacters)) {
        return "fenra.fdb cannot hold ( ) , or : in a name";
    }
    if (has(FieldFault::NameUnstorable)) {
        return "fenra.fdb cannot hold its characters";
    }
    if (has(FieldFault::Year)) {
        return "its year of birth " + fields.year.value_or("") + " is still to come";
    }
    return std::nullopt;
}

} // namespace

ImportReport importBirthdays(const std::string& databasePath, const CardFile& cards,
                             int currentYear) {
    ImportReport report;
    report.cards = cards.cards;
    report.unreadable = cards.unreadable;
    std::vector<NewBirthday> birthdays;
    std::vector<const CardPerson*> people;
    for (const CardPerson& person : cards.people) {
        if (!person.birthday) {
            ++report.withoutBirthday;
            continue;
        }
        const CardBirthday& date = *person.birthday;
        // Letters are composed before the conversion because Windows-1252 has é but no combining
        // accent. The month counts from 1, so March, 3, takes the name at index 2; year 0 stands
        // for no year and becomes empty text.
        const TypedBirthday fields{utf8ToCp1252(withComposedLetters(person.name)),
                                   std::to_string(date.day),
                                   FileMonthNames[static_cast<std::size_t>(date.month - 1)],
                                   date.year == 0 ? std::string() : std::to_string(date.year)};
        if (const auto reason = refusal(fields, currentYear)) {
            report.notStorable.add({person.name, *reason});
            continue;
        }
        birthdays.push_back({*fields.month, date.day, *fields.name, *fields.year});
        // Kept in step with birthdays, so outcome i belongs to person i; the pointers hold because
        // cards outlives the call.
        people.push_back(&person);
    }
    const std::vector<BatchOutcome> outcomes = addBirthdays(databasePath, birthdays);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        switch (outcomes[i]) {
        case BatchOutcome::Added:
            ++report.added;
            break;
        case BatchOutcome::AlreadyThere:
            ++report.alreadyThere;
            break;
        case BatchOutcome::NameElsewhere:
            report.notStorable.add({people[i]->name, "fenra.fdb has this name on another day"});
            break;
        case BatchOutcome::NoDayLine:
            report.notStorable.add({people[i]->name, "fenra.fdb has no line for its day"});
            break;
        }
    }
    return report;
}

} // namespace fenra
