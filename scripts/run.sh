#!/usr/bin/env bash
# Installs what is needed, builds the programs (not the tests), and starts
# kadropro on a ready demo device:
# a virtual iPhone made with vdevice in the user's devices root (when none is
# there yet) and plugged in, so the 1-Click home page shows within seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh bundle
BUILD_DIR=${BUILD_DIR:-build}
BIN="$PWD/$BUILD_DIR/bin"

# The devices root the library reads: KZDRIVER_DEVICES_ROOT, else the
# user's data folder + /kzdriver/devices.
DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}
ROOT=${KZDRIVER_DEVICES_ROOT:-$DATA_HOME/kzdriver/devices}
mkdir -p "$ROOT"
DEMO=DEMO-IPHONE-0001
if [ -z "$("$BIN/vdevice" --root "$ROOT" --machine list 2>/dev/null)" ]; then
  echo "Creating the demo device $DEMO in $ROOT"
  "$BIN/vdevice" --root "$ROOT" create "$DEMO" --preset demo >/dev/null
  "$BIN/vdevice" --root "$ROOT" set "$DEMO" handshakems=300 >/dev/null
fi
# Plug in the first device (the demo one when it is there).
if [ -d "$ROOT/$DEMO" ]; then
  DEVICE=$DEMO
else
  DEVICE=$("$BIN/vdevice" --root "$ROOT" --machine list | head -n 1 | cut -f 1)
fi
"$BIN/vdevice" --root "$ROOT" plug "$DEVICE" >/dev/null
echo "Device $DEVICE plugged in; starting kadropro."
echo "Try: $BIN/vdevice --root $ROOT unplug $DEVICE   (and plug it again)"
exec "$BIN/kadropro"
