#!/bin/sh
# Benchmark of the photo gallery (page 17) in the main window, offscreen, on
# a virtual device whose camera roll holds about 20,000 photos (the generator
# marks about 15 % deleted, so 23,600 are made) spread over its two years of
# dates. Not a test. Aims: first screen under 300 ms, no stall over 50 ms,
# thumbnails held bounded by the tiles on and near the screen plus the 21
# queued, however far the gallery was scrolled.
#
#   tests/bench/gallery.sh [build folder] [photos made]
set -eu

build=$(cd "${1:-build}" && pwd)
photos=${2:-23600}
bench="$build/tests/bench/gallerybench/gallerybench"
[ -x "$bench" ] || { echo "missing $bench" >&2; exit 1; }
err=$(mktemp)
trap 'rm -f "$err"' EXIT
cd "$(dirname "$bench")"
# The program stops the backup helper by name: in a PID namespace of its own
# it can only reach its own.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QT_LOGGING_RULES='*.debug=false' \
    unshare --pid --fork --mount-proc ./gallerybench "$photos" 2>"$err" \
    || { tail -20 "$err" >&2; exit 1; }
