#!/bin/bash
# Builds every fuzz target (fuzz/fuzz_*.cpp) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each one for a
# while on a seed corpus made from the real files.
#
#   fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]     (default 600 s, all targets)
#
# Needs clang-14 and libclang-rt-14-dev, and a normal build in build/ for the
# seed files (File/data, and zorvelan-sim for a save file). The fuzz build
# goes to build-fuzz/, corpora to build-fuzz/corpus/<target>/ and crash
# inputs to build-fuzz/crashes/<target>/. Copy a crash input into
# fuzz/regressions/<target>/ to make it a regression test (test_app).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
CXX=${CXX:-clang++-14}
CC=${CC:-clang-14}
out=build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -g -O1"

# The simulation library, instrumented.
mkdir -p $out
cmake -S . -B $out -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=$CC -DCMAKE_CXX_COMPILER=$CXX \
    -DCMAKE_CXX_FLAGS="$flags" -DZV_TESTS=OFF -DZV_BENCH=OFF >$out/build.log 2>&1 || { cat $out/build.log; exit 1; }
cmake --build $out -j2 --target zv_sim >>$out/build.log 2>&1 || { tail -40 $out/build.log; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in fuzz/fuzz_*.cpp; do t=$(basename "$f" .cpp); targets+=("${t#fuzz_}"); done
fi

# Seed corpora from the real files.
seed() {
    local t=$1 dir=$out/corpus/$1
    mkdir -p "$dir"
    case $t in
        data_files) cp build/File/data/*.dat "$dir"/ 2>/dev/null || true ;;
        names) cp build/File/data/*.txt "$dir"/ 2>/dev/null || true ;;
        settings)
            cp build/File/save/system.sys "$dir"/ 2>/dev/null || true
            head -c 2000 /dev/zero >"$dir/zeros"
            head -c 8422 /dev/zero >"$dir/zeros_full_size" ;;
        save)
            if [ -x build/zorvelan-sim ]; then
                build/zorvelan-sim --mode 1 --days 3 --save "$dir/seed_day3.dat" >/dev/null || true
                build/zorvelan-sim --mode 0 --days 30 --autopilot --save "$dir/seed_day30.dat" >/dev/null || true
            fi ;;
    esac
    for r in fuzz/regressions/$t/*; do [ -f "$r" ] && cp "$r" "$dir"/; done
    return 0
}

status=0
for t in "${targets[@]}"; do
    src=fuzz/fuzz_$t.cpp
    [ -f "$src" ] || { echo "no target $src"; exit 2; }
    echo "== $t: building"
    $CXX -std=c++20 $flags -fsanitize=fuzzer -I. "$src" $out/libzv_sim.a -o $out/fuzz_$t
    seed "$t"
    mkdir -p $out/crashes/$t
    echo "== $t: running ${seconds}s"
    if ! $out/fuzz_$t -max_total_time="$seconds" -max_len=1200000 -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix=$out/crashes/$t/ -print_final_stats=1 $out/corpus/$t >$out/fuzz_$t.log 2>&1; then
        echo "== $t: FOUND A FAULT, see $out/fuzz_$t.log and $out/crashes/$t/"
        status=1
    fi
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|Done [0-9]+ runs" $out/fuzz_$t.log || true
done
exit $status
