#!/usr/bin/env bash
# Measures the level server against nginx serving the same records as static files, on loopback
# with the same wrk settings: level requests (each connection walks the English pack rank by rank),
# then answer posts, then the one-connection SQLite floor a post is compared with. Prints each
# figure and the ratio of the level server to nginx.
# Usage: scripts/bench-levelserver.sh [build folder] [seconds] [connections]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
seconds=${2:-10}
connections=${3:-64}

command -v wrk >/dev/null && command -v nginx >/dev/null || bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target levelserver bench_level_server >/dev/null

work=$(mktemp -d)
server=
proxy=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  [ -n "$proxy" ] && kill "$proxy" 2>/dev/null && wait "$proxy" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Throw-away secrets: the benchmark needs no real ones.
mkdir -m 700 "$work/secrets"
(umask 077
 od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$work/secrets/content-key"
 od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$work/secrets/token")
token=$(cat "$work/secrets/token")
"$build/levelserver/levelserver" import --db "$work/secrets/levels.db" \
  --content-key-file "$work/secrets/content-key" "$root"/levelserver/packs/*.json >/dev/null
levels=$(sqlite3 "$work/secrets/levels.db" "SELECT COUNT(*) FROM levels WHERE lang = 'en' AND region = ''")

"$build/levelserver/levelserver" serve --db "$work/secrets/levels.db" --token-file "$work/secrets/token" \
  --host 127.0.0.1 --port 0 >"$work/out" 2>"$work/secrets/requests.log" &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1://p' "$work/out")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/secrets/requests.log" >&2; exit 1; }
  sleep 0.05
done
[ -n "$port" ] || { echo "the level server did not start" >&2; exit 1; }

# nginx serves each record the level server sends, as a file at the same path. Its workers may run
# as another user, so only this folder is readable by all.
chmod 755 "$work"
mkdir -m 755 "$work/www"
for rank in $(seq 0 $((levels - 1))); do
  path="v8/levels/rank/$rank/lang/en/country/US"
  (umask 022; mkdir -p "$work/www/$(dirname "$path")")
  curl -sf -H "Authorization: Bearer $token" "http://127.0.0.1:$port/$path" -o "$work/www/$path"
  chmod 644 "$work/www/$path"
done
nginx_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -m 700 "$work/nginx"
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log $work/nginx/access.log combined buffer=64k flush=1s;
  default_type application/json;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
proxy=$!
for _ in $(seq 100); do
  curl -sf "http://127.0.0.1:$nginx_port/v8/levels/rank/0/lang/en/country/US" -o /dev/null && break
  sleep 0.05
done

cat >"$work/ranks.lua" <<LUA
local rank = -1
request = function()
  rank = (rank + 1) % $levels
  return wrk.format("GET", "/v8/levels/rank/" .. rank .. "/lang/en/country/US")
end
LUA
cat >"$work/posts.lua" <<'LUA'
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"idLevel":"en-001","lang":"en","country":"US","answers":["SLEEP","NAP","READ A BOOK"]}'
LUA

threads=$(( $(nproc) < 4 ? $(nproc) : 4 ))
# Runs wrk and prints its output; fails when a request was not answered with a success.
run_wrk() {
  local out=$1
  shift
  wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency "$@" >"$out"
  cat "$out"
  if grep -q "Non-2xx\|Socket errors" "$out"; then
    echo "some requests failed" >&2
    exit 1
  fi
}
rate() { sed -n 's/^Requests\/sec: *//p' "$1"; }
p99() { awk '$1 == "99%" { print $2 }' "$1"; }

echo "== level requests, level server"
run_wrk "$work/levels.wrk" -s "$work/ranks.lua" -H "Authorization: Bearer $token" "http://127.0.0.1:$port"
echo "== level requests, nginx ($(nproc) workers) serving the same records"
run_wrk "$work/nginx.wrk" -s "$work/ranks.lua" -H "Authorization: Bearer $token" "http://127.0.0.1:$nginx_port"
echo "== answer posts, level server"
run_wrk "$work/posts.wrk" -s "$work/posts.lua" -H "Authorization: Bearer $token" "http://127.0.0.1:$port/v8/answers"
echo "== one answer post per transaction on one connection"
"$build/bench/bench_level_server" --benchmark_filter=OneAnswerPostPerTransaction | tee "$work/floor"

ratio=$(awk -v a="$(rate "$work/levels.wrk")" -v b="$(rate "$work/nginx.wrk")" 'BEGIN { printf "%.2f", a / b }')
floor=$(sed -n 's/.*items_per_second=\([0-9.]*[kM]*\).*/\1/p' "$work/floor")
echo
echo "level requests per second: $(rate "$work/levels.wrk") (p99 $(p99 "$work/levels.wrk")); nginx: $(rate "$work/nginx.wrk") (p99 $(p99 "$work/nginx.wrk")); ratio $ratio"
echo "answer posts per second: $(rate "$work/posts.wrk") (p99 $(p99 "$work/posts.wrk")); one-connection floor: $floor transactions per second"
echo "($connections connections, $threads wrk threads, ${seconds} s each)"
