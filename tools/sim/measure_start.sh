#!/usr/bin/env bash
# How long the real game takes from its launch to its first frames, under
# Xvfb: the median over several launches of the wall-clock time and the
# processor time of the first frame shown (the intro's black, put up before
# anything is loaded) and of the intro's first drawn frame.
#
#   tools/sim/measure_start.sh BUILD [LAUNCHES [GAME...]]
#
# BUILD holds File/ (a build folder); LAUNCHES (default 7) is how many times
# each game is started. GAME is a zorvelan executable (default BUILD's own);
# several are started in turn, launch by launch, so that they share the
# machine alike: the landed game beside a changed one. Each run starts one
# launch of each game first and does not count it (the files it reads are
# then in the page cache for all). The game reports its frames under
# KIT_DEBUG; each launch is stopped once the second frame is shown.
# Other programs share the machine: the script prints the load average.
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
LAUNCHES="${2:-7}"
shift $(($# < 2 ? $# : 2))
GAMES=("$@")
[[ ${#GAMES[@]} -gt 0 ]] || GAMES=("$BUILD/zorvelan")
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Each game in a folder of its own, with the build's content beside it and
# a player's folder of its own (ZORVELAN_HOME), so that no notice waits.
tools_dir="$(dirname "${BASH_SOURCE[0]}")"
for i in "${!GAMES[@]}"; do
  mkdir -p "$WORK/$i/File" "$WORK/$i/home"
  cp "${GAMES[$i]}" "$WORK/$i/zorvelan"
  for d in "$BUILD"/File/*; do
    [[ "$(basename "$d")" == save ]] && continue
    ln -s "$d" "$WORK/$i/File/$(basename "$d")"
  done
  python3 "$tools_dir/settings_for_measuring.py" "$WORK/$i/home/system.sys"
done

cat > "$WORK/launch.sh" <<'INNER'
set -euo pipefail
WORK="$1" LAUNCHES="$2" GAMES="$3"
# One launch of game $1: prints "wall1 cpu1 wall2 cpu2" in milliseconds.
launch() {
  local dir="$WORK/$1" launched pid line
  : >"$dir/stderr"
  launched=$(( ${EPOCHREALTIME/./} / 1000 ))
  ZORVELAN_HOME="$dir/home" KIT_DEBUG=1 SDL_AUDIODRIVER=dummy "$dir/zorvelan" 2>"$dir/stderr" &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q "frame 2 at" "$dir/stderr" && break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  line=""
  for n in 1 2; do
    read -r at cpu < <(sed -n "s/.*frame $n at \([0-9]*\) ms since the epoch, \([0-9]*\) ms.*/\1 \2/p" "$dir/stderr")
    [[ -n "${at:-}" ]] || { echo "game $1 showed no frame $n" >&2; return 1; }
    line+="$((at - launched)) $cpu "
  done
  echo "$line"
}
for g in $(seq 0 $((GAMES - 1))); do launch "$g" >/dev/null; done
for _ in $(seq 1 "$LAUNCHES"); do
  for g in $(seq 0 $((GAMES - 1))); do echo "$g $(launch "$g")"; done
done
INNER

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/launch.sh" "$WORK" "$LAUNCHES" "${#GAMES[@]}" \
  >"$WORK/times"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!GAMES[@]}"; do
  echo "${GAMES[$i]}:"
  awk -v g="$i" '$1 == g { n++; for (k = 2; k <= 5; k++) v[k, n] = $k }
    function median(k,   a, i, j, t) {
      for (i = 1; i <= n; i++) a[i] = v[k, i]
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    function range(k,   i, lo, hi) {
      lo = hi = v[k, 1]
      for (i = 2; i <= n; i++) { if (v[k, i] < lo) lo = v[k, i]; if (v[k, i] > hi) hi = v[k, i] }
      return lo "-" hi
    }
    END {
      printf "  first frame shown:       median %d ms wall (%s), %d ms of processor (%s), %d launches\n", median(2), range(2), median(3), range(3), n
      printf "  intro'"'"'s first drawn frame: median %d ms wall (%s), %d ms of processor (%s)\n", median(4), range(4), median(5), range(5)
    }' "$WORK/times"
done
