#!/usr/bin/env bash
# End to end through the title's menus: a profile that has opened mode 1 and
# won at Normal; skip the intro, start mode 1 at Hard through the new-game
# dialog, close the mode's help, play some days at full speed, go back to
# the title with the title button, continue the same save from the continue
# list, play some more days, then Escape.
#
# That "continue" really loaded the save is read from the files: the save
# left at the title is kept aside, and the final save must carry its days
# and its play time on. A fresh game in the second play-through would start
# again at day 0 with no play time behind it.
#
# Screenshots are kept only when ZV_TEST_PICTURES names a folder for them.
set -euo pipefail
BUILD="$1"
SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)/e2e.sh"
source "$SUPPORT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
copy_game "$BUILD" "$WORK"
write_settings "$WORK/File/save/system.sys"

cat > "$WORK/drive.sh" <<'INNER'
set -euo pipefail
WORK="$1"
source "$2"
# The player's files stay beside the copy, away from the tester's own.
start_game env ZORVELAN_HOME="$WORK/File/save" SDL_AUDIODRIVER=dummy "$WORK/zorvelan"
click() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.15; xdotool click 1; sleep "${3:-0.6}"; }
shot() { xwd -id "$win" -silent > "$WORK/$1.xwd"; }
alive() { kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; exit 1; }; }
# The title picture's sky at (700, 150): neither the play screen nor a
# dialog has that colour there.
at_title() {
  local rgb
  rgb="$(convert "xwd:$WORK/$1.xwd" -format '%[fx:int(255*p{700,150}.r)] %[fx:int(255*p{700,150}.g)] %[fx:int(255*p{700,150}.b)]' info:)"
  read -r r g b <<<"$rgb"
  (( r > 150 && g > 190 && b > 230 )) || { echo "$1: not the title (sky pixel $rgb)"; exit 1; }
}
faster() { for _ in 1 2 3 4 5 6; do click 900 60 0.2; done; }   # 1 -> 64 ticks a frame

sleep 3                      # pictures loaded, intro running
click 600 700 8              # skip the intro; the menu fades in (slowly on a busy machine)
shot title
at_title title
click 150 240 1              # new game
shot new_game
click 388 220                # mode 1 "自由経済"
click 512 246                # Hard
click 432 424 4              # OK in the confirmation; the game is set up
alive
shot help
click 972 59 1               # the mode's help slides, closed with their close box
faster
sleep 12                     # some days at full speed
alive
shot play
click 984 60 1               # title button
shot title_question
click 432 424 3              # yes: saved, back to the title
alive
shot back_at_title
at_title back_at_title
saves=("$WORK"/File/save/*.dat)
(( ${#saves[@]} == 1 )) && [[ -f "${saves[0]}" ]] || { echo "no single save at the title: ${saves[*]}"; exit 1; }
cp "${saves[0]}" "$WORK/left_at_title.dat"
click 150 279 1.5            # continue
shot continue
start2=$(date +%s)
click 512 200 1              # the newest save
click 432 424 4              # yes: loaded
alive
shot continued
faster
sleep 5                      # some more days
alive
shot continued_play
quit_with_escape
# The second play-through lasted at most this long.
echo $(( $(date +%s) - start2 + 1 )) > "$WORK/second_seconds"
exit "$status"
INNER

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/drive.sh" "$WORK" "$SUPPORT"

if [[ -n "${ZV_TEST_PICTURES:-}" ]]; then
  mkdir -p "$ZV_TEST_PICTURES"
  for shot in title new_game help play title_question back_at_title continue continued continued_play; do
    convert "xwd:$WORK/$shot.xwd" "$ZV_TEST_PICTURES/e2e_cycle_$shot.png"
  done
fi

python3 - "$WORK/File/save" "$WORK/left_at_title.dat" "$(cat "$WORK/second_seconds")" <<'PY'
import glob, os, struct, sys
folder, left_at_title, second = sys.argv[1], sys.argv[2], int(sys.argv[3])
sysfile = os.path.join(folder, 'system.sys')
b = open(sysfile, 'rb').read()
assert len(b) == 8422, f"settings file is {len(b)} bytes"
assert b[8320] == 1 and b[8321] == 1, "the unlocks were lost"
assert struct.unpack_from('<i', b, 8316)[0] == 1, "best difficulty lost"
saves = glob.glob(os.path.join(folder, '*.dat'))
assert len(saves) == 1, f"expected the one continued save, found {saves}"
head = lambda path: struct.unpack_from('<5i', open(path, 'rb').read(20))
_, _, mode1, day1, seconds1 = head(left_at_title)
shop, difficulty, mode, day, seconds = head(saves[0])
print(f"left at the title: day {day1}, {seconds1} s played")
print(f"after continuing:  day {day}, {seconds} s played (the second play-through took at most {second} s)")
assert mode == 1 and difficulty == 1, "not the game started from the menus"
assert day1 >= 2, "the first play-through did not get past its first days"
assert day > day1, "no days were played after continuing"
# A fresh game could have played no longer than the second play-through.
assert seconds > second + 1, "the continued game started again instead of loading"
assert seconds >= seconds1, "the continued game lost its play time"
PY
echo "title cycle passed"
