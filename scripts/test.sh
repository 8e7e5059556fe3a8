#!/usr/bin/env bash
# Installs what the project needs, builds it and runs every test.
# Usage: scripts/test.sh [release|debug|sanitize]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$flavour" -DVANTLE_WERROR=ON
# Tests that open windows use the X virtual framebuffer when no display is there.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$root/build/$flavour" --output-on-failure --parallel "$(nproc)" --timeout 300
