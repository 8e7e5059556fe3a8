#!/usr/bin/env bash
# Configures and builds one flavour of the project: release (default), debug or sanitize.
# Usage: scripts/build.sh [release|debug|sanitize] [extra cmake -D options...]
# VANTLE_JOBS caps the parallel compile jobs (default: one per core), for machines shared by builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
shift || true

case "$flavour" in
  # Optimised without debug information: it builds a good deal faster, which CI on two cores needs.
  release)  opts=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG") ;;
  debug)    opts=(-DCMAKE_BUILD_TYPE=Debug) ;;
  # The sanitizers under clang, which compiles them about twice as fast as GCC, linked by lld; the
  # fuzz targets are built in the same pass, over the same instrumented libraries.
  sanitize) opts=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
                  -DVANTLE_SANITIZE=ON -DVANTLE_BUILD_FUZZ=ON -DVANTLE_BUILD_BENCH=OFF
                  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld) ;;
  *) echo "unknown flavour '$flavour' (release, debug or sanitize)" >&2; exit 2 ;;
esac

build="$root/build/$flavour"
cmake -S "$root" -B "$build" -G Ninja "${opts[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "${VANTLE_JOBS:-$(nproc)}"
