// Handing a command line on to the window program, in the same process.
#pragma once

namespace fenra {

/// Replaces this process by the window program beside this one, with the arguments unchanged:
/// argv[0] too, which names the application to the toolkit and the window manager, and the
/// process keeps its id. Returns only when it cannot, with the shell's status for that
/// (127: no such program, 126: it cannot be run), having said why on standard error.
int startWindowProgram(char** argv);

} // namespace fenra
