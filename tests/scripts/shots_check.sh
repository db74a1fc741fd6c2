#!/bin/bash
# Every text the screenshot tour draws lies inside the panel, box or window
# body it belongs to, on a 4:3 and a wide screen; and the shots at an
# interface scale on a screen large enough for twice the size.
set -u
build=${1:-build}
shots=$build/zorvelan-shots
[ -x "$shots" ] || { echo "no $shots"; exit 1; }
fails=0
for size in 1024x768 1920x1080; do
    out=$(mktemp -d)
    if ! "$shots" "$out" --size "$size" --check; then
        echo "FAIL: texts leave their boxes at $size"
        fails=$((fails + 1))
    fi
    rm -rf "$out"
done
out=$(mktemp -d)
if ! "$shots" "$out" --size 2560x1440 --check --only scale; then
    echo "FAIL: texts leave their boxes at an interface scale on 2560x1440"
    fails=$((fails + 1))
fi
rm -rf "$out"
exit $fails
