/*
 * Generates birthday files for the benchmarks. GeneratedDatabase looks the size up in a map and,
 * when it is new, has writeDatabase collect random entries per day in memory and then write them
 * out month by month. The files share one temporary folder, which is removed when the process's
 * static objects are destroyed.
 */
#include "bench/generated_database.h"

#include "core/text_writer.h"
#include "data/database.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>
#include <vector>

namespace fenra::bench {

namespace {

constexpr int DaysInFile = 366;

std::string randomName(std::mt19937& random) {
    std::uniform_int_distribution<int> length(5, 12);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string name(static_cast<std::size_t>(length(random)), 'a');
    for (char& c : name) {
        c = static_cast<char>('a' + letter(random));
    }
    // Makes the first letter a capital: 'k' - 'a' + 'A' gives 'K'.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

void writeDatabase(const std::string& path, int birthdays) {
    // The size is the seed, so a rerun of the same build gets the same birthdays.
    std::mt19937 random(static_cast<std::mt19937::result_type>(birthdays));
    std::uniform_int_distribution<int> day(0, DaysInFile - 1);
    std::uniform_int_distribution<int> year(1920, 2020);
    std::vector<std::string> entries(DaysInFile);
    for (int k = 0; k < birthdays; ++k) {
        std::string& line = entries[static_cast<std::size_t>(day(random))];
        // A comma goes only between entries, so a day's first entry has none before it.
        if (!line.empty()) {
            line += ',';
        }
        line += randomName(random) + " (" + std::to_string(year(random)) + ")";
    }
    TextWriter file(path);
    file.writeLine("!This file is automaticaly generated.");
    file.writeLine("!You can add birthdays by editting too though.");
    file.writeLine("!Look at the rest to see how it works :-)");
    file.writeLine("\f <-- Don`t remove those please");
    // Runs on across the months and is never reset: with 31 days in January, 1 February takes
    // entries[31]. FileMonthDays must not add up to more than DaysInFile, or this reads past the
    // end.
    std::size_t index = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int d = 1; d <= FileMonthDays[static_cast<std::size_t>(month - 1)]; ++d) {
            file.writeLine(emptyDayLine(month, d) + entries[index++]);
        }
        file.writeLine("\f");
    }
    file.close();
}

struct Folder {
    std::string path;
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fenra-bench-XXXXXX").string();
        // mkdtemp replaces the X's in pattern itself, so path is taken from it afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~Folder() {
        // With an error code a failed removal does not throw, which in a destructor would end the
        // process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& GeneratedDatabase(int birthdays) {
    static Folder folder;
    static std::map<int, std::string> databases;
    // Adds an empty path only for a new size. Later insertions leave map elements in place, so
    // references returned earlier stay valid.
    auto [place, added] = databases.try_emplace(birthdays);
    if (added) {
        place->second = folder.path + "/fenra-" + std::to_string(birthdays) + ".fdb";
        writeDatabase(place->second, birthdays);
    }
    return place->second;
}

} // namespace fenra::bench
