#!/usr/bin/env bash
# Installs what is needed, builds, and starts the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
BIN="$PWD/$BUILD_DIR/bin"

# Until the application shell is built, the main job is opsrunner on a
# sample INI file that lists two scratch folders.
work=$(mktemp -d)
mkdir -p "$work/one/sub" "$work/two"
touch "$work/one/sub/file" "$work/two/file"
cat > "$work/sample.ini" <<INI
[DELETE_DIR]
Counts=2
temp1=$work/one
temp2=$work/two
INI
echo "Running: opsrunner '-deletefile|$work/sample.ini'"
"$BIN/opsrunner" "-deletefile|$work/sample.ini"
echo "opsrunner exited with $?; left in $work:"
ls -A "$work"
