// Adding many birthdays in one rewrite of fenra.fdb, each as the Edit dialog's Add adds one.
#pragma once

#include <string>
#include <vector>

namespace fenra {

/// One entry to add; texts in Windows-1252, the name already checked as the Edit dialog checks
/// a typed one.
struct NewBirthday {
    /// As the file spells it: "Januari", "Februari", "March", ...
    std::string month;
    int day = 0;
    std::string name;
    /// Goes between the parentheses as it is; empty when the year is not known.
    std::string year;
};

enum class BatchOutcome {
    Added,
    /// The day line already holds an entry of that name (also one added earlier in the batch).
    AlreadyThere,
    /// Another day holds that name (also one added earlier in the batch): the Edit dialog finds
    /// a birthday by its name, and would remove or change both.
    NameElsewhere,
    /// The file has no day line for the date (a file edited by hand).
    NoDayLine,
};

/// Appends each new entry to the end of its day line, in the order given, as Add does, all in
/// one rewriteDatabase; the file is not rewritten when nothing is added.
/// Returns one outcome per entry. Throws IoError when reading or rewriting fails, and the
/// database then keeps its old contents.
std::vector<BatchOutcome> addBirthdays(const std::string& path,
                                       const std::vector<NewBirthday>& birthdays);

} // namespace fenra
