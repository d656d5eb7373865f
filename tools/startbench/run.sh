#!/bin/sh
# Start-up benchmark: milliseconds from process start to the main window
# mapped, for kadropro (no device, a temporary home) and a bare Qt window of
# the same size, on the same X screen; medians of RUNS runs (default 7), their
# ratio and the ratio of each pair of runs (the aim is 1.3 or less). Runs on a virtual screen of its own
# when none is given. Not a test.
#
#   tools/startbench/run.sh [build folder] [runs]
set -eu

build=${1:-build}
runs=${2:-7}
bin="$build/bin"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1400x900x24' "$0" "$build" "$runs"
fi
for tool in "$bin/kadropro" "$bin/barewindow" "$bin/starttimer"; do
    [ -x "$tool" ] || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CONFIG_HOME="$work/home/.config" KZDRIVER_DEVICES_ROOT="$work/devices"
mkdir -p "$HOME" "$KZDRIVER_DEVICES_ROOT"

median() { sort -n | awk '{ t[NR] = $1 } END { print NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }

# a run that saw no window (a busy shared X server) is tried once more
timed() { "$bin/starttimer" "$1" 2>/dev/null || "$bin/starttimer" "$1"; }

# one warm-up each (file cache), then the two alternate
timed "$bin/barewindow" >/dev/null
timed "$bin/kadropro" >/dev/null
: > "$work/bare"
: > "$work/kadropro"
i=0
while [ "$i" -lt "$runs" ]; do
    timed "$bin/barewindow" >> "$work/bare"
    timed "$bin/kadropro" >> "$work/kadropro"
    i=$((i + 1))
done
bare=$(median < "$work/bare")
kadropro=$(median < "$work/kadropro")
echo "bare window: $(tr '\n' ' ' < "$work/bare")-> median $bare ms"
echo "kadropro:    $(tr '\n' ' ' < "$work/kadropro")-> median $kadropro ms"
awk -v a="$kadropro" -v b="$bare" 'BEGIN { printf "ratio: %.2f\n", a / b }'
paste "$work/kadropro" "$work/bare" | awk '{ printf "%.2f\n", $1 / ($2 > 0 ? $2 : 1) }' \
    | sort -n > "$work/pairs"
echo "pair ratios: $(tr '\n' ' ' < "$work/pairs")-> min $(head -1 "$work/pairs") median $(median < "$work/pairs") max $(tail -1 "$work/pairs")"
