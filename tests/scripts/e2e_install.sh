#!/usr/bin/env bash
# The installed game: install the build into a temporary DESTDIR, check the
# command line, start the installed game in a virtual X display with a
# temporary XDG_DATA_HOME and leave it with Escape. The settings must land in
# the player's folder there and nothing may be written under the prefix.
# A second run with ZORVELAN_HOME uses that folder instead. Without its
# content the game says what is missing and exits non-zero.
set -euo pipefail
BUILD="$1"
SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)/e2e.sh"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX=/opt/zorvelan
DEST="$WORK/dest"
DESTDIR="$DEST" cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
GAME="$DEST$PREFIX/bin/zorvelan"
for f in bin/zorvelan bin/zorvelan-sim bin/zorvelan-chart share/zorvelan/File/data/wep.dat \
  share/applications/org.zorvelan.Zorvelan.desktop share/metainfo/org.zorvelan.Zorvelan.metainfo.xml \
  share/icons/hicolor/256x256/apps/zorvelan.png; do
  [[ -e "$DEST$PREFIX/$f" ]] || { echo "not installed: $f"; exit 1; }
done
for f in bin/zorvelan-shots bin/zorvelan-balance bin/zv_bench share/zorvelan/File/save; do
  [[ ! -e "$DEST$PREFIX/$f" ]] || { echo "installed but should not be: $f"; exit 1; }
done

# The command line answers without opening a window.
"$GAME" --version | grep -qx 'zorvelan 1.07'
"$GAME" --help | grep -q '^usage: zorvelan'
status=0
"$GAME" --fullscreen 2>"$WORK/err" || status=$?
[[ $status == 2 ]] || { echo "unknown option: exit $status"; exit 1; }
grep -q 'unknown option --fullscreen' "$WORK/err"

# The installed simulator finds the installed data files.
"$DEST$PREFIX/bin/zorvelan-sim" --days 3 >/dev/null

find "$DEST" -printf '%P %s %T@\n' | sort >"$WORK/before"
mkdir -p "$WORK/home"

cat >"$WORK/drive.sh" <<'INNER'
set -euo pipefail
GAME="$1"
source "$2"
start_game env SDL_AUDIODRIVER=dummy "$GAME"
sleep 3
quit_with_escape
exit "$status"
INNER

# Started from elsewhere, as a launcher would.
cd "$WORK/home"
HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/drive.sh" "$GAME" "$SUPPORT"
settings="$WORK/xdg/zorvelan/system.sys"
[[ "$(stat -c %s "$settings")" == 8422 ]] || { echo "no settings in $settings"; exit 1; }
[[ "$(stat -c %a "$WORK/xdg/zorvelan")" == 700 ]] || { echo "the player's folder is not private"; exit 1; }
find "$DEST" -printf '%P %s %T@\n' | sort >"$WORK/after"
diff "$WORK/before" "$WORK/after" || { echo "the game wrote under the prefix"; exit 1; }
[[ -z "$(ls -A "$WORK/home")" ]] || { echo "the game wrote in its working folder"; exit 1; }

# Another profile named by ZORVELAN_HOME; the XDG folder is left alone.
before_xdg="$(stat -c %Y "$settings")"
HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg" ZORVELAN_HOME="$WORK/profile" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/drive.sh" "$GAME" "$SUPPORT"
[[ "$(stat -c %s "$WORK/profile/system.sys")" == 8422 ]] || { echo "no settings in ZORVELAN_HOME"; exit 1; }
[[ "$(stat -c %Y "$settings")" == "$before_xdg" ]]
find "$DEST" -printf '%P %s %T@\n' | sort >"$WORK/after"
diff "$WORK/before" "$WORK/after" || { echo "the game wrote under the prefix"; exit 1; }

# Without its content: what is missing and where it was looked for, on
# standard error and in a window, and an exit status that is not 0.
mkdir -p "$WORK/bare/bin"
cp "$GAME" "$WORK/bare/bin/"
cat >"$WORK/bare.sh" <<'INNER'
"$1" 2>"$2" &
pid=$!
win=""
for _ in $(seq 1 50); do
  win="$(xdotool search --name "^Zorvelan$" 2>/dev/null | head -1 || true)"
  [[ -n "$win" ]] && break
  sleep 0.2
done
[[ -n "$win" ]] || { echo "no message window"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$win" key Escape
wait "$pid"
INNER
status=0
HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg" xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$WORK/bare.sh" "$WORK/bare/bin/zorvelan" "$WORK/err" || status=$?
cat "$WORK/err"
[[ $status == 1 ]] || { echo "without content: exit $status"; exit 1; }
grep -q "data/wep.dat" "$WORK/err"
grep -qF "$WORK/bare/bin/File" "$WORK/err"
grep -qF "$WORK/bare/share/zorvelan/File" "$WORK/err"
echo "installed game passed"
