#!/bin/sh
# The speed of kadropro on this machine in one table: runs the benchmarks
# (tools/startbench, kzdriver/bench and its copies.sh, tests/bench/scan.sh
# with the idle home page beside it, PhotoLargeFiles/bench) RUNS times each (default
# 3; the start-up pairs at least 7 times) and prints every figure as min /
# median / max over the runs. A ratio is taken within one run, against its
# peer measured in that same run (the bare window, the library's own load,
# an in-process SQLite peer, cp -r); then the library's scale series once.
# Builds what it needs first. Not a test.
#
#   tools/bench/run.sh [build folder] [runs]
set -eu

src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
runs=${2:-3}

# The programs stop the backup helper by name: in a PID namespace of their
# own they can only reach their own.
if [ "$$" != 1 ] && [ -z "${KZ_BENCH_NS:-}" ]; then
    KZ_BENCH_NS=1 exec unshare --pid --fork --mount-proc "$0" "$build" "$runs"
fi

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target kadropro barewindow starttimer vdevice kzbench kzcopybench Teskavon \
    scanbench idlebench photobench kadropro_files startmark >/dev/null
build=$(cd "$build" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The gallery row is taken with TZ unset, as a user's session has it.
unset TZ

# min / median / max of the numbers in a file, one a line
spread() {
    sort -n "$1" | awk '{ t[NR] = $1 }
        END { if (NR == 0) { print "-"; exit }
              m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
              printf "%s / %s / %s\n", t[1], m, t[NR] }'
}
# the value after a key ("<key> <value>" lines)
value() { awk -v k="$1" '$1 == k { print $2; exit }' "$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f\n", a / b }'; }
log() { echo "$*" >&2; }

startups=$(( runs > 7 ? runs : 7 ))
log "start-up: $startups pairs"
"$src/tools/startbench/run.sh" "$build" "$startups" > "$work/start.txt"
sed -n 's/^pair ratios: \(.*\) ->.*/\1/p' "$work/start.txt" | tr ' ' '\n' | grep . > "$work/r-start"
sed -n 's/^home pair ratios: \(.*\) ->.*/\1/p' "$work/start.txt" | tr ' ' '\n' | grep . > "$work/r-home"
sed -n 's/^bare window, first content: *\(.*\) ->.*/\1/p' "$work/start.txt" | tr ' ' '\n' | grep . > "$work/v-home-bare"
sed -n 's/^kadropro, settled home page: *\(.*\) ->.*/\1/p' "$work/start.txt" | tr ' ' '\n' | grep . > "$work/v-home"
sed -n 's/^home pair ratios to it: \(.*\) ->.*/\1/p' "$work/start.txt" | tr ' ' '\n' | grep . > "$work/r-home-raster"

i=1
while [ "$i" -le "$runs" ]; do
    log "run $i of $runs: the device library against its in-process peer and cp -r"
    "$src/kzdriver/bench/run.sh" "$build" > "$work/lib-$i.txt"
    for step in backup load-sms load-contacts load-calllog load-photos scan-photo-export; do
        awk -v k="$step" '$1 == k { print $6 }' "$work/lib-$i.txt" >> "$work/r-$step"
    done
    for step in load-sms load-contacts load-calllog load-photos; do
        awk -v k="$step" '$1 == k { print $9 }' "$work/lib-$i.txt" >> "$work/m-$step"
    done

    log "run $i of $runs: the restore, the second backup and the fill against cp -r and dd"
    "$src/kzdriver/bench/copies.sh" "$build" > "$work/copies-$i.txt"
    for step in restore backup2 fill; do
        awk -v k="$step" '$1 == k { print $4 }' "$work/copies-$i.txt" >> "$work/r-$step"
    done
    awk '$1 == "fill-bytes" { print $2 }' "$work/copies-$i.txt" >> "$work/v-fill-bytes"
    awk '$1 == "fill-bytes" { print $4 }' "$work/copies-$i.txt" > "$work/v-fill-total"

    log "run $i of $runs: the scan in the main window (Xvfb)"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1400x900x24' \
        "$src/tests/bench/scan.sh" "$build" > "$work/scan-$i.txt"
    s="$work/scan-$i.txt"
    # both sides warm: the window's second scan, the library's repeated loads
    ratio "$(value warm-load-sms-ms "$s")" "$(value load-sms "$s")" >> "$work/r-sms"
    ratio "$(value warm-load-calllog-ms "$s")" "$(value load-calllog "$s")" >> "$work/r-calllog"
    value warm-load-sms-ms "$s" >> "$work/v-sms-ms"
    value load-sms-ms "$s" >> "$work/v-sms-cold-ms"
    value load-sms "$s" >> "$work/v-sms-lib"
    value warm-load-calllog-ms "$s" >> "$work/v-calllog-ms"
    value load-calllog-ms "$s" >> "$work/v-calllog-cold-ms"
    value load-calllog "$s" >> "$work/v-calllog-lib"
    value stall-loads-max-ms "$s" >> "$work/v-stall-loads"
    value stall-end-max-ms "$s" >> "$work/v-stall-end"
    value rss-after-scan-mib "$s" >> "$work/v-rss-scan"

    log "run $i of $runs: the idle 1-Click home page (Xvfb)"
    (cd "$build/tests/bench/idlebench" && QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='*.debug=false' \
        xvfb-run -a -s '-screen 0 1400x900x24' ./idlebench 10 2>"$work/idle-err.txt") \
        > "$work/idle-$i.txt" || { tail -20 "$work/idle-err.txt" >&2; exit 1; }
    value idle-cpu-percent "$work/idle-$i.txt" >> "$work/v-idle"

    log "run $i of $runs: the gallery of 20,000 photos (Xvfb)"
    "$src/PhotoLargeFiles/bench/run.sh" "$build" --no-scroll > "$work/photo-$i.txt"
    p="$work/photo-$i.txt"
    sed -n 's/.*first screen with every visible thumbnail \([0-9]*\) ms.*/\1/p' "$p" >> "$work/v-first"
    sed -n 's/^second refill \([0-9]*\) ms.*/\1/p' "$p" >> "$work/v-refill"
    sed -n 's/^after the first screen:.*resident \([0-9.]*\) MiB.*/\1/p' "$p" >> "$work/v-rss-gallery"

    log "run $i of $runs: the gallery of 85,000 photos (Xvfb)"
    "$src/PhotoLargeFiles/bench/run.sh" "$build" --no-scroll --photos=85000 > "$work/photo85-$i.txt"
    p="$work/photo85-$i.txt"
    sed -n 's/.*first screen with every visible thumbnail \([0-9]*\) ms.*/\1/p' "$p" >> "$work/v-first85"
    sed -n 's/^after the first screen:.*resident \([0-9.]*\) MiB.*/\1/p' "$p" >> "$work/v-rss-gallery85"
    i=$((i + 1))
done

log "the device library's scale series (10k/50k/200k messages, 5k/20k/100k photos)"
"$src/kzdriver/bench/run.sh" "$build" --scale > "$work/scale.txt"

row() { printf '%-58s %-14s %s\n' "$1" "$2" "$3"; }
echo
echo "kadropro speed, $runs runs ($startups start-up pairs): min / median / max"
row "measure" "aim" "this machine"
row "start-up to the first mapped window, kadropro / bare" "<= 1.5 (1.3)" "$(spread "$work/r-start")"
row "start-up to the settled home page, plugged device / bare" "<= 2.0" "$(spread "$work/r-home")"
row "  kadropro ms / bare window's first content ms" "" "$(spread "$work/v-home") | $(spread "$work/v-home-bare")"
row "  against a bare window drawn without OpenGL" "" "$(spread "$work/r-home-raster")"
row "CPU while idle on the 1-Click home page, % of a core" "< 1" "$(spread "$work/v-idle")"
row "SMS load in the window / the library's own load, warm" "<= 3" "$(spread "$work/r-sms")"
row "  window ms / library ms (window's first scan, cold)" "" "$(spread "$work/v-sms-ms") | $(spread "$work/v-sms-lib") ($(spread "$work/v-sms-cold-ms"))"
row "call-log load in the window / the library's own, warm" "<= 3" "$(spread "$work/r-calllog")"
row "  window ms / library ms (window's first scan, cold)" "" "$(spread "$work/v-calllog-ms") | $(spread "$work/v-calllog-lib") ($(spread "$work/v-calllog-cold-ms"))"
row "longest GUI stall during the scan's loads, ms" "< 50" "$(spread "$work/v-stall-loads")"
row "longest GUI stall after the last load, ms" "< 50" "$(spread "$work/v-stall-end")"
row "gallery first screen, 20,000 photos, TZ unset, ms" "< 200" "$(spread "$work/v-first")"
row "gallery first screen, 85,000 photos, TZ unset, ms" "< 200" "$(spread "$work/v-first85")"
row "gallery re-fill of an open page, ms" "< 100" "$(spread "$work/v-refill")"
# the library's loads against an in-process SQLite peer doing the same
# reads and sort, and the resident bytes per record of a first load
for kind in sms contacts calllog photos; do
    row "library load / in-process SQLite peer, $kind" "<= 1.1" "$(spread "$work/r-load-$kind")"
    row "  resident bytes per record, $kind" "" "$(spread "$work/m-load-$kind")"
done
row "1-Click photo export scan / the library's photo load" "<= 3" "$(spread "$work/r-scan-photo-export")"
row "backup through the helper / cp -r" "<= 1.05" "$(spread "$work/r-backup")"
row "restore after a selective erase / cp -r of the same folders" "<= 1.5 (0.5)" \
    "$(spread "$work/r-restore")"
row "a second backup of the same device / cp -r" "<= 1.2" "$(spread "$work/r-backup2")"
row "fill pass / dd conv=fdatasync of the same bytes" "<= 1.3" "$(spread "$work/r-fill")"
row "  bytes the fill made its disk write, of $(cat "$work/v-fill-total")" "" \
    "$(spread "$work/v-fill-bytes")"
row "resident memory after the scan, MiB" "" "$(spread "$work/v-rss-scan")"
row "resident memory after the gallery's first screen, MiB" "" "$(spread "$work/v-rss-gallery")"
row "  the same at 85,000 photos, MiB" "" "$(spread "$work/v-rss-gallery85")"
echo
echo "the device library's scale series (one run):"
cat "$work/scale.txt"
