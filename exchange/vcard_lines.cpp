#include "exchange/vcard_lines.h"

#include "core/ascii_case.h"

#include <utility>

namespace fenra {

namespace {

/// The pieces of a text split at `separator` where it stands outside double quotes.
std::vector<std::string_view> splitOutsideQuotes(std::string_view text, char separator) {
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
    std::size_t find(std::string_view logical) {
        for (; colon_ == std::string_view::npos && scanned_ < logical.size(); ++scanned_) {
            if (logical[scanned_] == '"') {
                quoted_ = !quoted_;
            } else if (logical[scanned_] == ':' && !quoted_) {
                colon_ = scanned_;
            }
        }
        return colon_;
    }

    bool quotedPrintable(std::string_view logical);

private:
    std::size_t scanned_ = 0;
    std::size_t colon_ = std::string_view::npos;
    bool quoted_ = false;
    std::optional<bool> quotedPrintable_;
};

std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

VCardParameter parameterOf(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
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
    const std::size_t dot = groupAndName.rfind('.');
    line.name =
        asciiUpperCase(dot == std::string_view::npos ? groupAndName : groupAndName.substr(dot + 1));
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        line.parameters.push_back(parameterOf(pieces[i]));
    }
    return line;
}

bool HeadEnd::quotedPrintable(std::string_view logical) {
    if (!quotedPrintable_ && find(logical) != std::string_view::npos) {
        quotedPrintable_ = headOf(logical.substr(0, colon_)).isQuotedPrintable();
    }
    return quotedPrintable_.value_or(false);
}

bool continuesFolded(std::string_view physical) {
    return !physical.empty() && (physical.front() == ' ' || physical.front() == '\t');
}

} // namespace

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

ContentLineReader::ContentLineReader(std::string_view text) : text_(text) {
    // A byte-order mark is no part of the first line.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
        text_.remove_prefix(3);
    }
}

std::optional<std::string_view> ContentLineReader::physicalLine() {
    if (pending_) {
        return std::exchange(pending_, std::nullopt);
    }
    if (text_.empty()) {
        return std::nullopt;
    }
    const std::size_t end = text_.find_first_of("\r\n");
    const std::string_view line = text_.substr(0, end);
    std::size_t skip = end == std::string_view::npos ? text_.size() : end + 1;
    if (end != std::string_view::npos && text_[end] == '\r' && end + 1 < text_.size() &&
        text_[end + 1] == '\n') {
        ++skip;
    }
    text_.remove_prefix(skip);
    ++lineNumber_;
    return line;
}

bool ContentLineReader::next(ContentLine& line) {
    const std::optional<std::string_view> first = physicalLine();
    if (!first) {
        return false;
    }
    const std::size_t startLine = lineNumber_;
    std::string logical(*first);
    HeadEnd headEnd;
    for (;;) {
        std::optional<std::string_view> following = physicalLine();
        if (!following) {
            break;
        }
        if (continuesFolded(*following)) {
            logical.append(following->substr(1));
        } else if (!logical.empty() && logical.back() == '=' && headEnd.quotedPrintable(logical)) {
            // A soft line break of quoted-printable text: the next line goes on, unindented.
            logical.pop_back();
            logical.append(*following);
        } else {
            pending_ = following;
            break;
        }
    }
    const std::size_t colon = headEnd.find(logical);
    line = headOf(std::string_view(logical).substr(0, colon));
    line.value = colon == std::string::npos ? std::string() : logical.substr(colon + 1);
    line.lineNumber = startLine;
    return true;
}

} // namespace fenra
