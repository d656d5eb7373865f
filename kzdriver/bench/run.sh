#!/bin/sh
# Benchmark of the device library against plain work on the same data:
# backup vs cp -r; each load vs an in-process SQLite peer doing the same
# reads and sort (kzbench, same libsqlite3, both warm, alternating rounds
# until each side has run for a second, five rounds at least, medians
# compared; the aim is 1.1 or less), with the records each side hands out
# and the resident memory per record of a first load; the 1-Click photo
# export scan vs the library's own photo load; an erase of 10,000 messages
# vs the same DELETE and VACUUM in sqlite3. Not a test.
#
#   kzdriver/bench/run.sh [build folder]          the large preset
#   kzdriver/bench/run.sh [build folder] --scale  the scale series: 10k/50k/200k
#       messages with 5k/20k/100k photos, each cost's growth per step and the
#       resident memory per record
set -eu

build=${1:-build}
mode=${2:-}
bin="$build/bin"
for tool in "$bin/vdevice" "$bin/kzbench" sqlite3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" KZDRIVER_DEVICES_ROOT="$work/devices"
mkdir -p "$HOME" "$KZDRIVER_DEVICES_ROOT"

now_ms() { date +%s%3N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }
# the values after a key in a kzbench output ("<key> <values>" lines)
field() { awk -v k="$1" -v n="$2" '$1 == k { print $n; exit }' "$3"; }
# bytes per record, "-" without records
per() { awk -v b="$1" -v n="$2" 'BEGIN { if (n > 0) printf "%.0f", b / n; else print "-" }'; }

if [ "$mode" = --scale ]; then
    # three steps; 50 messages a chat, as in the large preset. The devices
    # take the empty preset: small files, the rows are what the loads read.
    printf '%-6s %8s %8s | %-9s %9s %9s %6s %7s %7s %7s %7s\n' step messages photos cost \
        library peer ratio lib-x peer-x lib-B/r peer-B/r
    prev=""
    for step in "1 10000 5000" "2 50000 20000" "3 200000 100000"; do
        set -- $step
        n=$1 messages=$2 photos=$3
        t0=$(now_ms)
        "$bin/vdevice" create "scale$n" --preset empty --sms-chats=$((messages / 50)) \
            --sms-messages="$messages" --photos="$photos" >/dev/null
        create_ms=$(( $(now_ms) - t0 ))
        out="$work/scale-$n.txt"
        "$bin/kzbench" "scale$n" --loads > "$out"
        echo "create $create_ms" >> "$out"
        for cost in create backup load-sms load-photos; do
            lib=$(field "$cost" 2 "$out")
            peer=$(field "$cost" 3 "$out")
            rows=$(field "rows-$cost" 2 "$out")
            grow_lib=- grow_peer=-
            if [ -n "$prev" ]; then
                grow_lib=$(ratio "$lib" "$(field "$cost" 2 "$prev")")
                [ -n "$peer" ] && grow_peer=$(ratio "$peer" "$(field "$cost" 3 "$prev")")
            fi
            lib_b=- peer_b=- r=-
            if [ -n "$rows" ]; then
                lib_b=$(per "$(field "rss-$cost" 2 "$out")" "$rows")
                peer_b=$(per "$(field "rss-$cost" 3 "$out")" "$(field "rows-$cost" 3 "$out")")
                r=$(ratio "$lib" "$peer")
            fi
            printf '%-6s %8s %8s | %-9s %9s %9s %6s %7s %7s %7s %7s\n' "$n" "$messages" \
                "$photos" "${cost#load-}" "$lib" "${peer:--}" "$r" "$grow_lib" "$grow_peer" \
                "$lib_b" "$peer_b"
        done
        echo "rows: messages $(field rows-load-sms 2 "$out") (chats, messages, attachments)," \
            "photos $(field rows-load-photos 2 "$out")"
        [ -z "$prev" ] || rm -f "$prev"
        cp "$out" "$work/prev.txt"
        prev="$work/prev.txt"
        # the next step's device and backup take the disk of this one
        rm -rf "$KZDRIVER_DEVICES_ROOT/scale$n" "$HOME/Vestrel_backup_cache"
    done
    echo "lib-x / peer-x: the cost against the step before (messages x5 then x4, photos x4" \
        "then x5); B/r: resident bytes per record a first load adds"
    exit 0
fi

echo "creating a device: the large preset (100,000 messages in 2,000 chats, 20,000 contacts," \
    "calls and photos)"
t0=$(now_ms)
"$bin/vdevice" create bench --preset large >/dev/null
create_ms=$(( $(now_ms) - t0 ))
device="$KZDRIVER_DEVICES_ROOT/bench"
echo "made in $create_ms ms, $(du -sm "$device" | cut -f1) MiB"

# the plain copy of the same data, removed again before the backup needs
# the disk; each copy starts with nothing left to write back of the one
# before (the device just made is gigabytes)
mkdir -p "$work/plain-copy"
sync
t0=$(now_ms)
cp -r "$device/data" "$device/media" "$device/apps" "$device/files" "$work/plain-copy/"
cp_ms=$(( $(now_ms) - t0 ))
rm -rf "$work/plain-copy"
cp "$device/data/sms.db" "$work/sms-plain.db"

sync
"$bin/kzbench" bench > "$work/lib.txt"
lib="$work/lib.txt"

t0=$(now_ms)
sqlite3 "$work/sms-plain.db" "PRAGMA secure_delete=ON;
    CREATE TEMP TABLE pick AS SELECT id FROM chat LIMIT 200;
    DELETE FROM attachment WHERE message_id IN (SELECT id FROM message WHERE chat_id IN pick);
    DELETE FROM message WHERE chat_id IN pick; DELETE FROM chat WHERE id IN pick; VACUUM;" >/dev/null
erase_ms=$(( $(now_ms) - t0 ))

line() { printf '%-16s %10s %6s %10s %6s %7s %9s %9s %8s %8s\n' "$@"; }
# a load's line: library and peer medians, rounds, ratio, rows, bytes per record
load_line() {
    rounds=$(field "$1" 4 "$lib")
    line "$1" "$(field "$1" 2 "$lib")" "$rounds" "$(field "$1" 3 "$lib")" "$rounds" \
        "$(ratio "$(field "$1" 2 "$lib")" "$(field "$1" 3 "$lib")")" \
        "$(field "rows-$1" 2 "$lib")" "$(field "rows-$1" 3 "$lib")" \
        "$(per "$(field "rss-$1" 2 "$lib")" "$(field "rows-$1" 2 "$lib")")" \
        "$(per "$(field "rss-$1" 3 "$lib")" "$(field "rows-$1" 3 "$lib")")"
}

line step library runs peer runs ratio lib-rows peer-rows lib-B/r peer-B/r
line backup "$(field backup 2 "$lib")" 1 "$cp_ms" 1 "$(ratio "$(field backup 2 "$lib")" "$cp_ms")"
for load in load-sms load-contacts load-calllog load-photos; do
    load_line "$load"
done
# the 1-Click photo export scan against the library's own photo load
line scan-photo-export "$(field scan-photo-export 2 "$lib")" "$(field scan-photo-export 3 "$lib")" \
    "$(field load-photos 2 "$lib")" "$(field load-photos 4 "$lib")" \
    "$(ratio "$(field scan-photo-export 2 "$lib")" "$(field load-photos 2 "$lib")")"
line "erase $(field erase-messages 2 "$lib")" "$(field erase 2 "$lib")" 1 "$erase_ms" 1 \
    "$(ratio "$(field erase 2 "$lib")" "$erase_ms")"
echo "peer: backup cp -r; loads an in-process SQLite reader (kzbench); photo export scan:" \
    "the library's photo load; erase sqlite3." \
    "B/r: resident bytes per record a first load adds"
