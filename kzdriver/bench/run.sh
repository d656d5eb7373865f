#!/bin/sh
# Benchmark of the device library against plain tools on the same data:
# backup vs cp -r, loads vs sqlite3 reading the same rows, an erase of
# 10,000 messages vs the same DELETE and VACUUM in sqlite3. Prints ratios
# (library / plain; the aim is 1.5 or less). Loads are timed best of three
# on both sides. Not a test.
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

# best of three, as kzbench times the loads
query_ms() {
    best=
    for run in 1 2 3; do
        t0=$(now_ms)
        sqlite3 "$device/data/$1" "$2" >/dev/null
        ms=$(( $(now_ms) - t0 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}
sms_ms=$(query_ms sms.db "SELECT * FROM chat; SELECT * FROM message ORDER BY date DESC; SELECT * FROM attachment;")
contacts_ms=$(query_ms contacts.db "SELECT * FROM contact; SELECT * FROM phone;")
calls_ms=$(query_ms calllog.db "SELECT * FROM call ORDER BY date DESC;")
photos_ms=$(query_ms photos.db "SELECT * FROM asset ORDER BY date DESC;")

t0=$(now_ms)
sqlite3 "$work/sms-plain.db" "PRAGMA secure_delete=ON;
    CREATE TEMP TABLE pick AS SELECT id FROM chat LIMIT 200;
    DELETE FROM attachment WHERE message_id IN (SELECT id FROM message WHERE chat_id IN pick);
    DELETE FROM message WHERE chat_id IN pick; DELETE FROM chat WHERE id IN pick; VACUUM;" >/dev/null
erase_ms=$(( $(now_ms) - t0 ))

printf '%-16s %10s %10s %7s\n' step library plain ratio
printf '%-16s %10s %10s %7s\n' backup "$(lib backup)" "$cp_ms" "$(ratio "$(lib backup)" "$cp_ms")"
printf '%-16s %10s %10s %7s\n' load-sms "$(lib load-sms)" "$sms_ms" "$(ratio "$(lib load-sms)" "$sms_ms")"
printf '%-16s %10s %10s %7s\n' load-contacts "$(lib load-contacts)" "$contacts_ms" "$(ratio "$(lib load-contacts)" "$contacts_ms")"
printf '%-16s %10s %10s %7s\n' load-calllog "$(lib load-calllog)" "$calls_ms" "$(ratio "$(lib load-calllog)" "$calls_ms")"
printf '%-16s %10s %10s %7s\n' load-photos "$(lib load-photos)" "$photos_ms" "$(ratio "$(lib load-photos)" "$photos_ms")"
printf '%-16s %10s %10s %7s\n' "erase $(lib erase-messages)" "$(lib erase)" "$erase_ms" "$(ratio "$(lib erase)" "$erase_ms")"
