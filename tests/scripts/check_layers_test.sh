#!/usr/bin/env bash
# The layering check passes on the tree as it is and fails, naming file and include, on a copy with
# upward includes planted in it: a library reaching above itself, and an engine room reaching a room
# above it; a file outside every room is named too.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/scripts/check-layers.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$check" "$root" || { echo "the tree itself fails the layering check" >&2; exit 1; }

mkdir -p "$work/docs"
cp "$root/docs/ARCHITECTURE.md" "$work/docs/"
cp -r "$root/src" "$work/src"
echo '#include "screen/layout.h"' >>"$work/src/rules/toolkit_text.cpp"
echo '#include "platform/ui/canvas.h"' >>"$work/src/platform/core/random.cpp"
echo '#include "platform/core/engine.h"' >>"$work/src/platform/base/log.cpp"
echo '// a file left at the top of the engine' >"$work/src/platform/stray.cpp"

if python3 "$check" "$work" >"$work/report" 2>&1; then
    echo "the layering check passed a tree with upward includes" >&2
    exit 1
fi
for expected in \
    "src/rules/toolkit_text.cpp: includes screen/layout.h" \
    "src/platform/core/random.cpp: includes platform/ui/canvas.h: the engine's room core/ may not include ui/" \
    "src/platform/base/log.cpp: includes platform/core/engine.h: vantle_platform_base may not include vantle_platform" \
    "src/platform/stray.cpp: lies in no room"; do
    grep -qF "$expected" "$work/report" || { echo "missing from the report: $expected" >&2; cat "$work/report" >&2; exit 1; }
done
[ "$(grep -c 'includes\|lies in no room' "$work/report")" -eq 4 ] || { echo "unexpected faults:" >&2; cat "$work/report" >&2; exit 1; }
echo "layering check: clean tree passes, planted faults are named"
