// The options the toolkit reads for the window itself: the session manager restarts a program
// with `-session ID`, and users pass `-platform`, `-style` or `-display` as to any Qt program.
#pragma once

#include <string>
#include <vector>

namespace fenra {

/// The arguments without the toolkit's options and their values (each with one dash or two,
/// as the toolkit takes them), in their order.
std::vector<std::string> withoutToolkitOptions(const std::vector<std::string>& arguments);

} // namespace fenra
