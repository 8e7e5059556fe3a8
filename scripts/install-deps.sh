#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: packages already present are
# left alone, and apt is only consulted when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang lld libclang-rt-14-dev python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libicu-dev libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev sqlite3
  libfmt-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libcpp-httplib-dev libcli11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fontconfig libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool ffmpeg sox libsox-fmt-base
  wrk
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
