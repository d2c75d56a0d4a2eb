// A person of an address book with a birthday, as the scan shows it beside fenra.fdb's.
#pragma once

#include <string>
#include <vector>

namespace fenra {

/// Read from an address book and never written to fenra.fdb, so its texts are UTF-8.
struct AddressBookPerson {
    std::string name;
    /// 0 when the card gives no year.
    int year = 0;
    int month = 0;
    int day = 0;
    std::vector<std::string> emails;
};

} // namespace fenra
