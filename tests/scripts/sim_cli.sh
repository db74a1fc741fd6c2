#!/bin/bash
# zorvelan-sim from the command line: a designer's year runs and prints its
# twelve months, JSON is well formed, bad options and files fail clearly.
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

rm -f /tmp/sim_cli_out.$$ /tmp/sim_cli_err.$$ /tmp/sim_cli_bad.$$
if [ $fails -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
