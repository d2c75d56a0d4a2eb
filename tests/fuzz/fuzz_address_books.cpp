// Any bytes as a vdir folder: split at NUL bytes into card files in two collections and a
// loose file, read as the window reads address books, and merged into the scan.
#include "data/birthday_scan.h"
#include "data/database.h"
#include "exchange/address_book_reading.h"
#include "tests/fuzz/private_folder.h"
#include "tests/support/english_names.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    constexpr std::size_t MostFiles = 16;
    fenra::fuzz::enterPrivateFolder();
    fs::remove_all("vdir");
    fs::create_directories("vdir/a");
    fs::create_directories("vdir/b");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (std::size_t file = 0; file < MostFiles && start <= bytes.size(); ++file) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        const std::string folder = file == 0 ? "vdir" : file % 2 == 1 ? "vdir/a" : "vdir/b";
        fenra::fuzz::writeInput(folder + "/" + std::to_string(file) + ".vcf", data + start,
                                end - start);
        start = end + 1;
    }
    const fenra::AddressBookRead read = fenra::readAddressBooks({"vdir"});
    for (const fenra::AddressBookPerson& person : read.people) {
        if (person.month < 1 || person.month > 12 || person.day < 1 || person.day > 31) {
            std::abort();
        }
    }
    if (!fs::exists(fenra::DatabaseFile)) {
        fenra::writeDefaultDatabase(fenra::DatabaseFile);
    }
    fenra::ScanSettings settings;
    settings.lookBack = 366;
    settings.lookForward = 366;
    settings.showAge = true;
    settings.countdownDate = "01-01-2000";
    fenra::ScanResult result;
    fenra::scanBirthdays(fenra::DatabaseFile, read.people, {2024, 2, 29, 12, 0, 0, 4},
                         fenra::test::EnglishNames, settings, true, result);
    // Every person is within a year and a day of today, so each shows once at least.
    const std::size_t shown =
        result.records.past.size() + result.records.today.size() + result.records.future.size();
    if (!read.people.empty() && shown < 2) {
        std::abort();
    }
    return 0;
}
