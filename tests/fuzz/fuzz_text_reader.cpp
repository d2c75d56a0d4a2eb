// Reads any bytes as lines and numbers, as the settings and database readers do.
#include "core/errors.h"
#include "core/text_reader.h"
#include "tests/fuzz/private_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::enterPrivateFolder();
    fenra::fuzz::writeInput("input.txt", data, size);
    fenra::TextReader reader("input.txt");
    bool number = size > 0 && (data[0] & 1) != 0;
    while (!reader.eof()) {
        try {
            if (number) {
                reader.readNumber();
            } else {
                reader.readLine();
            }
        } catch (const fenra::IoError&) {
            // Invalid numeric input is an expected answer to bad bytes.
        }
        number = !number;
    }
    return 0;
}
