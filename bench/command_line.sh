#!/bin/sh
# The whole fenra command as a terminal user runs it, against its peers in one run: `--list` on
# 1,000 and 10,000 generated birthdays against Debian's birthday and remind, `--version` against
# an empty process (/usr/bin/true), and `--help`; all on 15 June 2026 through libfaketime.
# Prints hyperfine's medians, the ratios with their goals, and peak memory.
# Usage: bench/command_line.sh [FENRA]  (default build/fenra; name an older build to compare)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
fenra=$(realpath "${1:-$root/build/fenra}")
. "$root/bench/peer_tools.sh"

# The median of each command in ms, one per line, in the order given.
medians_ms() {
    hyperfine -N --style none --warmup 5 --min-runs 40 --export-json "$work/run.json" \
        "$@" >/dev/null 2>&1
    python3 -c "import json,sys; [print('%.3f' % (r['median']*1000)) for r in json.load(open(sys.argv[1]))['results']]" "$work/run.json"
}

# One table line: what, fenra's ms, the peer's ms, the peer, and the goal for the ratio if any.
line() {
    python3 -c "import sys; w, f, p, peer, goal = sys.argv[1:]; r = float(f) / float(p)
verdict = '' if not goal else 'met' if r <= float(goal) else 'MISSED'
print(f'| {w} | {float(f):.2f} | {peer} {float(p):.2f} | {r:.2f} | {goal} | {verdict} |')" "$@"
}

echo "fenra: $fenra"
echo "| command | fenra ms | peer ms | ratio | goal | |"
echo "| --- | ---: | --- | ---: | ---: | --- |"
# shellcheck disable=SC2046 # one word per median
set -- $(medians_ms /usr/bin/true "$fenra --version" "$fenra --help")
line "--version" "$2" "$1" true 3
echo "| --help | $(printf %.2f "$3") | | | | |"
for size in 1000 10000; do
    folder="$work/$size"
    mkdir -p "$folder"
    "$root/bench/generate_databases.py" "$size" "$folder"
    cd "$folder"
    # shellcheck disable=SC2046 # one word per median
set -- $(medians_ms "$fenra --list" "birthday -f birthdays -W 9" "remind -q reminders.rem")
    if [ "$size" = 1000 ]; then
        line "--list, $size" "$1" "$2" birthday 1.0
        line "--list, $size" "$1" "$3" remind ""
    else
        line "--list, $size" "$1" "$2" birthday 0.5
        line "--list, $size" "$1" "$3" remind 0.5
    fi
    echo "peak KiB at $size: fenra $(peak_kib "$fenra" --list)," \
        "birthday $(peak_kib birthday -f birthdays -W 9), remind $(peak_kib remind -q reminders.rem)"
    cd "$root"
done
