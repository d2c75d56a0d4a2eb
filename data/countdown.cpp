/*
 * Counts the days from today to the countdown date and words the result. The date is split into
 * texts, read as numbers and turned into a day number, from which today's is taken; the difference
 * then picks the sentence. A date that cannot be read ends in an exception, which the scan keeps
 * as its countdown error.
 */
#include "data/countdown.h"

#include "core/conversion.h"
#include "core/errors.h"
#include "data/counter_date.h"
#include "data/day_number.h"

namespace fenra {

long long countdownDays(std::string_view counterDate, int todayNumber) {
    const CounterDateTexts texts = splitCounterDate(counterDate);
    const int day = strToInt(texts.day);
    const int month = strToInt(texts.month);
    const int year = strToInt(texts.year);
    if (month < 1 || month > 12) {
        // Reached after Choose date reset the date to 00-00-0: the user must learn which date
        // it is about and where to mend it.
        throw NumberFormatError("The countdown date " + std::string(counterDate) +
                                " has no valid month ('" + texts.month +
                                "'). Choose a countdown date in the View settings.");
    }
    // Widened before subtracting, so the difference cannot overflow int. Tomorrow gives 1,
    // yesterday -1.
    return static_cast<long long>(dayNumber(day, month, year)) - todayNumber;
}

std::string counterLineText(std::string_view counterDate, std::string_view counterTitle,
                            int todayNumber) {
    const long long days = countdownDays(counterDate, todayNumber);
    const std::string title(counterTitle);
    // Yesterday, today and tomorrow have wording of their own, so the plural starts at two: -3
    // reads "3 days ago".
    if (days < -1) {
        return std::to_string(-days) + " days ago it became " + title;
    }
    if (days == -1) {
        return "Yesterday it became " + title;
    }
    if (days == 0) {
        return "Today it is " + title + "!";
    }
    if (days == 1) {
        return "Tomorrow it is " + title + "!";
    }
    return std::to_string(days) + " days until " + title;
}

} // namespace fenra
