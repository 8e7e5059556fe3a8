#!/usr/bin/env bash
# Installs what the project needs, builds it, starts the local level server on loopback with the
# bundled level packs and opens the game pointed at it. Closing the game stops the server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release

host=$(sed -n 's/^VANTLE_LEVEL_SERVER_HOST:STRING=//p' "$build/CMakeCache.txt")
port=$(sed -n 's/^VANTLE_LEVEL_SERVER_PORT:STRING=//p' "$build/CMakeCache.txt")
db="$build/levels.db"
"$build/levelserver/levelserver" import --db "$db" --content-key-file "$build/secrets/content-key" \
  "$root"/levelserver/packs/*.json

log="$build/levelserver.log"
"$build/levelserver/levelserver" serve --db "$db" --token-file "$build/secrets/level-token" \
  --host "$host" --port "$port" --static "$root/levelserver/static" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q '^listening on' "$log" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$log" >&2; echo "the level server did not start" >&2; exit 1; }
  sleep 0.1
done

"$build/src/app/vantle" "$@"
