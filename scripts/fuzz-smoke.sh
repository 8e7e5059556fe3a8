#!/usr/bin/env bash
# CI's short run of every libFuzzer target from its seed corpus, two at a time.
# Usage: scripts/fuzz-smoke.sh [seconds per target, default 3]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec bash "$root/scripts/fuzz.sh" "${1:-3}" -1 2
