# Shared by the benchmarks that time whole programs against Debian's birthday and remind:
# checks the tools, makes a scratch folder removed on exit ($work), fixes the day through
# libfaketime, and measures peak memory. Sourced, not run.
for tool in birthday remind hyperfine python3; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool: scripts/bootstrap bench"
        exit 1
    }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
export FAKETIME="@2026-06-15 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1

peak_kib() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}
