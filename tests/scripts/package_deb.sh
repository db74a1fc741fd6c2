#!/usr/bin/env bash
# The Debian package: cpack builds it from the build folder; its control
# file names the runtime libraries and fonts, and it holds the programs, the
# content, the launcher entry, the icons and the metainfo (and no developer
# tool, and no player's files). The dependencies are kept by hand: every
# library the programs link must be among them.
set -euo pipefail
BUILD="$1"
command -v dpkg-deb >/dev/null || { echo "no dpkg-deb: skipped"; exit 0; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
(cd "$BUILD" && cpack -G DEB -B "$WORK" >"$WORK/cpack.log") || { cat "$WORK/cpack.log"; exit 1; }
debs=("$WORK"/zorvelan_*.deb)
[[ -f "${debs[0]}" ]] || { echo "no package made"; ls "$WORK"; exit 1; }
echo "package: $(basename "${debs[0]}")"
dpkg-deb --info "${debs[0]}" >"$WORK/info"
depends="$(sed -n 's/^ Depends: //p' "$WORK/info")"
echo "depends: $depends"
names="$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")"
fails=0
for dep in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 \
  fonts-ipafont-gothic fonts-ipafont-mincho; do
  grep -qxF "$dep" <<<"$names" || { echo "FAIL: no dependency on $dep"; fails=$((fails + 1)); }
done
# The hand-kept list covers every library the programs link.
for prog in zorvelan zorvelan-sim zorvelan-chart; do
  for soname in $(readelf -d "$BUILD/$prog" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p'); do
    lib="$(ldd "$BUILD/$prog" | sed -n "s/^\t$soname => \([^ ]*\) .*/\1/p")"
    pkg="$(dpkg -S "$lib" 2>/dev/null || dpkg -S "$(realpath "$lib")" 2>/dev/null || true)"
    pkg="$(head -1 <<<"$pkg" | cut -d: -f1)"
    [[ -n "$pkg" ]] || continue
    grep -qxF "$pkg" <<<"$names" ||
      { echo "FAIL: $prog links $lib from $pkg, not a dependency"; fails=$((fails + 1)); }
  done
done
dpkg-deb --contents "${debs[0]}" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"
for f in /usr/bin/zorvelan /usr/bin/zorvelan-sim /usr/bin/zorvelan-chart \
  /usr/share/zorvelan/File/data/wep.dat /usr/share/zorvelan/File/data/scene.dat \
  /usr/share/zorvelan/File/system/title.png /usr/share/zorvelan/File/music/c18.mp3 \
  /usr/share/applications/org.zorvelan.Zorvelan.desktop \
  /usr/share/metainfo/org.zorvelan.Zorvelan.metainfo.xml \
  /usr/share/icons/hicolor/64x64/apps/zorvelan.png /usr/share/icons/hicolor/128x128/apps/zorvelan.png \
  /usr/share/icons/hicolor/256x256/apps/zorvelan.png; do
  grep -qx "$f" "$WORK/contents" || { echo "FAIL: $f is not in the package"; fails=$((fails + 1)); }
done
if grep -E '/(zorvelan-shots|zorvelan-balance|zv_bench)$|/File/save' "$WORK/contents"; then
  echo "FAIL: a developer tool or a player's file is in the package"; fails=$((fails + 1))
fi
(( fails == 0 )) && echo "package passed"
exit $(( fails > 0 ))
