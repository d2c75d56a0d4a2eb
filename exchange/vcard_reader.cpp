/*
 * Turns the text of a vCard file into a list of people and a list of cards that could not be read.
 * parseCards() walks the content lines and opens a CardInProgress at each BEGIN:VCARD; take()
 * gathers the decoded properties until END:VCARD, when finish() files the card on one side or the
 * other. A decoding fault is only noted by take() and judged by finish(), so a damaged card does
 * not stop the reading of those after it.
 */
#include "exchange/vcard_reader.h"

#include "core/ascii_case.h"

namespace fenra {

namespace {

// The name is compared exactly, as ContentLine holds it in upper case; the value may be in any
// case and may have blanks after it, so "vcard " counts too.
bool isCardBoundary(const ContentLine& line, std::string_view word) {
    std::string_view value = line.value;
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return line.name == word && sameIgnoringAsciiCase(value, "VCARD");
}

std::string withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

/// At most 40 bytes of a text, cut before a whole character, so that a report stays short.
std::string shortened(std::string_view text) {
    constexpr std::size_t Longest = 40;
    if (text.size() <= Longest) {
        return std::string(text);
    }
    // Steps back while the byte at the cut continues a UTF-8 character: if a two-byte character
    // fills bytes 39 and 40, the cut moves from 40 to 39 and the character is left out whole.
    std::size_t end = Longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

/// One card between its BEGIN and END: the properties Fenra reads, the first of each.
class CardInProgress final {
public:
    CardInProgress(std::size_t number, std::size_t line) : m_number(number), m_line(line) {}

    // The first FN, N and BDAY are final even if they cannot be decoded, because decoded() then
    // returns an empty text that still fills the field. X-APPLE-OMIT-YEAR is taken from the same
    // BDAY line.
    void take(const ContentLine& line) {
        if (line.name == "FN" && !m_fullName) {
            m_fullName = decoded(line, "FN");
        } else if (line.name == "N" && !m_structuredName) {
            m_structuredName = decoded(line, "N");
        } else if (line.name == "EMAIL") {
            // An address that cannot be decoded costs the card only that address.
            if (const std::optional<std::string> email = decodedValue(line)) {
                m_emails.push_back(withoutOuterBlanks(unescapedText(*email)));
            }
        } else if (line.name == "BDAY" && !m_birthday) {
            m_birthday = decoded(line, "BDAY");
            if (const auto omitted = line.parameter("X-APPLE-OMIT-YEAR")) {
                m_omittedYear = std::string(*omitted);
            }
        }
    }

    /// Adds the card to the file's people, or to its unreadable cards.
    void finish(CardFile& file) const {
        // Comes first, so an FN, N or BDAY that could not be decoded rejects the card even when
        // its other properties would do.
        if (m_fault) {
            file.unreadable.add(unreadable(*m_fault));
            return;
        }
        CardPerson person;
        person.name = withoutOuterBlanks(unescapedText(m_fullName.value_or("")));
        if (person.name.empty()) {
            person.name = withoutOuterBlanks(nameFromStructured(m_structuredName.value_or("")));
        }
        if (person.name.empty()) {
            file.unreadable.add(unreadable("it has no name (FN or N)"));
            return;
        }
        const std::string bday = withoutOuterBlanks(m_birthday.value_or(""));
        if (!bday.empty()) {
            person.birthday = birthdayOf(bday, m_omittedYear);
            if (!person.birthday) {
                file.unreadable.add(unreadable("its BDAY \"" + shortened(bday) + "\" is no date"));
                return;
            }
        }
        person.emails = m_emails;
        // An EMAIL of nothing but blanks was trimmed to an empty text by take() and is dropped
        // here.
        std::erase(person.emails, std::string());
        file.people.push_back(std::move(person));
    }

    UnreadableCard unreadable(std::string reason) const {
        return {m_number, m_line, std::move(reason)};
    }

private:
    std::string decoded(const ContentLine& line, const char* property) {
        std::optional<std::string> value = decodedValue(line);
        // Only the first fault is kept as the card's reason.
        if (!value && !m_fault) {
            m_fault = std::string("its ") + property + " is no text in " +
                      std::string(line.parameter("CHARSET").value_or("UTF-8"));
        }
        return value.value_or("");
    }

    std::size_t m_number;
    std::size_t m_line;
    std::optional<std::string> m_fullName;
    std::optional<std::string> m_structuredName;
    std::optional<std::string> m_birthday;
    std::optional<std::string> m_omittedYear;
    std::vector<std::string> m_emails;
    std::optional<std::string> m_fault;
};

/// A text of UTF-16 with its byte-order mark, as UTF-8; empty for any other text.
std::optional<std::string> utf16AsUtf8(std::string_view text) {
    const bool marked = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    return marked ? toUtf8(text, "UTF-16") : std::nullopt;
}

} // namespace

CardFile parseCards(std::string_view text) {
    if (const std::optional<std::string> utf8 = utf16AsUtf8(text)) {
        // Goes no deeper than one level: the converted text is UTF-8, where the bytes FF and FE
        // cannot occur, so no mark is found again. A text that fails to convert is read as it
        // stands.
        return parseCards(*utf8);
    }
    CardFile file;
    ContentLineReader reader(text);
    std::optional<CardInProgress> card;
    ContentLine line;
    while (reader.next(line)) {
        if (isCardBoundary(line, "BEGIN")) {
            if (card) {
                file.unreadable.add(card->unreadable("it has no END:VCARD"));
            }
            // Numbers the cards from 1. Each one begun is later added either to the people or to
            // the unreadable cards, once.
            card.emplace(++file.cards, line.lineNumber);
        } else if (isCardBoundary(line, "END")) {
            // An END with no card open is passed over.
            if (card) {
                card->finish(file);
                card.reset();
            }
        } else if (card) {
            card->take(line);
        }
    }
    if (card) {
        file.unreadable.add(card->unreadable("it has no END:VCARD"));
    }
    return file;
}

} // namespace fenra
