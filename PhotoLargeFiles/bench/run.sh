#!/bin/bash
# Page 17 benchmark: a virtual device with 20,000 photos (or --photos=N), the
# photo scan and the gallery under Xvfb.
# Usage: run.sh [build folder] [--photos=N] [--no-scroll]
set -eu
BUILD=$(cd "${1:-$(dirname "$0")/../../build}" && pwd)
shift $(( $# > 0 ? 1 : 0 ))
PHOTOS=20000
ARGS=()
for arg in "$@"; do
    case $arg in
        --photos=*) PHOTOS=${arg#--photos=} ;;
        *) ARGS+=("$arg") ;;
    esac
done
BIN=$BUILD/bin
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export HOME=$T/home XDG_DATA_HOME=$T/home/.local/share XDG_CONFIG_HOME=$T/home/.config
export KZDRIVER_DEVICES_ROOT=$T/devices QT_LOGGING_RULES='*.debug=false'
mkdir -p "$HOME" "$KZDRIVER_DEVICES_ROOT"
"$BIN/vdevice" --root "$T/stage" create BENCH-1 --preset empty --photos="$PHOTOS" >/dev/null
"$BIN/vdevice" --root "$T/stage" set BENCH-1 plugged=1 handshakems=0 >/dev/null
mv "$T/stage/BENCH-1" "$KZDRIVER_DEVICES_ROOT/"
cd "$BIN"
echo "photos on the device: $PHOTOS"
xvfb-run -a -s '-screen 0 1400x900x24' "$BIN/photobench" ${ARGS[@]+"${ARGS[@]}"} 2>"$T/stderr" || { tail -20 "$T/stderr"; exit 1; }
