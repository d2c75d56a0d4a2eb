// The Edit dialog on a database with one day line of 10 MB: opening it, and one Add to another
// day, which reads the whole file twice, rewrites it and fills the list again. Two shapes of
// the line: many short entries, and one entry without a comma. Offscreen, in a temporary
// data folder; prints the peak of the process's resident memory at the end.
#include "data/database.h"
#include "gui/edit_birthdays_dialog.h"
#include "tests/widget/controls.h"
#include "widgets/pick_list.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fenra::bench {

namespace {

constexpr std::size_t LineBytes = 10 * 1000 * 1000;

enum Shape { ShortEntries, OneEntry };

std::string longEntries(Shape shape) {
    if (shape == OneEntry) {
        return std::string(LineBytes, 'x');
    }
    std::string entries;
    entries.reserve(LineBytes + 32);
    for (int i = 0; entries.size() < LineBytes; ++i) {
        entries.append(i == 0 ? "" : ",")
            .append("Name")
            .append(std::to_string(i))
            .append(" (1990)");
    }
    return entries;
}

/// The default database with the entries on the line of 10 March.
void writeDatabase(Shape shape) {
    writeDefaultDatabase(DatabaseFile);
    std::ifstream in(DatabaseFile, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string line = "March, 10:";
    bytes.insert(bytes.find(line) + line.size(), longEntries(shape));
    std::ofstream(DatabaseFile, std::ios::binary) << bytes;
}

void BM_EditOpen(benchmark::State& state) {
    writeDatabase(static_cast<Shape>(state.range(0)));
    for (auto _ : state) {
        EditBirthdaysDialog dialog;
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(test::controlCalled<PickList>(dialog, "Names")->count());
    }
}

void BM_EditAdd(benchmark::State& state) {
    writeDatabase(static_cast<Shape>(state.range(0)));
    EditBirthdaysDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    QLineEdit* name = test::field(dialog, "Name");
    QLineEdit* day = test::field(dialog, "Day");
    QComboBox* month = test::onlyControl<QComboBox>(dialog);
    QLineEdit* year = test::field(dialog, "Year");
    QPushButton* add = test::pushButton(dialog, "Add");
    int added = 0;
    for (auto _ : state) {
        name->setText(QStringLiteral("Added%1").arg(++added));
        day->setText(QStringLiteral("1"));
        month->setEditText(QStringLiteral("May"));
        year->setText(QStringLiteral("1990"));
        add->click();
        QCoreApplication::processEvents();
    }
}

void timed(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"one_entry"})
        ->Arg(ShortEntries)
        ->Arg(OneEntry)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
}

BENCHMARK(BM_EditOpen)->Apply(timed);
BENCHMARK(BM_EditAdd)->Apply(timed);

void enterDataFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fenra-long-line-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::filesystem::path folder = std::filesystem::current_path();
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
