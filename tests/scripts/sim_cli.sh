#!/bin/bash
# zorvelan-sim from the command line: a designer's year runs and prints its
# twelve months, JSON is well formed, results are told in words, the screen
# size shapes the region, the chart is drawn, scratch folders never outlive
# their run, bad options and files fail naming their cause.
set -u
build=${1:-build}
sim=$build/zorvelan-sim
fails=0
check() {  # description, expected exit code, command...
    local what=$1 want=$2
    shift 2
    "$@" >/tmp/sim_cli_out.$$ 2>/tmp/sim_cli_err.$$
    local got=$?
    if [ $got -ne $want ]; then
        echo "FAIL: $what: exit $got, wanted $want"; cat /tmp/sim_cli_err.$$; fails=$((fails + 1))
    fi
}
[ -x "$sim" ] || { echo "no $sim"; exit 1; }

check "a year with autopilot" 0 $sim --mode 1 --days 336 --seed 7 --autopilot --check
months=$(grep -c '^month ' /tmp/sim_cli_out.$$)
[ "$months" -eq 12 ] || { echo "FAIL: $months months in the table"; fails=$((fails + 1)); }

check "json" 0 $sim --mode 3 --difficulty 2 --days 30 --json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert len(d["months"])==2 and len(d["months"][0]["shops"])==5' \
    /tmp/sim_cli_out.$$ || { echo "FAIL: json"; fails=$((fails + 1)); }

check "unknown option" 2 $sim --bogus
grep -q "unknown option --bogus" /tmp/sim_cli_err.$$ || { echo "FAIL: no message"; fails=$((fails + 1)); }
check "mode out of range" 2 $sim --mode 18
check "difficulty not a number" 2 $sim --difficulty x
check "missing value" 2 $sim --seed
check "missing data folder" 1 $sim --data /nonexistent/data
check "missing save file" 1 $sim --load /nonexistent/save.dat
grep -q "cannot read the save file" /tmp/sim_cli_err.$$ || { echo "FAIL: no message"; fails=$((fails + 1)); }
head -c 100 /dev/urandom >/tmp/sim_cli_bad.$$
check "damaged save file" 1 $sim --load /tmp/sim_cli_bad.$$
check "unwritable save file" 1 $sim --days 1 --save /dev/null/x.dat

bad() { echo "FAIL: $1"; fails=$((fails + 1)); }
out=/tmp/sim_cli_out.$$ err=/tmp/sim_cli_err.$$

# --help names the modes and difficulties as the title menu does, with goals.
check "help" 0 $sim --help
for want in "拝金主義: goals funds 30,000,000" "初めての武器屋" "open from the start" \
    "Death March" "--screen WxH"; do
    grep -qF -- "$want" $out || bad "help lacks '$want'"
done

# Results in words: a rival's win and the player's bankruptcy, table and JSON.
check "a rival wins" 0 $sim --mode 3 --days 280 --seed 1 --autopilot
grep -q "^result: shop 3 (.*) won by funds (goal 30,000,000) on day 271 (month 10)$" $out ||
    bad "rival's win: $(grep result: $out)"
check "bankruptcy" 0 $sim --mode 1 --difficulty 3 --days 200 --seed 5 --autopilot --json
python3 -c 'import json,sys; o=json.load(open(sys.argv[1]))["outcome"]
assert (o["code"], o["shop"], o["winner"], o["result"], o["day"]) == (512, 0, None, "bankruptcy", 112), o
assert o["text"].startswith("the player went bankrupt on day 112"), o' $out || bad "bankruptcy json"

# The screen size shapes the region; the default is the game's 1024x768.
check "default screen" 0 $sim --days 28 --seed 3 --json
mv $out $out.default
check "1024x768" 0 $sim --days 28 --seed 3 --json --screen 1024x768
cmp -s $out $out.default || bad "--screen 1024x768 differs from the default"
check "1280x720" 0 $sim --days 28 --seed 3 --json --screen 1280x720
cmp -s $out $out.default && bad "--screen 1280x720 plays the same region"
check "bad screen" 2 $sim --screen 1024
rm -f $out.default

# The chart of a run, from JSON and from the table (mode 8 has no rivals).
check "json for the chart" 0 $sim --mode 3 --days 84 --seed 1 --autopilot --json
cp $out $out.json
check "chart from json" 0 $build/zorvelan-chart $out.json /tmp/sim_cli_chart.$$.png
rm -f $out.json
grep -q "5 shops, 3 months" $out || bad "chart summary: $(cat $out)"
python3 -c 'import struct,sys; b=open(sys.argv[1],"rb").read(24)
assert b[:8]==b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", b[16:24])==(1000,720)' \
    /tmp/sim_cli_chart.$$.png || bad "chart is not a 1000x720 PNG"
$sim --mode 8 --days 56 --seed 1 2>/dev/null | $build/zorvelan-chart - /tmp/sim_cli_chart.$$.png >$out ||
    bad "chart from the table"
grep -q "1 shop, 2 months" $out || bad "table chart summary: $(cat $out)"
echo '{"shops":[1,' | $build/zorvelan-chart - /tmp/sim_cli_chart.$$.png 2>$err && bad "broken json accepted"
grep -q "not valid JSON" $err || bad "no message for broken json"
rm -f /tmp/sim_cli_chart.$$.png

# The scratch folder never outlives the run: a stop by signal removes it,
# and what a killed run left is removed by the next run.
tmp=$(mktemp -d)
scratch_count() { find "$tmp" -maxdepth 1 -name 'zorvelan-sim.*' | wc -l; }
wait_for_scratch() {
    for _ in $(seq 100); do [ "$(scratch_count)" -ge 1 ] && return; sleep 0.05; done
}
for sig in TERM INT; do
    TMPDIR=$tmp $sim --days 100000 >/dev/null 2>&1 &
    pid=$!
    wait_for_scratch
    kill -$sig $pid
    wait $pid
    status=$?
    [ $status -gt 128 ] || bad "SIG$sig: exit $status, wanted death by the signal"
    [ "$(scratch_count)" -eq 0 ] || bad "SIG$sig left a scratch folder"
done
TMPDIR=$tmp $sim --days 100000 >/dev/null 2>&1 &
pid=$!
wait_for_scratch
kill -KILL $pid
wait $pid 2>/dev/null
[ "$(scratch_count)" -eq 1 ] || bad "a killed run should leave its folder for the next run"
TMPDIR=$tmp $sim --days 1 >/dev/null 2>&1 || bad "run after a killed one"
[ "$(scratch_count)" -eq 0 ] || bad "the next run did not remove the killed run's folder"
rm -rf "$tmp"

# Errors name their cause.
check "save into a file's folder" 1 $sim --days 1 --save /dev/null/x.dat
grep -q "cannot write the save file /dev/null/x.dat: Not a directory" $err || bad "save error: $(cat $err)"
check "folder as save file" 1 $sim --load /tmp
grep -q "not a regular file" $err || bad "load error: $(cat $err)"

rm -f /tmp/sim_cli_out.$$ /tmp/sim_cli_err.$$ /tmp/sim_cli_bad.$$
if [ $fails -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
