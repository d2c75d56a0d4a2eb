// The settings a first start writes, apart from the fonts, which come from the window's design.
#pragma once

namespace fenra {

struct Settings;

/// Sets what a first start sets; the other values keep what they hold.
void applyDefaultSettings(Settings& settings);

} // namespace fenra
