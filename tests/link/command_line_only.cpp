// Fenra's command line linked alone, as the window program runs it, to show what it needs.
#include "cli/command_line_options.h"

int main(int argc, char** argv) {
    return fenra::runCommandLine(argc, argv).value_or(0);
}
