#!/usr/bin/env bash
# CI's short run of every libFuzzer target from its seed corpus, two at a time, with the targets of
# the sanitize flavour (built with its tests; built here if missing).
# Usage: scripts/fuzz-smoke.sh [seconds per target, default 3]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$root/build/sanitize/build.ninja" ] || bash "$root/scripts/build.sh" sanitize
VANTLE_FUZZ_BUILD="$root/build/sanitize" exec bash "$root/scripts/fuzz.sh" "${1:-3}" -1 2
