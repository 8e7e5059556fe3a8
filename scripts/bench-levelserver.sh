#!/usr/bin/env bash
# Measures how many level requests per second the level server answers with many connections at
# once: starts it on a free loopback port over the bundled packs, runs wrk against the level route
# for a bounded time, then stops it.
# Usage: scripts/bench-levelserver.sh [build folder] [seconds] [connections]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
seconds=${2:-10}
connections=${3:-64}

command -v wrk >/dev/null || bash "$root/scripts/install-deps.sh"
if [ ! -x "$build/levelserver/levelserver" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target levelserver >/dev/null

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Throw-away secrets: the benchmark needs no real ones.
umask 077
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$work/content-key"
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$work/token"
"$build/levelserver/levelserver" import --db "$work/levels.db" --content-key-file "$work/content-key" \
  "$root"/levelserver/packs/*.json >/dev/null
levels=$(sqlite3 "$work/levels.db" "SELECT COUNT(*) FROM levels WHERE lang = 'en'")

"$build/levelserver/levelserver" serve --db "$work/levels.db" --token-file "$work/token" \
  --host 127.0.0.1 --port 0 >"$work/out" 2>"$work/requests.log" &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1://p' "$work/out")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/requests.log" >&2; exit 1; }
  sleep 0.05
done
[ -n "$port" ] || { echo "the level server did not start" >&2; exit 1; }

# Each request asks for the next rank, so the whole English pack is served in turn.
cat >"$work/ranks.lua" <<LUA
local rank = -1
request = function()
  rank = (rank + 1) % $levels
  return wrk.format("GET", "/v8/levels/rank/" .. rank .. "/lang/en/country/US")
end
LUA

threads=$(( $(nproc) < 4 ? $(nproc) : 4 ))
wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency -s "$work/ranks.lua" \
  -H "Authorization: Bearer $(cat "$work/token")" "http://127.0.0.1:$port" | tee "$work/wrk"
if grep -q "Non-2xx" "$work/wrk"; then
  echo "some requests failed" >&2
  exit 1
fi
echo "level requests per second: $(sed -n 's/^Requests\/sec: *//p' "$work/wrk") ($connections connections, ${seconds} s, wrk)"
