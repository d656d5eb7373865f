#!/bin/sh
# Benchmark of a full "Erase Private Data" scan of a large virtual device
# (100,000 messages in 2,000 chats, 20,000 contacts, calls and photos) in the
# main window, offscreen: prints scanbench's figures beside the device
# library's own (kzbench) for the same backup and loads; the window's scan
# runs twice, the second one warm as the library's repeated loads are. Not a
# test.
# Aims: the tree within 1 s of the last report, no GUI stall over 100 ms,
# a box click under 100 ms.
#
#   tests/bench/scan.sh [build folder]
set -eu

build=$(cd "${1:-build}" && pwd)
for tool in "$build/tests/bench/scanbench/scanbench" "$build/bin/vdevice" "$build/bin/kzbench"; do
    [ -x "$tool" ] || { echo "missing $tool" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== the device library (kzbench, same preset)"
mkdir -p "$work/home" "$work/devices"
HOME="$work/home" KZDRIVER_DEVICES_ROOT="$work/devices" "$build/bin/vdevice" create bench --preset large >/dev/null
HOME="$work/home" KZDRIVER_DEVICES_ROOT="$work/devices" "$build/bin/kzbench" bench | tee "$work/lib.txt"
rm -rf "$work/devices"

echo "== the main window (scanbench)"
# The program stops the backup helper by name: in a PID namespace of its own
# it can only reach its own.
cd "$build/tests/bench/scanbench"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QT_LOGGING_RULES='*.debug=false' \
    unshare --pid --fork --mount-proc ./scanbench large 2>"$work/err.txt" | tee "$work/gui.txt" \
    || { tail -20 "$work/err.txt" >&2; exit 1; }

value() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }
echo "== summary (ms; library figures are medians of repeated loads, the window's"
echo "   warm ones those of its second scan)"
printf '%-10s %10s %12s %10s\n' step window "window warm" library
printf '%-10s %10s %12s %10s\n' backup "$(value backup-ms "$work/gui.txt")" \
    "$(value warm-backup-ms "$work/gui.txt")" "$(value backup "$work/lib.txt")"
for kind in sms calllog photos; do
    printf '%-10s %10s %12s %10s\n' "$kind" "$(value "load-$kind-ms" "$work/gui.txt")" \
        "$(value "warm-load-$kind-ms" "$work/gui.txt")" "$(value "load-$kind" "$work/lib.txt")"
done
printf '%-10s %10s %10s\n' contacts "(in calllog)" "$(value load-contacts "$work/lib.txt")"
echo "tree after the last report (end wait not counted): $(value tree-after-last-report-ms "$work/gui.txt") (aim 1000)"
echo "longest stall, loads / end: $(value stall-loads-max-ms "$work/gui.txt") / $(value stall-end-max-ms "$work/gui.txt") (aim 100)"
echo "box clicks, message untick/tick: $(value click-Message-untick-ms "$work/gui.txt") / $(value click-Message-tick-ms "$work/gui.txt"); photo: $(value click-Photo_and_Video-untick-ms "$work/gui.txt") / $(value click-Photo_and_Video-tick-ms "$work/gui.txt") (aim 100)"
echo "resident memory after the scan: $(value rss-after-scan-mib "$work/gui.txt") MiB"
