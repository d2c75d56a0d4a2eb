// The English date names of the "C" locale, for tests that must not depend on the machine's.
#pragma once

#include "core/date_format.h"

namespace fenra::test {

inline const LocaleNames EnglishNames{
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    '/'};

} // namespace fenra::test
