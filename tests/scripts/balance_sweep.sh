#!/bin/bash
# The balance sweep on a small scale: two modes, two difficulties, two seeds,
# two weeks. The table has one line per game with five shop columns and the
# summary per difficulty, the JSON holds every game, and the same sweep
# played again (on one core instead of two) gives the same bytes.
set -u
build=${1:-build}
tool=$build/zorvelan-balance
[ -x "$tool" ] || { echo "no $tool"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

args=(--days 14 --modes 1,17 --difficulties 0,3 --seeds 1,2)
"$tool" "${args[@]}" --jobs 2 --table "$work/a.txt" --json "$work/a.json" >"$work/out.txt" 2>/dev/null ||
    fail "the sweep failed"
"$tool" "${args[@]}" --jobs 1 --table "$work/b.txt" --json "$work/b.json" >/dev/null 2>&1 ||
    fail "the second sweep failed"

cmp -s "$work/a.txt" "$work/out.txt" || fail "the table file differs from what was printed"
cmp -s "$work/a.txt" "$work/b.txt" || fail "the table is not repeatable"
cmp -s "$work/a.json" "$work/b.json" || fail "the JSON is not repeatable"

games=$(grep -cE '^ +(1|17) +[03] +[12] ' "$work/a.txt")
[ "$games" -eq 8 ] || fail "$games game lines, wanted 8"
# Every game line: mode, difficulty, seed, result, day, five shops, share.
bad=$(grep -E '^ +(1|17) +[03] +[12] ' "$work/a.txt" |
    awk '{ n = NF; if ($4 == "lost" || $4 == "won") n -= 2; if (n != 11) print }' | wc -l)
[ "$bad" -eq 0 ] || fail "$bad game lines without five shop columns"
grep -qE '^ +0 +4 ' "$work/a.txt" || fail "no summary line for difficulty 0"
grep -qE '^ +3 +4 ' "$work/a.txt" || fail "no summary line for difficulty 3"

if command -v python3 >/dev/null; then
    python3 - "$work/a.json" <<'PY' || fail "JSON"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["days"] == 14 and len(d["runs"]) == 8
for r in d["runs"]:
    assert len(r["shops"]) == 5 and r["day"] <= 14
    assert set(r) >= {"mode", "difficulty", "seed", "result", "winner", "bankrupt", "player_share"}
PY
fi

"$tool" --bogus >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option is not refused"

if [ $fails -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
