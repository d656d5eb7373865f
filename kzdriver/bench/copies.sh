#!/bin/sh
# The device library's copies against plain tools on the same data, each
# side timed in ROUNDS rounds (default 5) whose order alternates, both warm;
# prints the median of each side and their ratio:
#   restore    restore after a selective erase / cp -r of the backup's folders
#   backup2    a second backup of the same device / cp -r of its folders
#   fill       a fill pass / dd conv=fdatasync of as many bytes, with the
#              bytes each made its disk write (the written sectors of the
#              loop device of an ext4 image of its own; needs root, n/a without)
# Lines: "<row> <library ms> <plain ms> <ratio>", then "fill-bytes
# <library bytes> <dd bytes> <bytes to write>". Not a test.
#
#   kzdriver/bench/copies.sh [build folder] [rounds]
set -eu

build=${1:-build}
rounds=${2:-5}
bin="$build/bin"
for tool in "$bin/vdevice" "$bin/kzcopybench"; do
    [ -x "$tool" ] || { echo "missing $tool" >&2; exit 1; }
done

# a mount namespace of its own for the image (the mount is seen by no other process)
root=no
if [ "$(id -u)" = 0 ] && command -v losetup >/dev/null && command -v mkfs.ext4 >/dev/null; then
    root=yes
    if [ -z "${KZ_COPIES_NS:-}" ]; then
        KZ_COPIES_NS=1 exec unshare --mount "$0" "$@"
    fi
fi

work=$(mktemp -d)
loop=
cleanup() {
    if [ -n "$loop" ]; then
        umount "$work/image" 2>/dev/null || true
        losetup -d "$loop" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" KZDRIVER_DEVICES_ROOT="$work/devices"
mkdir -p "$HOME" "$KZDRIVER_DEVICES_ROOT"

now_ms() { date +%s%3N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b < 1) b = 1; printf "%.2f", a / b }'; }
median() { sort -n "$1" | awk '{ t[NR] = $1 }
    END { print NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
step() { "$bin/kzcopybench" "$1" "$2" | awk -v k="$3" '$1 == k { print $2 }'; }
# milliseconds of a command
took() {
    t0=$(now_ms)
    "$@"
    echo $(( $(now_ms) - t0 ))
}
plain_copy() { cp -r "$1/data" "$1/media" "$1/apps" "$1/files" "$2/"; }
# no passcode and no wait for the restart (the bench times the restore)
quiet_device() {
    "$bin/vdevice" --root "$1" set "$2" passcodeset=0 locked=0 removaldelayms=0 rebootseconds=0 \
        >/dev/null
}
# the two sides of round $1, the library's ($2) first in odd rounds
in_turns() {
    if [ $(($1 % 2)) = 1 ]; then
        "$2"
        "$3"
    else
        "$3"
        "$2"
    fi
}
# "<library ms> <plain ms>" files of a row, alternating which goes first
row() {
    printf '%-10s %10s %10s %7s\n' "$1" "$(median "$work/$1.lib")" "$(median "$work/$1.plain")" \
        "$(ratio "$(median "$work/$1.lib")" "$(median "$work/$1.plain")")"
}

echo "creating a device: the large preset" >&2
"$bin/vdevice" create bench --preset large >/dev/null
quiet_device "$KZDRIVER_DEVICES_ROOT" bench
device="$KZDRIVER_DEVICES_ROOT/bench"
backup="$HOME/Vestrel_backup_cache/bench/backup"
# the device's files have long been on the disk, as a phone's are
sync

restore_lib() { step bench restore restore >> "$work/restore.lib"; }
restore_plain() { took plain_copy "$backup" "$work/copy" >> "$work/restore.plain"; }
i=1
while [ "$i" -le "$rounds" ]; do
    echo "round $i of $rounds: restore after a selective erase / cp -r" >&2
    step bench erase erase-messages >/dev/null
    # the backup is on the disk, as after the minutes between a scan and
    # its erase (the restore syncs its file system before it swaps)
    sync
    mkdir "$work/copy"
    in_turns "$i" restore_lib restore_plain
    rm -rf "$work/copy"
    i=$((i + 1))
done

# the first backup, then each round a second one of the unchanged device
step bench backup backup >/dev/null
backup2_lib() { step bench backup backup >> "$work/backup2.lib"; }
backup2_plain() { took plain_copy "$device" "$work/copy" >> "$work/backup2.plain"; }
i=1
while [ "$i" -le "$rounds" ]; do
    echo "round $i of $rounds: a second backup / cp -r" >&2
    mkdir "$work/copy"
    in_turns "$i" backup2_lib backup2_plain
    rm -rf "$work/copy"
    i=$((i + 1))
done

# the fill on a file system of its own, where a loop device counts what
# reaches the disk
fillroot="$work/fill"
bytes=$((512 << 20))
if [ "$root" = yes ]; then
    truncate -s $(( (bytes >> 20) + 256 ))M "$work/image.ext4"
    mkfs.ext4 -q "$work/image.ext4"
    loop=$(losetup --find --show "$work/image.ext4")
    mkdir -p "$work/image"
    mount "$loop" "$work/image"
    fillroot="$work/image"
fi
written() {
    if [ -n "$loop" ]; then
        awk '{ printf "%.0f\n", $7 * 512 }' "/sys/block/$(basename "$loop")/stat"
    else
        echo 0
    fi
}
mkdir -p "$fillroot/devices"
"$bin/vdevice" --root "$fillroot/devices" create fillbench --preset small >/dev/null
"$bin/vdevice" --root "$fillroot/devices" set fillbench capacity=$(( bytes + (64 << 20) )) \
    filllimit=$bytes >/dev/null
quiet_device "$fillroot/devices" fillbench
sync
fill_lib() {
    before=$(written)
    KZDRIVER_DEVICES_ROOT="$fillroot/devices" "$bin/kzcopybench" fillbench fill > "$work/fill.out"
    awk '$1 == "fill" { print $2 }' "$work/fill.out" >> "$work/fill.lib"
    echo $(( $(written) - before )) >> "$work/fill.lib-bytes"
    sync
}
fill_plain() {
    before=$(written)
    took dd if=/dev/zero of="$fillroot/dd.bin" bs=1M count=$((bytes >> 20)) conv=fdatasync \
        status=none >> "$work/fill.plain"
    echo $(( $(written) - before )) >> "$work/fill.plain-bytes"
    rm -f "$fillroot/dd.bin"
    sync
}
i=1
while [ "$i" -le "$rounds" ]; do
    echo "round $i of $rounds: a fill pass / dd conv=fdatasync" >&2
    in_turns "$i" fill_lib fill_plain
    i=$((i + 1))
done

printf '%-10s %10s %10s %7s\n' row library plain ratio
row restore
row backup2
row fill
if [ -n "$loop" ]; then
    echo "fill-bytes $(median "$work/fill.lib-bytes") $(median "$work/fill.plain-bytes") $bytes"
else
    echo "fill-bytes n/a n/a $bytes"
fi
