#!/usr/bin/env bash
# Measures the processor time the open game window uses while nothing animates: starts a private
# X server (Xvfb), opens the program, lets its opening animations finish, then reads the
# program's user and system time from /proc over a quiet window of SECONDS (default 10).
#   bash scripts/idle-cpu.sh [path/to/vantle] [SECONDS]
# Prints the share of one core and fails when it is 2 % or more.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
seconds=${2:-10}
if [ -z "$program" ]; then
  for candidate in build/release/src/app/vantle build/debug/src/app/vantle build/*/src/app/vantle; do
    if [ -x "$candidate" ]; then program=$candidate; break; fi
  done
fi
[ -x "${program:-}" ] || { echo "idle-cpu: no vantle program found; build it first (bash scripts/build.sh)" >&2; exit 2; }

xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${fifo:-}" ] && rm -f "$fifo"
}
trap cleanup EXIT

fifo=$(mktemp -u /tmp/idle-cpu-XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb_pid=$!
read -r -t 20 display <"$fifo" || { echo "idle-cpu: Xvfb did not start" >&2; exit 1; }

DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
app_pid=$!

ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
sleep 4  # the opening animations (title slide, video) end well before this
kill -0 "$app_pid" 2>/dev/null || { echo "idle-cpu: the program exited early" >&2; exit 1; }
start=$(ticks)
sleep "$seconds"
end=$(ticks)
hz=$(getconf CLK_TCK)
percent=$(awk -v t=$((end - start)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "idle CPU over ${seconds}s: ${percent}% of one core ($((end - start)) ticks at ${hz} Hz)"
awk -v p="$percent" 'BEGIN { exit !(p < 2) }'
