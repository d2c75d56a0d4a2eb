// The near-birthday scan against its floor, reading the same file once line by line, over
// databases of 1,000 to 1,000,000 birthdays. Prints the ratio of the two at every size.
#include "bench/allocation_count.h"
#include "bench/generated_database.h"
#include "bench/scan_window.h"
#include "core/text_reader.h"
#include "data/birthday_scan.h"
#include "tests/support/english_names.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace fenra::bench {

namespace {

// Shared by sizes, which registers the runs, and printRatios, which looks them up again.
constexpr int Sizes[] = {1000, 10000, 100000, 1000000};

using test::EnglishNames;

std::size_t hitsOf(const ScanResult& result) {
    return result.records.past.size() + result.records.today.size() + result.records.future.size();
}

// The inverted rate is time divided by birthdays times iterations: 10 iterations over 1,000
// birthdays in 5 ms give 500 ns each.
void perBirthday(benchmark::State& state) {
    state.counters["time_per_birthday"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadLines(benchmark::State& state) {
    // Fetched before the loop, so that generating the file is not timed.
    const std::string& path = GeneratedDatabase(static_cast<int>(state.range(0)));
    // Kept outside the loop so that its buffer can be used again for each line and each pass.
    std::string line;
    for (auto _ : state) {
        TextReader reader(path);
        std::size_t lines = 0;
        while (!reader.eof()) {
            reader.readLine(line);
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    perBirthday(state);
}

void scanOn(benchmark::State& state, const LocalDateTime& today) {
    const std::string& path = GeneratedDatabase(static_cast<int>(state.range(0)));
    const ScanSettings settings = defaultWindow();
    {
        // One scan on its own for what it allocates and holds at most.
        const AllocationCount before = currentAllocations();
        // Without this the peak could still be that of earlier work, such as generating the
        // database.
        resetAllocationPeak();
        ScanResult result;
        scanBirthdays(path, today, EnglishNames, settings, true, result);
        const AllocationCount after = currentAllocations();
        state.counters["hits"] = static_cast<double>(hitsOf(result));
        state.counters["allocations"] = static_cast<double>(after.allocations - before.allocations);
        // What the scan held on top of the memory already in use: with 500 KiB live before and a
        // peak of 740 KiB, this gives 240.
        state.counters["peak_KiB"] =
            static_cast<double>(after.peakBytes - before.liveBytes) / 1024.0;
    }
    for (auto _ : state) {
        // A fresh result each round, so the time includes building and freeing its lists.
        ScanResult result;
        scanBirthdays(path, today, EnglishNames, settings, true, result);
        benchmark::DoNotOptimize(result.listLines.data());
    }
    perBirthday(state);
}

void BM_ScanBirthdays(benchmark::State& state) {
    scanOn(state, MidJune);
}

// Nine days on from 28 December is 6 January, so this case also measures a window that crosses the
// year's end.
void BM_ScanBirthdaysInLateDecember(benchmark::State& state) {
    scanOn(state, LateDecember);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int size : Sizes) {
        benchmark->Arg(size);
    }
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadLines)->Apply(sizes);
BENCHMARK(BM_ScanBirthdays)->Apply(sizes);
BENCHMARK(BM_ScanBirthdaysInLateDecember)->Apply(sizes);

// Keeps the time of each run so that the ratios can be printed after the table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Prints the usual table through the base class first, then files each run's seconds per
    // iteration under its function name and argument.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out aggregates such as means, and runs without iterations, which would divide
            // by zero. With repetitions the last one replaces those before it.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                seconds[run.run_name.function_name][run.run_name.args] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    void printRatios() const {
        const auto floor = seconds.find("BM_ReadLines");
        const auto scan = seconds.find("BM_ScanBirthdays");
        // A filter on the command line can leave out either benchmark, and then there is nothing
        // to compare.
        if (floor == seconds.end() || scan == seconds.end()) {
            return;
        }
        std::printf("\n%12s %14s %14s %12s %22s\n", "birthdays", "floor ms", "scan ms",
                    "scan/floor", "scan ns per birthday");
        for (const int size : Sizes) {
            // The argument text is the key in the inner map, so size 1000 is found under "1000".
            const std::string args = std::to_string(size);
            const auto f = floor->second.find(args);
            const auto s = scan->second.find(args);
            if (f == floor->second.end() || s == scan->second.end()) {
                continue;
            }
            // Times are kept in seconds: a scan of 0.002 s over 10,000 birthdays prints as 2 ms
            // and 200 ns per birthday. Against a floor of 0.001 s its ratio is 2.
            std::printf("%12d %14.3f %14.3f %12.2f %22.2f\n", size, f->second * 1e3,
                        s->second * 1e3, s->second / f->second, s->second * 1e9 / size);
        }
    }

    // Benchmark name, then argument text, to seconds per iteration. The late December runs are
    // stored too, but printRatios does not read them.
    std::map<std::string, std::map<std::string, double>> seconds;
};

} // namespace

} // namespace fenra::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the options it knows, so whatever is left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    fenra::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, because ReportRuns fills the times during it.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
