/*
 * Turns a list of paths into people, problem lines and folders to follow. Each path gets a
 * PathReading of its own, which adds to the one shared result: it tells a file from a folder,
 * sends each card file through readFile and keeps counts of cards, damage and failures. Those
 * counts become the path's problem line only at the end, in report. Card texts that come without a
 * file skip all this and share just the step that picks out people with a birthday.
 */
#include "exchange/address_book_reading.h"

#include "core/ascii_case.h"
#include "core/errors.h"
#include "exchange/address_book_file.h"
#include "exchange/vcard_reader.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace fenra {

namespace {

void addPeople(const CardFile& cards, std::vector<AddressBookPerson>& people) {
    for (const CardPerson& person : cards.people) {
        if (person.birthday) {
            people.push_back({person.name, person.birthday->year, person.birthday->month,
                              person.birthday->day, person.emails});
        }
    }
}

bool isCardFileName(std::string_view name) {
    constexpr std::string_view Extension = ".vcf";
    // Longer than the extension, so a file named just ".vcf" is left out; "a.VCF" counts.
    return name.size() > Extension.size() &&
           sameIgnoringAsciiCase(name.substr(name.size() - Extension.size()), Extension);
}

// The folder that holds the path, and the path's name in it.
FollowedFolder placeOf(const std::string& path) {
    // "/books/a.vcf" gives "/books" and "a.vcf", "/a.vcf" gives "/" and "a.vcf", and a bare
    // "a.vcf" is looked for in ".".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// The names in a folder, "." and ".." left out. Throws IoError when it cannot be listed.
std::vector<std::string> namesIn(const std::string& folder) {
    const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(folder.c_str()));
    if (!directory) {
        throw IoError(ioErrorText(errno));
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    // readdir promises no order; sorting makes the order of people, and which fault is the first,
    // the same from one reading to the next.
    std::sort(names.begin(), names.end());
    return names;
}

// One path's reading, and what went wrong in it.
class PathReading final {
public:
    PathReading(const std::string& path, AddressBookRead& read) : m_path(path), m_read(read) {}

    void run() {
        struct stat status {};
        if (::stat(m_path.c_str(), &status) != 0) {
            m_pathFault = ioErrorText(errno);
            m_read.followed.push_back(placeOf(m_path));
        } else if (S_ISDIR(status.st_mode)) {
            readFolder(m_path, true);
        } else {
            m_read.followed.push_back(placeOf(m_path));
            readFile(m_path);
            // A path that is itself a file reports the bare reason, since the line already starts
            // with the path.
            if (m_failedFiles > 0) {
                m_pathFault = m_firstReason;
            } else if (m_cards == 0) {
                m_pathFault = "It holds no vCard";
            }
        }
        report();
    }

private:
    void readFolder(const std::string& folder, bool withSubfolders) {
        std::vector<std::string> names;
        try {
            names = namesIn(folder);
        } catch (const IoError& error) {
            noteFileFault(folder, error.what());
            return;
        }
        m_read.followed.push_back({folder, {}});
        for (const std::string& name : names) {
            const std::string path = folder + "/" + name;
            struct stat status {};
            if (::stat(path.c_str(), &status) != 0) {
                continue;
            }
            if (S_ISDIR(status.st_mode)) {
                // Subfolders are read with the flag off, so the descent ends one level down, also
                // where links form a circle.
                if (withSubfolders) {
                    readFolder(path, false);
                }
            } else if (isCardFileName(name)) {
                readFile(path);
            }
        }
    }

    void readFile(const std::string& path) {
        try {
            // People are added only after the whole file is read and parsed, so a file that fails
            // with IoError leaves none behind.
            const CardFile cards = parseCards(readAddressBookFile(path));
            m_cards += cards.cards;
            addPeople(cards, m_read.people);
            // Holds only up to the first damaged file, so the count must be raised after this
            // test, not before.
            if (cards.unreadable.count > 0 && m_damagedCards == 0) {
                const UnreadableCard& first = cards.unreadable.first.front();
                m_firstDamage =
                    path + ", card " + std::to_string(first.number) + ": " + first.reason;
            }
            m_damagedCards += cards.unreadable.count;
        } catch (const IoError& error) {
            noteFileFault(path, error.what());
        }
    }

    void noteFileFault(const std::string& path, const std::string& reason) {
        // Only the first failure is kept in words, with its path for a folder's line and without
        // it for a single file's.
        if (m_failedFiles++ == 0) {
            m_firstFailure = path + ": " + reason;
            m_firstReason = reason;
        }
    }

    void report() {
        if (m_pathFault) {
            m_read.problems.push_back(lineStart() + *m_pathFault);
            return;
        }
        std::vector<std::string> parts;
        if (m_damagedCards > 0) {
            parts.push_back(std::to_string(m_damagedCards) + " damaged cards skipped (" +
                            m_firstDamage + ")");
        }
        if (m_failedFiles > 0) {
            parts.push_back(std::to_string(m_failedFiles) + " files not read (" + m_firstFailure +
                            ")");
        }
        // At most two parts exist, damage before failures, so front and back cover them; with just
        // one, no semicolon follows.
        if (!parts.empty()) {
            m_read.problems.push_back(lineStart() + parts.front() +
                                      (parts.size() > 1 ? "; " + parts.back() : ""));
        }
    }

    std::string lineStart() const { return "Address book " + m_path + ": "; }

    const std::string& m_path;
    AddressBookRead& m_read;
    std::optional<std::string> m_pathFault;
    std::size_t m_cards = 0;
    std::size_t m_damagedCards = 0;
    std::string m_firstDamage;
    std::size_t m_failedFiles = 0;
    std::string m_firstFailure;
    std::string m_firstReason;
};

} // namespace

AddressBookRead readAddressBooks(const std::vector<std::string>& paths) {
    AddressBookRead read;
    for (const std::string& path : paths) {
        PathReading(path, read).run();
    }
    return read;
}

std::vector<AddressBookPerson> peopleOfCards(const std::vector<std::string>& cardTexts) {
    std::vector<AddressBookPerson> people;
    for (const std::string& text : cardTexts) {
        // Damaged cards are left out here without a word, as there is no problem list to carry
        // them.
        addPeople(parseCards(text), people);
    }
    return people;
}

} // namespace fenra
