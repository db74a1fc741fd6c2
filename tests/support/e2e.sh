# What the end-to-end scripts share; they source it (it runs no test of
# its own). The drive scripts that run inside xvfb-run source it too.

# A copy of the built game in WORK beside links to its generated content,
# so that a run never touches the player's own settings or saves.
copy_game() {
  local build="$1" work="$2" d
  cp "$build/zorvelan" "$work/"
  mkdir -p "$work/File/save"
  for d in "$build"/File/*; do
    [[ "$(basename "$d")" == save ]] && continue
    ln -s "$d" "$work/File/$(basename "$d")"
  done
}

# A settings file of 8422 bytes: mode 1 opened (offset 8320 + 1), best
# difficulty won 1 (8316), a W x H window (default 1024 x 768), volumes
# 50, speed 32.
write_settings() {
  python3 - "$1" "${2:-1024}" "${3:-768}" <<'PY'
import struct, sys
b = bytearray(8422)
struct.pack_into('<i', b, 8316, 1)
b[8320] = 1
b[8321] = 1
struct.pack_into('<7i', b, 8394, int(sys.argv[2]), int(sys.argv[3]), 50, 50, 0, 0, 32)
open(sys.argv[1], 'wb').write(b)
PY
}

# Runs the command given in the background and waits up to 20 s for the
# game's window; sets `pid` and `win`, and gives up when none appears.
start_game() {
  "$@" &
  pid=$!
  win=""
  for _ in $(seq 1 100); do
    win="$(xdotool search --name "Zorvelan ver1.07" 2>/dev/null | head -1 || true)"
    [[ -n "$win" ]] && break
    sleep 0.2
  done
  if [[ -z "$win" ]]; then echo "no window appeared"; kill "$pid"; exit 1; fi
  xdotool windowfocus --sync "$win"
}

# Presses Escape and waits up to 30 s for the game to end; sets `status`
# to its exit status (a game that does not end fails the script).
quit_with_escape() {
  xdotool key Escape
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then echo "game did not quit on Escape"; kill -9 "$pid"; exit 1; fi
  status=0
  wait "$pid" || status=$?
  echo "exit code: $status"
}
