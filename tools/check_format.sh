#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from the project's .clang-format.
# Layouts differ between clang-format releases, so only release 14 judges;
# without it the check is skipped (exit 77, which ctest reports as skipped).
#
#   tools/check_format.sh          check every file
#   tools/check_format.sh --fix    reformat every file in place
set -euo pipefail
cd "$(dirname "$0")/.."

tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null &&
     "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [[ -z "$tool" ]]; then
  echo "clang-format 14 is not installed: format check skipped"
  exit 77
fi

# In a git checkout the files git knows or would add (tracked, or new and not
# ignored); otherwise every source file outside the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' |
    sort -u | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
else
  mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print)
fi

if [[ "${1:-}" == "--fix" ]]; then
  "$tool" -i "${files[@]}"
  exit 0
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$tool" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -oE '^[^: ]+:[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /'
  echo "run tools/check_format.sh --fix (or clang-format -i on the files above)"
  exit 1
fi
echo "${#files[@]} files formatted"
