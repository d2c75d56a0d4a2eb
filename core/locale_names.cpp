/*
 * Takes day names, month names and the date separator from a system locale and converts them to
 * Windows-1252 or UTF-8. namesOf opens the locale by name, and namesIn converts the names one by
 * one and gives up at the first that fails, upon which namesOf falls back to the "C" names. The
 * two tables for the user are built on first use and kept, so a later change of the environment
 * has no effect on them. A test table is looked for on each call and hides the user's table
 * without replacing it.
 */
#include "core/locale_names.h"

#include "core/code_page.h"

#include <cctype>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace fenra {

namespace {

// DAY_1 is Sunday, so index 0 of dayNames is Sunday.
constexpr nl_item DayItems[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
constexpr nl_item MonthItems[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                    MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};

/// A locale of its own for reading names, whatever the program's global locale is.
class LocaleHandle final {
public:
    // LC_CTYPE is needed beside LC_TIME because CODESET comes from it; without it the names would
    // be converted from the wrong character set.
    explicit LocaleHandle(const std::string& name)
        : m_handle(::newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{})) {}
    ~LocaleHandle() {
        if (m_handle != locale_t{}) {
            ::freelocale(m_handle);
        }
    }
    LocaleHandle(const LocaleHandle&) = delete;
    LocaleHandle& operator=(const LocaleHandle&) = delete;
    locale_t get() const { return m_handle; }

private:
    locale_t m_handle;
};

/// Turns the locale's text into Windows-1252 or UTF-8.
class Converter final {
public:
    Converter(const char* encoding, const char* codeset)
        : m_handle(::iconv_open(encoding, codeset)) {}
    ~Converter() {
        if (valid()) {
            ::iconv_close(m_handle);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open reports failure as -1, not as a null pointer.
    bool valid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    /// Empty when a character has no form in the encoding.
    std::optional<std::string> convert(std::string input) {
        // Room for four output bytes per input byte and four more: "mei" gets 16.
        std::string output(input.size() * 4 + 4, '\0');
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        ::iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        // -1 means the input was not converted whole, so a name is never given cut short. The call
        // before it clears any state left by an earlier conversion.
        if (::iconv(m_handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t m_handle;
};

/// The first character of the locale's numeric date that is not part of a conversion.
char separatorOf(std::string_view dateFormat) {
    for (std::size_t i = 0; i < dateFormat.size(); ++i) {
        if (dateFormat[i] == '%') {
            // Passes over flags and width to the conversion letter, and over an E or O before it;
            // the loop's own step then leaves the letter behind. "%d-%m-%Y" so reaches '-' right
            // after "%d".
            ++i;
            while (i < dateFormat.size() &&
                   !std::isalpha(static_cast<unsigned char>(dateFormat[i]))) {
                ++i;
            }
            if (i < dateFormat.size() && (dateFormat[i] == 'E' || dateFormat[i] == 'O')) {
                ++i;
            }
            continue;
        }
        const auto c = static_cast<unsigned char>(dateFormat[i]);
        // Only ASCII punctuation counts, so the separator is one byte that reads the same in both
        // encodings.
        if (c < 128 && std::ispunct(c)) {
            return static_cast<char>(c);
        }
    }
    // Reached when the format has no punctuation of its own, as with "%D".
    return '/';
}

std::optional<LocaleNames> namesIn(locale_t locale, const char* encoding) {
    Converter converter(encoding, ::nl_langinfo_l(CODESET, locale));
    if (!converter.valid()) {
        return std::nullopt;
    }
    LocaleNames names;
    for (std::size_t i = 0; i < names.dayNames.size(); ++i) {
        auto name = converter.convert(::nl_langinfo_l(DayItems[i], locale));
        if (!name) {
            return std::nullopt;
        }
        names.dayNames[i] = *name;
    }
    for (std::size_t i = 0; i < names.monthNames.size(); ++i) {
        auto name = converter.convert(::nl_langinfo_l(MonthItems[i], locale));
        if (!name) {
            return std::nullopt;
        }
        names.monthNames[i] = *name;
    }
    names.dateSeparator = separatorOf(::nl_langinfo_l(D_FMT, locale));
    return names;
}

// These names are plain ASCII, the same bytes in Windows-1252 and UTF-8, which lets namesOf use
// them for either encoding. The result is taken without a check, so iconv has to know CP1252.
LocaleNames plainNames() {
    LocaleHandle plain("C");
    return *namesIn(plain.get(), "CP1252");
}

std::string dateLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset: with LC_ALL="" and
        // LC_TIME="nl_NL.UTF-8" the second is used.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

std::optional<LocaleNames> testNames;
std::optional<LocaleNames> testShownNames;

std::optional<LocaleNames> namesOf(const std::string& localeName, const char* encoding) {
    const LocaleHandle locale(localeName);
    // A locale the system lacks gives nothing, while one that exists but cannot be converted gives
    // the "C" names below.
    if (locale.get() == locale_t{}) {
        return std::nullopt;
    }
    auto names = namesIn(locale.get(), encoding);
    return names ? *names : plainNames();
}

LocaleNames inUtf8(LocaleNames names) {
    for (std::string& name : names.dayNames) {
        name = cp1252ToUtf8(name);
    }
    for (std::string& name : names.monthNames) {
        name = cp1252ToUtf8(name);
    }
    return names;
}

} // namespace

std::optional<LocaleNames> localeNamesOf(const std::string& localeName) {
    return namesOf(localeName, "CP1252");
}

std::optional<LocaleNames> shownLocaleNamesOf(const std::string& localeName) {
    return namesOf(localeName, "UTF-8");
}

const LocaleNames& userLocaleNames() {
    static const LocaleNames userNames = localeNamesOf(dateLocaleName()).value_or(plainNames());
    // A reference to the test table must not be kept past the next setLocaleNamesForTests.
    return testNames ? *testNames : userNames;
}

const LocaleNames& userShownLocaleNames() {
    static const LocaleNames userNames =
        shownLocaleNamesOf(dateLocaleName()).value_or(plainNames());
    return testShownNames ? *testShownNames : userNames;
}

void setLocaleNamesForTests(std::optional<LocaleNames> names) {
    // Made before the next line moves the names away.
    testShownNames = names ? std::optional(inUtf8(*names)) : std::nullopt;
    testNames = std::move(names);
}

} // namespace fenra
