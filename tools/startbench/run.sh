#!/bin/sh
# Start-up benchmark: milliseconds from process start to the main window
# mapped, for kadropro (no device, a temporary home) and a bare Qt window of
# the same size, on the same X screen; medians of RUNS runs (default 7), their
# ratio and the ratio of each pair of runs (the aim is 1.3 or less). Runs on a virtual screen of its own
# when none is given. Not a test.
#
# Then the same pairs to the settled window (starttimer --settled): kadropro
# with a plugged device (demo preset, HandshakeMs=0) to the first paint of
# its 1-Click home page, after the connect's details arrived, that stays as
# it is (device card and storage chart drawn, nothing left to lay out), and
# the bare window to its first content (the aim is 2.0 or less). kadropro
# draws its windows without OpenGL, which a bare window loads: the ratio to a
# bare window that does not (barewindow --raster) is printed beside it.
#
#   tools/startbench/run.sh [build folder] [runs]
set -eu

build=${1:-build}
runs=${2:-7}
bin="$build/bin"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1400x900x24' "$0" "$build" "$runs"
fi
plugins="$build/tools/startbench/plugins"
for tool in "$bin/kadropro" "$bin/barewindow" "$bin/starttimer" "$bin/vdevice" \
    "$plugins/generic/libstartmark.so"; do
    [ -f "$tool" ] || { echo "missing $tool" >&2; exit 1; }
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
# "<label>: <ratios> -> min .. median .. max" of the runs of two files, run by run
pair_ratios() {
    paste "$1" "$2" | awk '{ printf "%.2f\n", $1 / ($2 > 0 ? $2 : 1) }' | sort -n > "$work/pairs"
    echo "$3: $(tr '\n' ' ' < "$work/pairs")-> min $(head -1 "$work/pairs") median $(median < "$work/pairs") max $(tail -1 "$work/pairs")"
}
pair_ratios "$work/kadropro" "$work/bare" "pair ratios"

# The settled window: a device plugged in before the start.
"$bin/vdevice" create START-1 --preset demo >/dev/null
"$bin/vdevice" set START-1 handshakems=0 >/dev/null
export QT_PLUGIN_PATH="$plugins"
settled() { "$bin/starttimer" --settled "$@" 2>/dev/null || "$bin/starttimer" --settled "$@"; }
# the connect's outcome, written before the device details are read, on
# the debug stream that kadropro keeps quiet unless the rules ask for it
home() {
    STARTMARK_TEXT=ConnectSuccess QT_LOGGING_RULES=default.debug=true settled "$bin/kadropro"
}
settled "$bin/barewindow" >/dev/null
home >/dev/null
: > "$work/bare-content"
: > "$work/home-ms"
: > "$work/raster-content"
i=0
while [ "$i" -lt "$runs" ]; do
    settled "$bin/barewindow" >> "$work/bare-content"
    home >> "$work/home-ms"
    settled "$bin/barewindow" --raster >> "$work/raster-content"
    i=$((i + 1))
done
bare=$(median < "$work/bare-content")
home=$(median < "$work/home-ms")
echo "bare window, first content:  $(tr '\n' ' ' < "$work/bare-content")-> median $bare ms"
echo "kadropro, settled home page: $(tr '\n' ' ' < "$work/home-ms")-> median $home ms"
awk -v a="$home" -v b="$bare" 'BEGIN { printf "home ratio: %.2f\n", a / b }'
pair_ratios "$work/home-ms" "$work/bare-content" "home pair ratios"
echo "bare window without OpenGL, first content: $(tr '\n' ' ' < "$work/raster-content")-> median $(median < "$work/raster-content") ms"
pair_ratios "$work/home-ms" "$work/raster-content" "home pair ratios to it"
