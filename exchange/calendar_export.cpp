#include "exchange/calendar_export.h"

#include "core/code_page.h"

#include <cstdio>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>
#include <string>

namespace fenra {

namespace {

// Events of people whose year of birth is not known start in this year: a leap year, and not
// 1970, whose 1 January calcurse refuses as the start of its clock.
constexpr int UnknownYear = 1972;
constexpr int LastYear = 9999;
constexpr std::string_view CalendarEnd = "END:VCALENDAR\r\n";

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

/// One yearly event: its first day, the rule's interval in years, and what its UID adds.
struct Recurrence {
    icaltimetype first;
    int interval = 1;
    bool onlyLeapDays = false;
    std::string part;
};

icaltimetype dateOf(int year, int month, int day) {
    icaltimetype date = icaltime_null_date();
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

// A year of five digits (a file edited by hand) has no place in a calendar date.
bool yearKnown(const StoredBirthday& birthday) {
    return birthday.year > 0 && birthday.year <= LastYear;
}

/// The first year from `start` on that leaves `remainder` divided by `divisor`.
int firstYearFrom(int start, int divisor, int remainder) {
    return start + ((remainder - start % divisor) % divisor + divisor) % divisor;
}

/// 29 February comes every leap year on its own day; 1 March stands in for it in the three
/// years after each leap year, and in the century years that are not leap years, each of these
/// six kinds of year a rule of a fixed interval.
std::vector<Recurrence> leapDayRecurrences(int start) {
    std::vector<Recurrence> recurrences;
    recurrences.push_back({dateOf(firstYearFrom(start, 4, 0), 2, 29), 1, true, ""});
    for (int remainder = 1; remainder < 4; ++remainder) {
        recurrences.push_back({dateOf(firstYearFrom(start, 4, remainder), 3, 1), 4, false,
                               "-common" + std::to_string(remainder)});
    }
    for (int century = 1; century < 4; ++century) {
        recurrences.push_back({dateOf(firstYearFrom(start, 400, century * 100), 3, 1), 400, false,
                               "-century" + std::to_string(century)});
    }
    return recurrences;
}

std::vector<Recurrence> recurrencesOf(const StoredBirthday& birthday) {
    const int start = yearKnown(birthday) ? birthday.year : UnknownYear;
    if (birthday.month == 2 && birthday.day == 29) {
        return leapDayRecurrences(start);
    }
    return {{dateOf(start, birthday.month, birthday.day), 1, false, ""}};
}

icalrecurrencetype ruleOf(const Recurrence& recurrence) {
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    rule.interval = static_cast<short>(recurrence.interval);
    if (recurrence.onlyLeapDays) {
        rule.by_month[0] = 2;
        rule.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
        rule.by_month_day[0] = 29;
        rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
    }
    return rule;
}

std::string uidOf(const BirthdayIdentity& identity, const std::string& part) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(identity.hash));
    std::string uid = hash;
    if (identity.occurrence > 1) {
        uid += '-';
        uid += std::to_string(identity.occurrence);
    }
    return uid + part + "-birthday@fenra";
}

Component eventOf(const StoredBirthday& birthday, const Recurrence& recurrence,
                  const std::string& uid, const icaltimetype& stamp) {
    const std::string name = cp1252ToUtf8(birthday.name);
    Component event(icalcomponent_new_vevent());
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstart(recurrence.first));
    icaltimetype next = recurrence.first;
    icaltime_adjust(&next, 1, 0, 0, 0);
    icalcomponent_add_property(event.get(), icalproperty_new_dtend(next));
    icalcomponent_add_property(event.get(), icalproperty_new_rrule(ruleOf(recurrence)));
    icalcomponent_add_property(event.get(),
                               icalproperty_new_summary((name + "'s birthday").c_str()));
    if (yearKnown(birthday)) {
        const std::string born = name + " was born in " + std::to_string(birthday.year) + ".";
        icalcomponent_add_property(event.get(), icalproperty_new_description(born.c_str()));
    }
    icalcomponent_add_property(event.get(), icalproperty_new_categories("Birthday"));
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

/// libical's text of a component, with the CR LF line ends and folding it gives a whole file.
std::string textOf(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    std::string result(text);
    std::free(text);
    return result;
}

} // namespace

CalendarWriter::CalendarWriter(TextWriter& out, std::time_t stamp) : m_out(out), m_stamp(stamp) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Fenra//Fenra 2.1//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const std::string text = textOf(calendar.get());
    m_out.write(std::string_view(text).substr(0, text.size() - CalendarEnd.size()));
}

void CalendarWriter::add(const StoredBirthday& birthday) {
    const BirthdayIdentity identity = m_identities.next(birthday);
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(m_stamp, 0, icaltimezone_get_utc_timezone());
    for (const Recurrence& recurrence : recurrencesOf(birthday)) {
        if (recurrence.first.year <= LastYear) {
            const Component event =
                eventOf(birthday, recurrence, uidOf(identity, recurrence.part), stamp);
            m_out.write(textOf(event.get()));
        }
    }
}

void CalendarWriter::finish() {
    m_out.write(CalendarEnd);
}

} // namespace fenra
