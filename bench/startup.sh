#!/bin/sh
# Times the start of build/fenra to its main window against a minimal Qt Widgets program, under
# a private Xvfb with openbox; prints medians, peak memory and the ratios. Optional argument:
# the number of runs of each (default 15). Needs a release build: scripts/build.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in Xvfb openbox trayer xprop; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool: scripts/bootstrap run"
        exit 1
    }
done
for program in fenra fenra_minimal_window fenra_startup_probe; do
    [ -x "$root/build/$program" ] || {
        echo "missing build/$program: scripts/build"
        exit 1
    }
done
exec /usr/bin/python3 "$root/bench/startup/measure_startup.py" "$@"
