/*
 * Replaces a letter followed by a combining mark with the one character the two make, in a single
 * pass over UTF-8 bytes. withComposedLetters asks markAt whether a mark starts right after the
 * current byte, composed looks the pair up in the table and appendUtf8 writes what it finds. A
 * pair the table lacks is copied byte by byte.
 */
#include "exchange/composed_letters.h"

#include <optional>

namespace fenra {

namespace {

// The two strings run in parallel: a letter's index in `letters` picks its character in
// `composed`, so both need the same length and order.
struct MarkCompositions {
    char32_t mark;
    std::string_view letters;
    std::u16string_view composed;
};

// Every decomposable character of Windows-1252, by its combining mark.
constexpr MarkCompositions Compositions[] = {
    {0x0300, "AEIOUaeiou", u"ÀÈÌÒÙàèìòù"},
    {0x0301, "AEIOUYaeiouy", u"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, "AEIOUaeiou", u"ÂÊÎÔÛâêîôû"},
    {0x0303, "ANOano", u"ÃÑÕãñõ"},
    {0x0308, "AEIOUYaeiouy", u"ÄËÏÖÜŸäëïöüÿ"},
    {0x030A, "Aa", u"Åå"},
    {0x030C, "SZsz", u"ŠŽšž"},
    {0x0327, "Cc", u"Çç"},
};

/// The mark U+0300 to U+033F whose UTF-8 form starts at `at`, if one does.
std::optional<char32_t> markAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != 0xCC) {
        return std::nullopt;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < 0x80 || second > 0xBF) {
        return std::nullopt;
    }
    return static_cast<char32_t>(0x0300 + (second - 0x80));
}

std::optional<char16_t> composed(char letter, char32_t mark) {
    for (const MarkCompositions& compositions : Compositions) {
        const std::size_t at = compositions.letters.find(letter);
        if (compositions.mark == mark && at != std::string_view::npos) {
            return compositions.composed[at];
        }
    }
    return std::nullopt;
}

/// Every composed character lies below U+0800: two bytes.
void appendUtf8(std::string& out, char16_t c) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

} // namespace

std::string withComposedLetters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::optional<char32_t> mark = markAt(text, at + 1);
        const std::optional<char16_t> letter = mark ? composed(text[at], *mark) : std::nullopt;
        if (letter) {
            appendUtf8(out, *letter);
            // Passes the mark's two bytes; the loop's own step passes the letter. For "e" and CC
            // 81, the mark U+0301 and index 7 give U+00E9, written as C3 A9.
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

} // namespace fenra
