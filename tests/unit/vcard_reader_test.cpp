/*
 * Pins down how vCard text becomes people with a name and a birthday, from a single date up to a
 * whole file. Dates go straight to birthdayOf(), while names and damaged cards go through
 * parseCards(), whose result splits the cards into readable people and a list of unreadable ones
 * with number, line and reason. The tables use the input as the trace, so a failure shows which
 * row broke.
 */
#include "exchange/vcard_reader.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

TEST(BirthdayOfTest, ReadsTheDateFormsOfTheThreeVersions) {
    struct Case {
        const char* value;
        std::optional<CardBirthday> date;
    };
    // Year 0 means no year, which is why --0229 passes while 1900-02-29 fails: without a year the
    // leap day cannot be refuted, and 1900 was no leap year. A time after the date is dropped
    // without shifting the day, so 19750102T235959+0100 stays 2 January. Partial dates, one-digit
    // parts and out-of-range days give nullopt.
    const Case cases[] = {
        {"19750102", CardBirthday{1975, 1, 2}},
        {"1975-01-02", CardBirthday{1975, 1, 2}},
        {"1975-01-02T00:00:00Z", CardBirthday{1975, 1, 2}},
        {"19750102T235959+0100", CardBirthday{1975, 1, 2}},
        {"1975-01-02t12:00:00", CardBirthday{1975, 1, 2}},
        {" 1975-01-02 ", CardBirthday{1975, 1, 2}},
        {"--0102", CardBirthday{0, 1, 2}},
        {"--01-02", CardBirthday{0, 1, 2}},
        {"--0229", CardBirthday{0, 2, 29}},
        {"2000-02-29", CardBirthday{2000, 2, 29}},
        {"0000-05-06", CardBirthday{0, 5, 6}},
        {"1900-02-29", std::nullopt},
        {"1975-02-30", std::nullopt},
        {"1975-04-31", std::nullopt},
        {"1975-13-01", std::nullopt},
        {"1975-00-10", std::nullopt},
        {"--0100", std::nullopt},
        {"1975", std::nullopt},
        {"1975-01", std::nullopt},
        {"--01", std::nullopt},
        {"---02", std::nullopt},
        {"75-01-02", std::nullopt},
        {"1975/01/02", std::nullopt},
        {"1975-1-2", std::nullopt},
        {"+1975-01-02", std::nullopt},
        {"circa 1800", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(birthdayOf(c.value, std::nullopt), c.date);
    }
    // The second argument names a year that stands in for an unknown one. 1604 is a leap year, so
    // 29 February can be written with it and comes back with year 0; a card with another year
    // keeps it.
    EXPECT_EQ(birthdayOf("1604-02-29", "1604"), (CardBirthday{0, 2, 29}));
    EXPECT_EQ(birthdayOf("1975-01-02", "1604"), (CardBirthday{1975, 1, 2}));
}

std::vector<CardPerson> peopleOf(std::string_view text) {
    return parseCards(text).people;
}

// Gives back a marker such as "<0 people>" unless there is exactly one person, so a card that
// vanished or doubled fails the name comparison with its count visible instead of indexing an
// empty vector.
std::string onlyName(std::string_view text) {
    const std::vector<CardPerson> people = peopleOf(text);
    if (people.size() == 1) {
        return people[0].name;
    }
    std::string count("<");
    count += std::to_string(people.size());
    return count + " people>";
}

TEST(ParseCardsTest, TakesTheNameFromFnOrElseFromN) {
    struct Case {
        const char* card;
        const char* name;
    };
    // N holds family, given, additional, prefix and suffix in that order, and the name is put
    // together as prefix, given, additional, family, suffix. A blank FN counts as none, the first
    // FN wins over a later one, a comma between values becomes a blank, and an escaped semicolon
    // does not split.
    const Case cases[] = {
        {"BEGIN:VCARD\r\nFN:Ann Berg\r\nN:Other;Name;;;\r\nEND:VCARD\r\n", "Ann Berg"},
        {"BEGIN:VCARD\r\nN:Berg;Ann;Maria;Dr.;Jr.\r\nEND:VCARD\r\n", "Dr. Ann Maria Berg Jr."},
        {"BEGIN:VCARD\r\nFN:\r\nN:Berg;Ann\r\nEND:VCARD\r\n", "Ann Berg"},
        {"BEGIN:VCARD\r\nFN:  \r\nN:;Ann,Lise;;;\r\nEND:VCARD\r\n", "Ann Lise"},
        {"BEGIN:VCARD\r\nN:van\\; der Berg;Ann;;;\r\nEND:VCARD\r\n", "Ann van; der Berg"},
        {"BEGIN:VCARD\r\nFN:Berg\\, Ann\\\\x\r\nEND:VCARD\r\n", "Berg, Ann\\x"},
        {"BEGIN:VCARD\r\nFN: Ann \r\nEND:VCARD\r\n", "Ann"},
        {"BEGIN:VCARD\r\nFN:Ann\r\nFN:Second\r\nEND:VCARD\r\n", "Ann"},
        {"BEGIN:VCARD\r\nitem1.FN;LANGUAGE=nl:Ann\r\nEND:VCARD\r\n", "Ann"},
        {"begin:vcard\r\nfn:Ann\r\nend:vcard\r\n", "Ann"},
        {"BEGIN:VCARD\r\nFN;X-LABEL=\"a:b;c\":Ann\r\nEND:VCARD\r\n", "Ann"},
        {"\xEF\xBB\xBF"
         "BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\n",
         "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(onlyName(c.card), c.name);
    }
}

TEST(ParseCardsTest, UnfoldsLinesAndDecodesTheirText) {
    struct Case {
        const char* card;
        const char* name;
    };
    // Unfolding removes the line break and one blank or tab after it, so two blanks leave one
    // while "Ann\r Berg" becomes "AnnBerg". A trailing = joins lines in quoted-printable text; in
    // the plain "Ann=" it belongs to the name and must not swallow the BDAY line. The charset
    // applies after the transfer decoding: J=F8rgen is first the byte F8, then the letter.
    const Case cases[] = {
        {"BEGIN:VCARD\r\nFN:Ann Ma\r\n ria Berg\r\nEND:VCARD\r\n", "Ann Maria Berg"},
        {"BEGIN:VCARD\nFN:Ann Ma\n\tria\n  Berg\nEND:VCARD\n", "Ann Maria Berg"},
        {"BEGIN:VCARD\rFN:Ann\r Berg\rEND:VCARD\r", "AnnBerg"},
        {"BEGIN:VCARD\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Bj=C3=B6rn =\r\n"
         "=C3=85s\r\nEND:VCARD\r\n",
         "Bj\xc3\xb6rn \xc3\x85s"},
        {"BEGIN:VCARD\r\nFN;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:J=F8rgen=3D\r\nEND:VCARD\r\n",
         "J\xc3\xb8rgen="},
        {"BEGIN:VCARD\r\nFN;CHARSET=windows-1252:\x80uro\r\nEND:VCARD\r\n", "\xe2\x82\xacuro"},
        {"BEGIN:VCARD\r\nFN:Ann=\r\nBDAY:--0102\r\nEND:VCARD\r\n", "Ann="},
        {"BEGIN:VCARD\r\nFN;ENCODING=QUOTED-PRINTABLE:A=4\r\nEND:VCARD\r\n", "A=4"},
        {"BEGIN:VCARD\r\nFN;ENCODING=b:QmrDtnJu\r\nEND:VCARD\r\n", "Bj\xc3\xb6rn"},
        {"BEGIN:VCARD\r\nFN;ENCODING=BASE64;CHARSET=ISO-8859-1:SvhyZ2Vu\r\nEND:VCARD\r\n",
         "J\xc3\xb8rgen"},
        {"BEGIN:VCARD\r\nFN;BASE64:QW5u\r\n IEJlcmc=\r\nEND:VCARD\r\n", "Ann Berg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(onlyName(c.card), c.name);
    }
}

TEST(ParseCardsTest, SetsDamagedCardsAsideWithTheirPlaceAndReadsOn) {
    const CardFile file = parseCards("junk before\r\n"
                                     "BEGIN:VCARD\r\nFN:Open\r\n"
                                     "BEGIN:VCARD\r\nFN:Bad\xff\r\nEND:VCARD\r\n"
                                     "END:VCARD\r\n"
                                     "BEGIN:VCARD\r\nFN;CHARSET=NO-SUCH-SET:x\r\nEND:VCARD\r\n"
                                     "BEGIN:VCARD\r\nFN:Good\r\nBDAY:\r\nEND:VCARD\r\n"
                                     "BEGIN:VCARD\r\nFN:Last\r\nBDAY:1980-01-");
    EXPECT_EQ(file.cards, 5u);
    EXPECT_THAT(file.people, ElementsAre(Field(&CardPerson::name, "Good")));
    EXPECT_EQ(file.people[0].birthday, std::nullopt);
    ASSERT_EQ(file.unreadable.count, 4u);
    const auto place = [&](std::size_t i) {
        const UnreadableCard& card = file.unreadable.first[i];
        return std::to_string(card.number) + "@" + std::to_string(card.line) + " " + card.reason;
    };
    EXPECT_EQ(place(0), "1@2 it has no END:VCARD");
    EXPECT_EQ(place(1), "2@4 its FN is no text in UTF-8");
    EXPECT_EQ(place(2), "3@8 its FN is no text in NO-SUCH-SET");
    EXPECT_EQ(place(3), "5@15 it has no END:VCARD");
}

TEST(ParseCardsTest, ReadsUtf16WithItsByteOrderMark) {
    const std::u16string card = u"BEGIN:VCARD\r\nFN:Bj\u00f6rn\r\nBDAY:1980-01-02\r\nEND:VCARD\r\n";
    for (const bool bigEndian : {false, true}) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : card) {
            const char high = static_cast<char>(c >> 8);
            const char low = static_cast<char>(c & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        const CardFile file = parseCards(bytes);
        ASSERT_EQ(file.people.size(), 1u) << bigEndian;
        EXPECT_EQ(file.people[0].name, "Bj\xc3\xb6rn");
        EXPECT_EQ(file.people[0].birthday, (CardBirthday{1980, 1, 2}));
    }
}

TEST(ParseCardsTest, AnyTextGivesAnAnswer) {
    EXPECT_EQ(parseCards("").cards, 0u);
    // Built with a length, because a literal would end at the zero and test the empty text again.
    EXPECT_EQ(parseCards(std::string(1, '\0')).cards, 0u);
    EXPECT_EQ(parseCards("BEGIN:VCARD").cards, 1u);
    EXPECT_EQ(parseCards("BEGIN:VCARD\r\nFN;\"unclosed:Ann\r\nEND:VCARD").unreadable.count, 1u);
    EXPECT_EQ(parseCards("END:VCARD\r\nBEGIN:VCARD\r\nFN:=\r\nEND:VCARD\r\n").people.size(), 1u);
}

} // namespace
} // namespace fenra
