// The Edit dialog opening on 100,000 names, and the Search dialog's name and date searches over
// them, each against the near-birthday scan of the same file. Runs on Qt's offscreen platform in
// a temporary data folder; prints the ratio of each median to the scan's.
#include "bench/generated_database.h"
#include "bench/scan_window.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "gui/edit_birthdays_dialog.h"
#include "gui/search_dialog.h"
#include "tests/support/english_names.h"
#include "tests/widget/controls.h"
#include "widgets/pick_list.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace fenra::bench {

namespace {

constexpr int Birthdays = 100000;
constexpr const char* ScanCase = "BM_ScanBirthdays";

void BM_ScanBirthdays(benchmark::State& state) {
    const ScanSettings settings = defaultWindow();
    for (auto _ : state) {
        ScanResult result;
        scanBirthdays(DatabaseFile, MidJune, test::EnglishNames, settings, true, result);
        benchmark::DoNotOptimize(result.listLines.data());
    }
}

// Construction fills the sorted name list; the dialog is then shown and painted once.
void BM_EditBirthdaysOpen(benchmark::State& state) {
    int names = 0;
    for (auto _ : state) {
        auto dialog = std::make_unique<EditBirthdaysDialog>();
        dialog->show();
        QCoreApplication::processEvents();
        names = test::controlCalled<PickList>(*dialog, "Names")->count();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["names"] = names;
}

// Opened as above, and then until the list has measured its last row in the background and
// can be scrolled to its end.
void BM_EditBirthdaysListComplete(benchmark::State& state) {
    for (auto _ : state) {
        auto dialog = std::make_unique<EditBirthdaysDialog>();
        dialog->show();
        const PickList* names = test::controlCalled<PickList>(*dialog, "Names");
        const QListWidgetItem* last = names->item(names->count() - 1);
        do {
            QCoreApplication::processEvents();
        } while (!names->visualItemRect(last).isValid());
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

/// Fills the dialog, then presses the Search button of the frame `frame` each round.
void search(benchmark::State& state, const char* frame, void (*fill)(SearchDialog&)) {
    SearchDialog dialog;
    dialog.show();
    fill(dialog);
    QPushButton* searchButton = test::buttonIn(dialog, frame, "Search");
    for (auto _ : state) {
        searchButton->click();
        QCoreApplication::processEvents();
    }
    state.counters["hits"] = test::controlCalled<QListWidget>(dialog, "Search results")->count();
}

// Part of a name, in any case: about one name in seventy holds "ab".
void BM_SearchName(benchmark::State& state) {
    search(state, "Search for name", [](SearchDialog& dialog) {
        test::field(dialog, "Name to search for")->setText(QStringLiteral("ab"));
    });
}

// A day without a month: the fifteenth of every month.
void BM_SearchDate(benchmark::State& state) {
    search(state, "Search for birthday", [](SearchDialog& dialog) {
        test::field(dialog, "Day")->setText(QStringLiteral("15"));
        test::onlyControl<QComboBox>(dialog)->setEditText(QString());
    });
}

void timed(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ScanBirthdays)->Apply(timed);
BENCHMARK(BM_EditBirthdaysOpen)->Apply(timed);
BENCHMARK(BM_EditBirthdaysListComplete)->Apply(timed);
BENCHMARK(BM_SearchName)->Apply(timed);
BENCHMARK(BM_SearchDate)->Apply(timed);

// Keeps the median of each case so that the ratios to the scan can be printed after the table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medianSeconds[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    void printRatios() const {
        const auto scan = medianSeconds.find(ScanCase);
        if (scan == medianSeconds.end()) {
            return;
        }
        std::printf("\n%d birthdays; goal: each dialog case under 500 ms\n", Birthdays);
        std::printf("%30s %12s %10s\n", "case", "median ms", "/scan");
        for (const auto& [name, seconds] : medianSeconds) {
            std::printf("%30s %12.3f %10.2f\n", name.c_str(), seconds * 1e3,
                        seconds / scan->second);
        }
    }

private:
    std::map<std::string, double> medianSeconds;
};

// The dialogs read fenra.fdb from the working folder.
void enterDataFolder() {
    const std::filesystem::path database = GeneratedDatabase(Birthdays);
    std::filesystem::copy_file(database, database.parent_path() / DatabaseFile,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(database.parent_path());
}

} // namespace

} // namespace fenra::bench

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    fenra::bench::enterDataFolder();
    fenra::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
