// Adds birthdays to fenra.fdb in the working folder until it is killed: "New<n> (1990)" on
// Januari 1, n counting up from the first argument.
#include "data/database.h"
#include "data/database_rewrite.h"

#include <string>

int main(int argc, char** argv) {
    long long next = argc > 1 ? std::stoll(argv[1]) : 0;
    for (;;) {
        fenra::addBirthday(fenra::DatabaseFile, "Januari", 1, "New" + std::to_string(next++),
                           "1990");
    }
}
