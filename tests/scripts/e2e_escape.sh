#!/usr/bin/env bash
# End to end: start the real game in a virtual X display, start a game from
# the title screen through its menus, let the in-game clock run, press Escape, and check the
# exit code, the settings file and a screenshot (kept only when
# ZV_TEST_PICTURES names a folder for it).
set -euo pipefail
BUILD="$1"
SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)/e2e.sh"
source "$SUPPORT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
copy_game "$BUILD" "$WORK"

cat > "$WORK/drive.sh" <<'INNER'
set -euo pipefail
WORK="$1"
source "$2"
# The player's files stay beside the copy, away from the tester's own.
start_game env ZORVELAN_HOME="$WORK/File/save" SDL_AUDIODRIVER=dummy "$WORK/zorvelan"
geometry="$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')"
echo "window geometry: $geometry"
[[ "$geometry" == "1024x768" ]] || { echo "unexpected window size"; kill "$pid"; exit 1; }
# The window opens before the pictures are loaded; a click skips the intro
# and the menu fades in.
sleep 3
xdotool mousemove --window "$win" 600 700 click 1
sleep 8
xwd -root -silent > "$WORK/title.xwd"
# New game, the tutorial mode, Normal, OK.
for at in "150 240" "348 220" "512 216" "432 424"; do
  xdotool mousemove --window "$win" $at
  sleep 0.15
  xdotool click 1
  sleep 0.6
done
# Setting up a new game takes a moment: wait until the play screen is up
# and the clock has run for a while.
for _ in $(seq 1 100); do
  sleep 0.2
  xwd -id "$win" -silent > "$WORK/play.xwd"
  cmp -s "$WORK/title.xwd" "$WORK/play.xwd" || break
done
sleep 1
xwd -id "$win" -silent > "$WORK/play.xwd"
quit_with_escape
exit "$status"
INNER

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/drive.sh" "$WORK" "$SUPPORT"

size="$(stat -c %s "$WORK/File/save/system.sys")"
echo "settings file: $size bytes"
[[ "$size" == 8422 ]]

# Escape saved the play-through in its own slot file: the world values,
# the staff pool, the map, the windows and the story days at the least.
saves=("$WORK"/File/save/*.dat)
[[ -f "${saves[0]}" ]] || { echo "no save file written"; exit 1; }
save_size="$(stat -c %s "${saves[0]}")"
echo "save file: $save_size bytes"
(( save_size >= 3936 + 5 * 112 + 185700 + 156000 + 11600 + 1600 + 191280 + 8 + 1600 ))

# The screenshots must show a drawn screen, not a blank one.
for shot in title play; do
  [[ -s "$WORK/$shot.xwd" ]]
  colours="$(convert "xwd:$WORK/$shot.xwd" -format %k info:)"
  echo "$shot screenshot: $colours colours"
  (( colours > 8 ))
  if [[ -n "${ZV_TEST_PICTURES:-}" ]]; then
    mkdir -p "$ZV_TEST_PICTURES"
    convert "xwd:$WORK/$shot.xwd" "$ZV_TEST_PICTURES/e2e_$shot.png"
  fi
done
echo "end-to-end run passed"
