#!/bin/bash
# The full soak: every mode at every difficulty for DAYS days (default five
# years) with the player's shop on autopilot, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the invariants checked every day.
#
#   tools/sim/soak.sh [DAYS]
#
# Builds build-asan/zorvelan-sim, runs two games at a time and prints one
# line per game; logs of failed games are kept in build-asan/soak/.
set -uo pipefail
cd "$(dirname "$0")/../.."
days=${1:-1680}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_TESTS=OFF -DZV_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined" >/dev/null || exit 1
cmake --build build-asan -j2 --target zorvelan-sim >/dev/null || exit 1
mkdir -p build-asan/soak
run_one() {
    local m=$1 d=$2 log=build-asan/soak/mode$1_difficulty$2.log start=$SECONDS
    if build-asan/zorvelan-sim --mode $m --difficulty $d --days $days --seed $((m * 4 + d + 1)) \
        --autopilot --check >/dev/null 2>"$log"; then
        echo "mode $m difficulty $d: ok ($((SECONDS - start)) s)"
        rm -f "$log"
    else
        echo "mode $m difficulty $d: FAILED, see $log"
    fi
}
export -f run_one
export days
for m in $(seq 0 17); do for d in 0 1 2 3; do echo "$m $d"; done; done |
    xargs -P 2 -n 2 bash -c 'run_one "$0" "$1"' | tee build-asan/soak/summary.txt
! grep -q FAILED build-asan/soak/summary.txt
