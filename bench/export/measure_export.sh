#!/bin/sh
# Peak resident memory of `fenra --export` (both formats) and of `fenra --import` of the cards
# just exported, at 10,000, 100,000 and 1,000,000 generated birthdays, by /usr/bin/time.
# Usage: bench/export/measure_export.sh [FENRA] (default build/fenra), from the source root.
set -eu
fenra=$(realpath "${1:-build/fenra}")
generate=$(realpath bench/generate_databases.py)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
peak() {
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null
    echo $(( $(cat "$work/peak") / 1024 ))
}
echo "| birthdays | --export .ics MiB | --export .vcf MiB | --import .vcf MiB | .ics MiB on disk |"
echo "| ---: | ---: | ---: | ---: | ---: |"
for count in 10000 100000 1000000; do
    folder="$work/$count"
    mkdir "$folder"
    "$generate" "$count" "$folder"
    cd "$folder"
    ics=$(HOME="$folder" peak "$fenra" --export birthdays.ics)
    vcf=$(HOME="$folder" peak "$fenra" --export birthdays.vcf)
    rm fenra.fdb
    imported=$(HOME="$folder" peak "$fenra" --import birthdays.vcf)
    size=$(( $(stat -c %s birthdays.ics) / 1048576 ))
    echo "| $count | $ics | $vcf | $imported | $size |"
    cd - >/dev/null
    rm -rf "$folder"
done
