#!/bin/bash
# The full soak: every mode at every difficulty for DAYS days (default five
# years) with the player's shop on autopilot, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the invariants checked every day.
#
#   tools/sim/soak.sh [DAYS] [SANITIZERS]
#
# SANITIZERS is address,undefined by default; "undefined" alone runs many
# times faster and still catches overflows. Builds
# build-soak-<sanitizers>/zorvelan-sim, runs two games at a time and prints
# one line per game; logs of failed games are kept in its soak/ folder.
set -uo pipefail
cd "$(dirname "$0")/../.."
days=${1:-1680}
sanitizers=${2:-address,undefined}
build=build-soak-${sanitizers//,/-}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_TESTS=OFF -DZV_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=$sanitizers -fno-sanitize-recover=undefined" >/dev/null || exit 1
cmake --build "$build" -j2 --target zorvelan-sim >/dev/null || exit 1
mkdir -p "$build/soak"
run_one() {
    local m=$1 d=$2 log=$build/soak/mode$1_difficulty$2.log start=$SECONDS
    if "$build"/zorvelan-sim --mode $m --difficulty $d --days $days --seed $((m * 4 + d + 1)) \
        --autopilot --check >/dev/null 2>"$log"; then
        echo "mode $m difficulty $d: ok ($((SECONDS - start)) s)"
        rm -f "$log"
    else
        echo "mode $m difficulty $d: FAILED, see $log"
    fi
}
export -f run_one
export days build
# Four rounds, each playing every mode once at a difficulty that shifts
# from round to round: a soak cut short still covers every mode.
for k in 0 1 2 3; do for m in $(seq 0 17); do echo "$m $(((m + k) % 4))"; done; done |
    xargs -P 2 -n 2 bash -c 'run_one "$0" "$1"' | tee "$build/soak/summary.txt"
! grep -q FAILED "$build/soak/summary.txt"
