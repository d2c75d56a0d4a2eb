/*
 * Cuts vCard text into logical lines and each of those into name, parameters and value.
 * ContentLineReader::next joins physical lines while they continue the current one, and hands the
 * first that does not back through m_pending for the next call. HeadEnd follows the growing line
 * to find the colon before the value, which also settles whether a trailing "=" is a soft line
 * break. Once the line is complete, headOf splits what stands before the colon.
 */
#include "exchange/vcard_lines.h"

#include "core/ascii_case.h"

#include <utility>

namespace fenra {

namespace {

/// The pieces of a text split at `separator` where it stands outside double quotes.
std::vector<std::string_view> splitOutsideQuotes(std::string_view text, char separator) {
    // There is at least one piece, an empty one for empty text, and headOf relies on that when it
    // takes the front. After an unclosed quote no separator counts, so the rest stays in one
    // piece.
    std::vector<std::string_view> pieces;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == separator && !quoted) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

/// Finds the colon that ends a logical line's head while the line grows, looking at each
/// character once, so that a line of a million folds costs no more than its length.
class HeadEnd final {
public:
    // Resumes where the last call stopped, so each call must pass the same line, changed only
    // behind what was scanned or after the colon. Returns npos while no colon outside quotes has
    // come.
    std::size_t find(std::string_view logical) {
        for (; m_colon == std::string_view::npos && m_scanned < logical.size(); ++m_scanned) {
            if (logical[m_scanned] == '"') {
                m_quoted = !m_quoted;
            } else if (logical[m_scanned] == ':' && !m_quoted) {
                m_colon = m_scanned;
            }
        }
        return m_colon;
    }

    bool quotedPrintable(std::string_view logical);

private:
    // Characters before this index have been examined, and m_quoted is the quote state at that
    // point.
    std::size_t m_scanned = 0;
    std::size_t m_colon = std::string_view::npos;
    bool m_quoted = false;
    // Empty until the colon is found, then the answer for the rest of the line.
    std::optional<bool> m_quotedPrintable;
};

// The size check keeps a lone quote, which is both front and back, from being cut as a pair.
std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

VCardParameter parameterOf(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        // A bare parameter, as in "TEL;HOME:", gets an empty name, which isQuotedPrintable and
        // isBase64 take as a possible encoding.
        return {std::string(), std::string(withoutQuotes(text))};
    }
    return {asciiUpperCase(text.substr(0, equals)),
            std::string(withoutQuotes(text.substr(equals + 1)))};
}

/// Name and parameters of a logical line; the value is filled by the caller.
ContentLine headOf(std::string_view head) {
    ContentLine line;
    const std::vector<std::string_view> pieces = splitOutsideQuotes(head, ';');
    const std::string_view groupAndName = pieces.front();
    // Drops a group prefix: "item1.BDAY;VALUE=date" gives the name BDAY and the parameter VALUE
    // with "date".
    const std::size_t dot = groupAndName.rfind('.');
    line.name =
        asciiUpperCase(dot == std::string_view::npos ? groupAndName : groupAndName.substr(dot + 1));
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        line.parameters.push_back(parameterOf(pieces[i]));
    }
    return line;
}

bool HeadEnd::quotedPrintable(std::string_view logical) {
    // The head is parsed once at most, since text added after the colon can't change it. Before
    // the colon is found the answer is false and is not stored, as a later fold may still complete
    // the head.
    if (!m_quotedPrintable && find(logical) != std::string_view::npos) {
        m_quotedPrintable = headOf(logical.substr(0, m_colon)).isQuotedPrintable();
    }
    return m_quotedPrintable.value_or(false);
}

bool continuesFolded(std::string_view physical) {
    return !physical.empty() && (physical.front() == ' ' || physical.front() == '\t');
}

} // namespace

// Names are stored in upper case, so the one asked for must be too. The first match wins, and the
// view points into this line: it is stale once next() fills the line again.
std::optional<std::string_view> ContentLine::parameter(std::string_view upperName) const {
    for (const VCardParameter& candidate : parameters) {
        if (candidate.name == upperName) {
            return candidate.value;
        }
    }
    return std::nullopt;
}

bool ContentLine::isQuotedPrintable() const {
    for (const VCardParameter& candidate : parameters) {
        if ((candidate.name.empty() || candidate.name == "ENCODING") &&
            sameIgnoringAsciiCase(candidate.value, "QUOTED-PRINTABLE")) {
            return true;
        }
    }
    return false;
}

bool ContentLine::isBase64() const {
    for (const VCardParameter& candidate : parameters) {
        const bool encoding = candidate.name.empty() || candidate.name == "ENCODING";
        // The short form "B" counts only as ENCODING=B; a bare B is not taken for an encoding.
        if (encoding &&
            (sameIgnoringAsciiCase(candidate.value, "BASE64") ||
             (!candidate.name.empty() && sameIgnoringAsciiCase(candidate.value, "B")))) {
            return true;
        }
    }
    return false;
}

// Keeps a view, not a copy, so the text must outlive the reader.
ContentLineReader::ContentLineReader(std::string_view text) : m_text(text) {
    // A byte-order mark is no part of the first line.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") {
        m_text.remove_prefix(3);
    }
}

std::optional<std::string_view> ContentLineReader::physicalLine() {
    if (m_pending) {
        // This line was counted when it was first read and nothing has been read since, so
        // m_lineNumber is still its number.
        return std::exchange(m_pending, std::nullopt);
    }
    if (m_text.empty()) {
        return std::nullopt;
    }
    // LF, CR LF and a lone CR each end one line. "A\r\n\r\nB" gives "A", an empty line and "B"; a
    // line end that closes the text adds no empty line after it.
    const std::size_t end = m_text.find_first_of("\r\n");
    const std::string_view line = m_text.substr(0, end);
    std::size_t skip = end == std::string_view::npos ? m_text.size() : end + 1;
    if (end != std::string_view::npos && m_text[end] == '\r' && end + 1 < m_text.size() &&
        m_text[end + 1] == '\n') {
        ++skip;
    }
    m_text.remove_prefix(skip);
    ++m_lineNumber;
    return line;
}

bool ContentLineReader::next(ContentLine& line) {
    const std::optional<std::string_view> first = physicalLine();
    if (!first) {
        return false;
    }
    // Taken before any continuation is read, so that a folded line is reported at its first
    // physical line.
    const std::size_t startLine = m_lineNumber;
    std::string logical(*first);
    HeadEnd headEnd;
    for (;;) {
        std::optional<std::string_view> following = physicalLine();
        if (!following) {
            break;
        }
        if (continuesFolded(*following)) {
            // Only the one character that marks the fold goes: "FN:An" and " na" make "FN:Anna",
            // while a second space would stay as part of the text.
            logical.append(following->substr(1));
        } else if (!logical.empty() && logical.back() == '=' && headEnd.quotedPrintable(logical)) {
            // A soft line break of quoted-printable text: the next line goes on, unindented.
            logical.pop_back();
            logical.append(*following);
        } else {
            m_pending = following;
            break;
        }
    }
    const std::size_t colon = headEnd.find(logical);
    line = headOf(std::string_view(logical).substr(0, colon));
    // Without a colon the whole line served as the head and the value is empty; a blank line thus
    // comes back with an empty name.
    line.value = colon == std::string::npos ? std::string() : logical.substr(colon + 1);
    line.lineNumber = startLine;
    return true;
}

} // namespace fenra
