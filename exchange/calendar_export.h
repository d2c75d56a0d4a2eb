// The birthdays as an iCalendar file (RFC 5545) for calendar programs, built with libical.
#pragma once

#include "core/text_writer.h"
#include "data/birthday_list.h"
#include "exchange/birthday_identity.h"

#include <ctime>

namespace fenra {

/// Writes the calendar event by event as the birthdays come, holding none of them.
/// Each birthday is a yearly all-day event on the days the scan shows it. A 29 February is
/// several events whose rules name only months and days of the month, which every calendar
/// program reads: one on 29 February, which only leap years have, and 1 March in each kind of
/// common year. UIDs depend on the name, the day and which of the same name on that day it is,
/// so that a calendar updates its events on a second import. `stamp` is the DTSTAMP.
class CalendarWriter final {
public:
    CalendarWriter(TextWriter& out, std::time_t stamp);

    void add(const StoredBirthday& birthday);
    /// Ends the calendar; nothing may be added after.
    void finish();

private:
    TextWriter& m_out;
    std::time_t m_stamp;
    BirthdayIdentities m_identities;
};

} // namespace fenra
