#include "exchange/calendar_export.h"

#include "core/code_page.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>

namespace fenra {

namespace {

// Years to start the events of people whose year of birth is not known; 1972 is a leap year,
// so that a 29 February starts on its own day.
constexpr int UnknownYear = 1970;
constexpr int UnknownLeapYear = 1972;
constexpr short DayOf29February = 60;

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

icaltimetype dateOf(int year, int month, int day) {
    icaltimetype date = icaltime_null_date();
    date.year = year;
    date.month = month;
    date.day = day;
    return icaltime_normalize(date);
}

// A year of five digits (a file edited by hand) has no place in a calendar date.
bool yearKnown(const StoredBirthday& birthday) {
    return birthday.year > 0 && birthday.year <= 9999;
}

icaltimetype firstDayOf(const StoredBirthday& birthday) {
    const bool leapDay = birthday.month == 2 && birthday.day == 29;
    const int year = yearKnown(birthday) ? birthday.year : leapDay ? UnknownLeapYear : UnknownYear;
    // A 29 February in a year without one is shown on 1 March, as day 60 of that year.
    return leapDay && !isLeapYear(year) ? dateOf(year, 3, 1)
                                        : dateOf(year, birthday.month, birthday.day);
}

icalrecurrencetype yearlyRule(const StoredBirthday& birthday) {
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    if (birthday.month == 2 && birthday.day == 29) {
        rule.by_year_day[0] = DayOf29February;
        rule.by_year_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
    }
    return rule;
}

Component eventOf(const StoredBirthday& birthday, const icaltimetype& stamp) {
    const std::string name = cp1252ToUtf8(birthday.name);
    Component event(icalcomponent_new_vevent());
    icalcomponent_add_property(event.get(), icalproperty_new_uid(birthdayUid(birthday).c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stamp));
    const icaltimetype first = firstDayOf(birthday);
    icalcomponent_add_property(event.get(), icalproperty_new_dtstart(first));
    icaltimetype next = first;
    icaltime_adjust(&next, 1, 0, 0, 0);
    icalcomponent_add_property(event.get(), icalproperty_new_dtend(next));
    icalcomponent_add_property(event.get(), icalproperty_new_rrule(yearlyRule(birthday)));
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

std::vector<std::string> linesOf(const char* text) {
    std::vector<std::string> lines;
    const std::string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find("\r\n", start);
        lines.emplace_back(all.substr(start, end - start));
        start = end == std::string_view::npos ? all.size() : end + 2;
    }
    return lines;
}

} // namespace

std::string birthdayUid(const StoredBirthday& birthday) {
    // FNV-1a over the name and the day: the same on every machine and in every version.
    std::uint64_t hash = 14695981039346656037ULL;
    const std::string key =
        birthday.name + '\n' + std::to_string(birthday.month) + '-' + std::to_string(birthday.day);
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(text) + "-birthday@fenra";
}

std::vector<std::string> calendarLines(const std::vector<StoredBirthday>& birthdays,
                                       std::time_t stamp) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Fenra//Fenra 2.1//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype stampTime =
        icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
    for (const StoredBirthday& birthday : birthdays) {
        icalcomponent_add_component(calendar.get(), eventOf(birthday, stampTime).release());
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::vector<std::string> lines = linesOf(text);
    std::free(text);
    return lines;
}

} // namespace fenra
