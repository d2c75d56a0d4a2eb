// Reading the people and birthdays of a vCard file (2.1, 3.0 and 4.0) as address books write
// them; damaged cards are set aside with their position and the rest is read on.
#pragma once

#include "exchange/counted_list.h"
#include "exchange/vcard_values.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

struct CardPerson {
    /// UTF-8, from FN, or from N when FN is missing or empty; blanks around it removed.
    std::string name;
    /// Empty when the card has no BDAY (or an empty one).
    std::optional<CardBirthday> birthday;
    /// UTF-8, every EMAIL in the card's order.
    std::vector<std::string> emails;
};

struct UnreadableCard {
    /// The card's place among the file's cards, from 1.
    std::size_t number = 0;
    /// The line its BEGIN:VCARD stands on, from 1.
    std::size_t line = 0;
    std::string reason;
};

struct CardFile {
    /// Every BEGIN:VCARD.
    std::size_t cards = 0;
    std::vector<CardPerson> people;
    CountedList<UnreadableCard> unreadable;
};

/// Reads the cards of a file's text, UTF-8 or UTF-16 with its byte-order mark. Never fails: a
/// file without any card gives `cards` 0.
CardFile parseCards(std::string_view text);

} // namespace fenra
