#!/bin/sh
# Benchmark of the device library against plain tools on the same data:
# backup vs cp -r, loads vs sqlite3 reading the same rows, an erase of
# 10,000 messages vs the same DELETE and VACUUM in sqlite3. Prints ratios
# (library / plain; the aim is 1.5 or less). Each load is repeated on both
# sides until it has run for a second (three runs at least) and its median
# is compared; the rows each side reads are printed beside it. Not a test.
#
#   kzdriver/bench/run.sh [build folder]
set -eu

build=${1:-build}
bin="$build/bin"
for tool in "$bin/vdevice" "$bin/kzbench" sqlite3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" KZDRIVER_DEVICES_ROOT="$work/devices"
mkdir -p "$HOME" "$KZDRIVER_DEVICES_ROOT"

now_ms() { date +%s%3N; }
now_us() { date +%s%6N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b < 1) b = 1; printf "%.2f", a / b }'; }

echo "creating a device: 100,000 messages in 2,000 chats, 20,000 contacts, calls and photos"
"$bin/vdevice" create bench --preset large >/dev/null
device="$KZDRIVER_DEVICES_ROOT/bench"

# the plain copy of the same data
mkdir -p "$work/plain-copy"
t0=$(now_ms)
cp -r "$device/data" "$device/media" "$device/apps" "$device/files" "$work/plain-copy/"
cp_ms=$(( $(now_ms) - t0 ))
cp "$device/data/sms.db" "$work/sms-plain.db"

"$bin/kzbench" bench > "$work/lib.txt"
lib() { awk -v k="$1" '$1 == k { print $2 }' "$work/lib.txt"; }

# as kzbench repeats the loads: until a second has passed and three runs at
# least; prints "<median ms> <runs> <rows>"
query() {
    rows=$(sqlite3 "$device/data/$1" "$2" | wc -l)
    times="$work/times"
    : > "$times"
    total=0
    runs=0
    while [ "$total" -lt 1000000 ] || [ "$runs" -lt 3 ]; do
        t0=$(now_us)
        sqlite3 "$device/data/$1" "$2" >/dev/null
        us=$(( $(now_us) - t0 ))
        echo "$us" >> "$times"
        total=$(( total + us ))
        runs=$(( runs + 1 ))
    done
    sort -n "$times" | awk -v rows="$rows" '{ t[NR] = $1 }
        END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
              printf "%.1f %d %d\n", m / 1000, NR, rows }'
}
sms=$(query sms.db "SELECT * FROM chat; SELECT * FROM message ORDER BY date DESC; SELECT * FROM attachment;")
contacts=$(query contacts.db "SELECT * FROM contact; SELECT * FROM phone;")
calls=$(query calllog.db "SELECT * FROM call ORDER BY date DESC;")
photos=$(query photos.db "SELECT * FROM asset ORDER BY date DESC;")

t0=$(now_ms)
sqlite3 "$work/sms-plain.db" "PRAGMA secure_delete=ON;
    CREATE TEMP TABLE pick AS SELECT id FROM chat LIMIT 200;
    DELETE FROM attachment WHERE message_id IN (SELECT id FROM message WHERE chat_id IN pick);
    DELETE FROM message WHERE chat_id IN pick; DELETE FROM chat WHERE id IN pick; VACUUM;" >/dev/null
erase_ms=$(( $(now_ms) - t0 ))

# a load's line: library median and runs, plain median and runs, ratio, rows
load_line() {
    set -- "$1" $(awk -v k="$1" '$1 == k { print $2, $3 }' "$work/lib.txt") $2 \
        "$(awk -v k="rows-$1" '$1 == k { print $2 }' "$work/lib.txt")"
    printf '%-16s %10s %5s %10s %5s %7s %9s %9s\n' "$1" "$2" "$3" "$4" "$5" \
        "$(ratio "$2" "$4")" "$7" "$6"
}

printf '%-16s %10s %5s %10s %5s %7s %9s %9s\n' step library runs plain runs ratio lib-rows \
    plain-rows
printf '%-16s %10s %5s %10s %5s %7s\n' backup "$(lib backup)" 1 "$cp_ms" 1 \
    "$(ratio "$(lib backup)" "$cp_ms")"
load_line load-sms "$sms"
load_line load-contacts "$contacts"
load_line load-calllog "$calls"
load_line load-photos "$photos"
# the 1-Click photo export scan against the library's own photo load
printf '%-16s %10s %5s %10s %5s %7s\n' scan-photo-export "$(lib scan-photo-export)" \
    "$(awk '$1 == "scan-photo-export" { print $3 }' "$work/lib.txt")" "$(lib load-photos)" \
    "$(awk '$1 == "load-photos" { print $3 }' "$work/lib.txt")" \
    "$(ratio "$(lib scan-photo-export)" "$(lib load-photos)")"
printf '%-16s %10s %5s %10s %5s %7s\n' "erase $(lib erase-messages)" "$(lib erase)" 1 "$erase_ms" 1 \
    "$(ratio "$(lib erase)" "$erase_ms")"
