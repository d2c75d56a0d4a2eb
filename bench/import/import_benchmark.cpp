// The import of an address book into a fresh fenra.fdb: ordinary files of 1,000 to 100,000
// cards spread over the year, and the two shapes a hostile file takes, 100,000 people on one
// day and a million cards that never end. Prints time and the peak of live heap per import.
#include "bench/allocation_count.h"
#include "data/database.h"
#include "exchange/birthday_import.h"
#include "exchange/vcard_reader.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fenra::bench {

namespace {

std::string twoDigits(int number) {
    std::string digits(number < 10 ? "0" : "");
    digits += std::to_string(number);
    return digits;
}

/// Cards as address books write them; `spread` puts them over the year, else all on 1 January.
std::string addressBook(int cards, bool spread) {
    std::string text;
    for (int i = 0; i < cards; ++i) {
        const int month = spread ? i % 12 + 1 : 1;
        const int day = spread ? i % 28 + 1 : 1;
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + std::to_string(i) + "\r\nN:Person;" +
                std::to_string(i) + ";;;\r\nBDAY:19" + twoDigits(50 + i % 50) + "-" +
                twoDigits(month) + "-" + twoDigits(day) +
                "\r\nTEL;TYPE=CELL:+31 6 1234 5678\r\nEND:VCARD\r\n";
    }
    return text;
}

std::string openCards(int cards) {
    std::string text;
    for (int i = 0; i < cards; ++i) {
        text += "BEGIN:VCARD\r\n";
    }
    return text;
}

void import(benchmark::State& state, const std::string& text) {
    {
        // One import on its own for the most it holds at once.
        writeDefaultDatabase(DatabaseFile);
        const AllocationCount before = currentAllocations();
        resetAllocationPeak();
        benchmark::DoNotOptimize(importBirthdays(DatabaseFile, parseCards(text), 2026));
        const AllocationCount after = currentAllocations();
        state.counters["peak_KiB"] =
            static_cast<double>(after.peakBytes - before.liveBytes) / 1024.0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        writeDefaultDatabase(DatabaseFile);
        state.ResumeTiming();
        benchmark::DoNotOptimize(importBirthdays(DatabaseFile, parseCards(text), 2026));
    }
    state.counters["file_KiB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["time_per_card"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ImportSpread(benchmark::State& state) {
    import(state, addressBook(static_cast<int>(state.range(0)), true));
}

void BM_ImportOneDay(benchmark::State& state) {
    import(state, addressBook(static_cast<int>(state.range(0)), false));
}

void BM_ImportOpenCards(benchmark::State& state) {
    import(state, openCards(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_ImportSpread)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOneDay)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOpenCards)->Arg(1000000)->Unit(benchmark::kMillisecond);

// fenra.fdb is a bare name: the imports run in a folder of their own.
void enterScratchFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "fenra-import-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    std::filesystem::current_path(folder);
}

} // namespace

} // namespace fenra::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::filesystem::path start = std::filesystem::current_path();
    fenra::bench::enterScratchFolder();
    const std::filesystem::path scratch = std::filesystem::current_path();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::current_path(start);
    std::filesystem::remove_all(scratch);
    return 0;
}
