#!/usr/bin/env bash
# What the real game costs on each screen, under Xvfb: processor time of the
# game's process from /proc (user + system) over a few seconds, as a share of
# one core, and its resident memory.
#
#   tools/sim/measure_screens.sh BUILD [SECONDS [SAVE]]
#
# BUILD holds zorvelan and File/ (a build folder). SECONDS (default 6) is the
# length of each measured span. With SAVE (a save file, such as one written
# by zorvelan-sim --save) the play states continue that game from the
# title's continue list instead of starting mode 1 at Hard (and the message
# state is left out). One line per state:
#   launch      wall time from the launch to the first frame shown
#   intro       the intro and the menu's fade, from the first frame for 12 s
#   title       the title menu, settled, the pointer at rest
#   message     a question box waiting for OK (new game, mode 1 at Hard)
#   speed1      the play screen at speed 1, the pointer at rest
#   speed64     top speed (64 ticks a frame) with every window open
# and the resident memory at the title and after the top-speed span.
# ZV_MEASURE_PERF=FILE also records a perf profile of the top-speed span;
# ZV_MEASURE_SHOT=FILE.png keeps a screenshot of it.
# Other programs share the machine: compare figures taken in the same run
# (the script prints the load average), and repeat.
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
SPAN="${2:-6}"
SAVE="${3:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/e2e.sh"
copy_game "$BUILD" "$WORK"
mkdir -p "$WORK/home"
# The player's folder of its own (ZORVELAN_HOME): nothing is copied in at
# the start, so no notice waits, and the player's real folder is untouched.
[[ -z "$SAVE" ]] || cp "$SAVE" "$WORK/home/2026_0_1_000000.dat"
python3 "$(dirname "${BASH_SOURCE[0]}")/settings_for_measuring.py" "$WORK/home/system.sys"

cat > "$WORK/drive.sh" <<'INNER'
set -euo pipefail
WORK="$1" SPAN="$2" SAVE="$3"
hz=$(getconf CLK_TCK)
launched=$(date +%s%3N)
ZORVELAN_HOME="$WORK/home" KIT_DEBUG=1 SDL_AUDIODRIVER=dummy "$WORK/zorvelan" 2>"$WORK/stderr" &
pid=$!
# Looked for every 50 ms, not through the end-to-end helper's start_game
# (every 200 ms): the time from the launch is what is measured here.
win=""
for _ in $(seq 1 200); do
  win="$(xdotool search --name "Zorvelan ver1.07" 2>/dev/null | head -1 || true)"
  [[ -n "$win" ]] && break
  sleep 0.05
done
[[ -n "$win" ]] || { echo "no window appeared"; kill "$pid"; exit 1; }
for _ in $(seq 1 400); do
  grep -q "frame 2 at" "$WORK/stderr" && break
  sleep 0.05
done
for n in 1 2; do
  read -r at cpu < <(sed -n "s/.*frame $n at \([0-9]*\) ms since the epoch, \([0-9]*\) ms.*/\1 \2/p" "$WORK/stderr")
  echo "launch   frame $n shown $((at - launched)) ms after the launch, $cpu ms of processor"
done
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
rss() { awk '/VmRSS/ {print int($2 / 1024) " MB"}' "/proc/$pid/status"; }
passes() { sed -n 's/^kit: \([0-9]*\) passes, \([0-9]*\) frames.*/\1 \2/p' "$WORK/stderr" | tail -1; }
# Share of one core over `seconds`, in percent; and, as a machine shared
# with other work may let the game make fewer than its 60 passes a second,
# the processor time per pass of the loop and the share that makes at 60
# passes a second (the kit reports its passes every 60 under KIT_DEBUG).
measure() {
  local name=$1 seconds=$2 a b p q
  a=$(ticks); p=$(passes)
  sleep "$seconds"
  b=$(ticks); q=$(passes)
  awk -v n="$name" -v t=$((b - a)) -v hz="$hz" -v s="$seconds" -v p="$p" -v q="$q" 'BEGIN {
    split(p, x, " "); split(q, y, " "); k = y[1] - x[1]; f = y[2] - x[2]
    printf "%s %5.1f %% of a core", n, 100 * t / hz / s
    if (k > 0) printf "; %d passes, %d frames shown, %.2f ms a pass = %.1f %% at 60 a second", k, f, 1000 * t / hz / k, 6000 * t / hz / k
    printf "\n" }'
}
xdotool mousemove --window "$win" 1000 740
measure "intro   " 12
click() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.15; xdotool click 1; sleep "${3:-0.6}"; }
click 600 700 8              # (skips what is left of the intro)
xdotool mousemove --window "$win" 1000 740
sleep 1
measure "title   " "$SPAN"
echo "memory at the title: $(rss)"
if [[ -n "$SAVE" ]]; then
  click 150 279 1.5          # continue
  click 512 200 1            # the save
  click 432 424 6            # yes: loaded
else
  click 150 240 1            # new game
  click 388 220              # mode 1
  click 512 246              # Hard: the question waits
  xdotool mousemove --window "$win" 700 600
  sleep 1
  measure "message " "$SPAN"
  click 432 424 4            # OK: the game is set up
fi
click 972 59 1               # the mode's help closed
xdotool mousemove --window "$win" 600 740
sleep 1
measure "speed1  " "$SPAN"
for i in $(seq 0 10); do     # the eleven windows (the twelfth button hides the map)
  click $((48 * i + 24)) 60 1
done
for _ in 1 2 3 4 5 6; do click 900 60 0.2; done   # 1 -> 64 ticks a frame
xdotool mousemove --window "$win" 600 740
sleep 2
if [[ -n "${ZV_MEASURE_PERF:-}" ]]; then   # a profile of the top-speed span
  perf record -F 499 -g -o "$ZV_MEASURE_PERF" -p "$pid" -- sleep "$SPAN" 2>/dev/null >/dev/null &
fi
measure "speed64 " "$SPAN"
echo "memory after the top-speed span: $(rss)"
xwd -id "$win" -silent > "$WORK/speed64.xwd"
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/drive.sh" "$WORK" "$SPAN" "$SAVE"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ -n "${ZV_MEASURE_SHOT:-}" ]]; then convert "xwd:$WORK/speed64.xwd" "$ZV_MEASURE_SHOT"; fi
