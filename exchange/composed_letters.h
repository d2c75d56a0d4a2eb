// The letters Windows-1252 holds precomposed, composed where a card spells them as a letter and a
// combining mark (as macOS and some address books write names).
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// UTF-8 `text` with each ASCII letter followed by a combining mark replaced by the one
/// character they make, where Windows-1252 has that character; the rest stays as it is. For
/// these letters this is Unicode's composition (NFC).
std::string withComposedLetters(std::string_view text);

} // namespace fenra
