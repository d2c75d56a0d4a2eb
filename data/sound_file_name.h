// The birthday sound's file name: what the View dialog accepts and how it shows it.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// The text after the last "\" or "/"; the whole text when it holds neither.
std::string stripPath(std::string_view path);

/// A name ending exactly in "wav" or "mid" (letter case counts) that fenra.ini can hold on one
/// line.
bool isAcceptableSoundFile(std::string_view name);

} // namespace fenra
