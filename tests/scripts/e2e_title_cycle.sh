#!/usr/bin/env bash
# End to end through the title's menus: a profile that has opened mode 1 and
# won at Normal; skip the intro, start mode 1 at Hard through the new-game
# dialog, let a few days pass, go back to the title with the title button,
# continue the same save from the continue list, then Escape. The settings
# file keeps its size and unlocks, and the one save file holds mode 1, Hard.
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cp "$BUILD/zorvelan" "$WORK/"
mkdir -p "$WORK/File/save"
for d in "$BUILD"/File/*; do
  [[ "$(basename "$d")" == save ]] && continue
  ln -s "$d" "$WORK/File/$(basename "$d")"
done

# The settings file: 8422 bytes, mode 1 opened (offset 8320 + 1), best
# difficulty won 1 (8316), a 1024 x 768 window, volumes 50, speed 32.
python3 - "$WORK/File/save/system.sys" <<'PY'
import struct, sys
b = bytearray(8422)
struct.pack_into('<i', b, 8316, 1)
b[8320] = 1
b[8321] = 1
struct.pack_into('<7i', b, 8394, 1024, 768, 50, 50, 0, 0, 32)
open(sys.argv[1], 'wb').write(b)
PY

cat > "$WORK/drive.sh" <<'INNER'
set -euo pipefail
WORK="$1"
SDL_AUDIODRIVER=dummy "$WORK/zorvelan" &
pid=$!
win=""
for _ in $(seq 1 100); do
  win="$(xdotool search --name "Zorvelan ver1.07" 2>/dev/null | head -1 || true)"
  [[ -n "$win" ]] && break
  sleep 0.2
done
if [[ -z "$win" ]]; then echo "no window appeared"; kill "$pid"; exit 1; fi
xdotool windowfocus --sync "$win"
click() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.15; xdotool click 1; sleep "${3:-0.6}"; }
shot() { xwd -root -silent > "$WORK/$1.xwd"; }
alive() { kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; exit 1; }; }

sleep 3                      # pictures loaded, intro running
click 600 700 8              # skip the intro; the menu fades in (slowly on a busy machine)
shot title
click 150 240 1              # new game
shot new_game
click 388 220                # mode 1 "自由経済"
click 512 246                # Hard
click 432 424 4              # OK in the confirmation; the game is set up
alive
shot play
for _ in 1 2 3 4 5; do click 900 60 0.3; done   # faster, up to 32 times
sleep 6
alive
click 984 60 1               # title button
shot title_question
click 432 424 3              # yes: saved, back to the title
alive
shot back_at_title
click 150 279 1.5            # continue
shot continue
click 512 200 1              # the newest save
click 432 424 4              # yes: loaded
alive
shot continued
xdotool key Escape
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then echo "game did not quit on Escape"; kill -9 "$pid"; exit 1; fi
status=0
wait "$pid" || status=$?
echo "exit code: $status"
exit "$status"
INNER

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/drive.sh" "$WORK"

for shot in title new_game play title_question back_at_title continue continued; do
  convert "xwd:$WORK/$shot.xwd" "$BUILD/e2e_cycle_$shot.png"
done

python3 - "$WORK/File/save" <<'PY'
import glob, os, struct, sys
folder = sys.argv[1]
sysfile = os.path.join(folder, 'system.sys')
b = open(sysfile, 'rb').read()
assert len(b) == 8422, f"settings file is {len(b)} bytes"
assert b[8320] == 1 and b[8321] == 1, "the unlocks were lost"
assert struct.unpack_from('<i', b, 8316)[0] == 1, "best difficulty lost"
saves = glob.glob(os.path.join(folder, '*.dat'))
assert len(saves) == 1, f"expected the one continued save, found {saves}"
shop, difficulty, mode, day, seconds = struct.unpack_from('<5i', open(saves[0], 'rb').read(20))
print(f"save: mode {mode}, difficulty {difficulty}, day {day}, {seconds} s played")
assert mode == 1 and difficulty == 1, "not the game started from the menus"
assert seconds >= 6, "the continued game lost its play time"
PY
echo "title cycle passed"
