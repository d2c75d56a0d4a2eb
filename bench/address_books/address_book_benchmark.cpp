// Address books as the window reads them: a vdir folder of 10,000 and of 100,000 cards, one file
// each in ten collections, read whole (listing, opening, parsing); and the scan with the
// 10,000 people merged in against the scan of fenra.fdb alone.
#include "bench/generated_database.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "exchange/address_book_reading.h"
#include "tests/support/english_names.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fenra::bench {

namespace {

namespace fs = std::filesystem;

constexpr LocalDateTime MidJune{2000, 6, 15, 12, 0, 0, 4};
constexpr int Collections = 10;

std::string twoDigits(int number) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// A vdir of `cards` files, made once per size and kept for the run.
const std::string& vdirOf(int cards) {
    static std::map<int, std::string> made;
    auto& folder = made[cards];
    if (!folder.empty()) {
        return folder;
    }
    folder = (fs::temp_directory_path() / ("fenra-bench-vdir-" + std::to_string(cards))).string();
    fs::remove_all(folder);
    for (int c = 0; c < Collections; ++c) {
        fs::create_directories(folder + "/book" + std::to_string(c));
    }
    for (int i = 0; i < cards; ++i) {
        std::ofstream(folder + "/book" + std::to_string(i % Collections) + "/" + std::to_string(i) +
                      ".vcf")
            << "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" << i << "\r\nFN:Person " << i << "\r\nN:Person;"
            << i << ";;;\r\nEMAIL:p" << i << "@example.org\r\nBDAY:19" << twoDigits(50 + i % 50)
            << "-" << twoDigits(i % 12 + 1) << "-" << twoDigits(i % 28 + 1)
            << "\r\nTEL;TYPE=CELL:+31 6 1234 5678\r\nEND:VCARD\r\n";
    }
    return folder;
}

void readFolder(benchmark::State& state) {
    const std::vector<std::string> paths = {vdirOf(static_cast<int>(state.range(0)))};
    for (auto _ : state) {
        const AddressBookRead read = readAddressBooks(paths);
        benchmark::DoNotOptimize(read.people.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readFolder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's scan with 10,000 address-book people against fenra.fdb alone.
void scanWithPeople(benchmark::State& state) {
    const std::string database = GeneratedDatabase(10000);
    const std::vector<AddressBookPerson> people = state.range(0) > 0
                                                      ? readAddressBooks({vdirOf(10000)}).people
                                                      : std::vector<AddressBookPerson>{};
    ScanSettings settings;
    settings.lookBack = 3;
    settings.lookForward = 7;
    settings.countdownDate = "01-01-2000";
    for (auto _ : state) {
        ScanResult result;
        scanBirthdays(database, people, MidJune, test::EnglishNames, settings, true, result);
        benchmark::DoNotOptimize(result.listLines.data());
    }
}
BENCHMARK(scanWithPeople)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace fenra::bench

BENCHMARK_MAIN();
