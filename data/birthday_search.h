// The Search dialog's searches over fenra.fdb: by part of a name, or by day and month.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fenra {

/// Receives each hit in file order: the month and day of its day line and its list text.
using HitSink =
    std::function<void(std::string_view month, std::string_view day, std::string_view listText)>;

/// Lists the entries whose list text holds `text` (an empty text occurs nowhere). Without
/// `matchCase` both sides are lower-cased first.
void searchByName(const std::string& path, std::string_view text, bool matchCase,
                  const HitSink& hit);

/// Lists every entry of the matching day lines. The day counts as not given when it is "0" or
/// empty; then the month text picks, lower-cased, every month that holds it. A day alone picks
/// that day of every month; with a month text too, the month text must occur with its case.
/// The day is compared as text: "5" finds the fifth, "05" nothing.
void searchByDate(const std::string& path, std::string_view day, std::string_view month,
                  const HitSink& hit);

/// Whether searchByDate takes the day line.
bool dayLineMatches(std::string_view line, std::string_view day, std::string_view month);

/// "December 2    : Tobrin ": month, blank and day padded to 14 characters, so that the colons
/// line up in a fixed-pitch list.
std::string hitLine(std::string_view month, std::string_view day, std::string_view listText);

} // namespace fenra
