#!/bin/sh
# Times the real scan (build/fenra_scan_print) against Debian's birthday and remind on the same
# generated birthdays, 1,000 to 1,000,000, all on the same fixed day (15 June 2026) through
# libfaketime with the same window (one day back, nine ahead). Prints medians, the ratios, the
# ratios net of starting an empty process (/usr/bin/true), and peak memory.
# Needs a release build: scripts/build.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/peer_tools.sh"
scan="$root/build/fenra_scan_print"

median_ms() {
    hyperfine -N --style none --warmup 3 --min-runs 20 --export-json "$work/run.json" \
        "$1" >/dev/null 2>&1
    python3 -c "import json,sys; print('%.3f' % (json.load(open(sys.argv[1]))['results'][0]['median']*1000))" "$work/run.json"
}

floor_ms=$(median_ms /usr/bin/true)
echo "empty process (/usr/bin/true): $floor_ms ms"
printf '%9s | %9s %9s %9s | %8s %8s | %8s %8s | %9s %9s %9s\n' birthdays fenra_ms bd_ms \
    rem_ms f/bd f/rem net_f/bd net_f/rem fenra_KiB bd_KiB rem_KiB
for size in 1000 10000 100000 1000000; do
    folder="$work/$size"
    mkdir -p "$folder"
    "$root/bench/generate_databases.py" "$size" "$folder"
    cd "$folder"
    fenra_ms=$(median_ms "$scan")
    birthday_ms=$(median_ms "birthday -f birthdays -W 9")
    remind_ms=$(median_ms "remind -q reminders.rem")
    python3 - "$size" "$floor_ms" "$fenra_ms" "$birthday_ms" "$remind_ms" \
        "$(peak_kib "$scan")" "$(peak_kib birthday -f birthdays -W 9)" \
        "$(peak_kib remind -q reminders.rem)" <<'PY'
import sys
size, floor, f, b, r = (float(v) for v in sys.argv[1:6])
fk, bk, rk = sys.argv[6:9]
net = lambda t: max(t - floor, 0.001)
print(f"{int(size):9d} | {f:9.3f} {b:9.3f} {r:9.3f} | {f/b:8.3f} {f/r:8.3f} | "
      f"{net(f)/net(b):8.3f} {net(f)/net(r):9.3f} | {fk:>9} {bk:>9} {rk:>9}")
PY
    cd "$root"
done
