// The content lines of a vCard file: physical lines unfolded and taken apart into name,
// parameters and value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

struct VCardParameter {
    /// Upper case; empty for a vCard 2.1 bare parameter ("QUOTED-PRINTABLE", "HOME").
    std::string name;
    /// Without surrounding double quotes.
    std::string value;
};

struct ContentLine {
    /// Upper case, without its group ("item1.BDAY" gives "BDAY").
    std::string name;
    std::vector<VCardParameter> parameters;
    std::string value;
    /// The physical line it starts on, from 1.
    std::size_t lineNumber = 0;

    /// The value of the first parameter of that name (upper case), if any.
    std::optional<std::string_view> parameter(std::string_view upperName) const;
    /// True for ENCODING=QUOTED-PRINTABLE and for 2.1's bare QUOTED-PRINTABLE.
    bool isQuotedPrintable() const;
    /// True for ENCODING=B (3.0), ENCODING=BASE64 and 2.1's bare BASE64.
    bool isBase64() const;
};

/// Hands out the content lines of a text one by one. Lines end at CR LF, LF or CR; a line that
/// starts with a blank or tab continues the one before, and a quoted-printable value that ends
/// in "=" continues on the next line. A line without a colon has its whole text as name.
class ContentLineReader final {
public:
    explicit ContentLineReader(std::string_view text);

    /// False at the end of the text.
    bool next(ContentLine& line);

private:
    std::optional<std::string_view> physicalLine();
    std::string_view m_text;
    std::size_t m_lineNumber = 0;
    std::optional<std::string_view> m_pending;
};

} // namespace fenra
