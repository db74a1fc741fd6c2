#!/bin/bash
# A simulated game saved, loaded by another run and played on gives the same
# save file as the game played in one run.
set -u
build=${1:-build}
sim=$build/zorvelan-sim
[ -x "$sim" ] || { echo "no $sim"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
for mode in 1 8; do
    $sim --mode $mode --days 60 --seed 11 --autopilot --save "$dir/whole.dat" >/dev/null || fails=$((fails + 1))
    $sim --mode $mode --days 30 --seed 11 --autopilot --save "$dir/half.dat" >/dev/null || fails=$((fails + 1))
    $sim --load "$dir/half.dat" --days 30 --seed 11 --autopilot --save "$dir/resumed.dat" >/dev/null ||
        fails=$((fails + 1))
    if ! cmp "$dir/whole.dat" "$dir/resumed.dat"; then
        echo "FAIL: mode $mode: the resumed game differs from the whole one"
        fails=$((fails + 1))
    fi
done
if [ $fails -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
