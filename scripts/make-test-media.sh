#!/usr/bin/env bash
# Makes the small media files the tests and the demo use (committed; run again only to change them):
# a one-second 64x64 MP4 of ten frames (red for the first half, blue for the second) and two short
# tones as WAV.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/test
mkdir -p "$out"
ffmpeg -loglevel error -y \
  -f lavfi -i "color=c=red:s=64x64:r=10:d=0.5" -f lavfi -i "color=c=blue:s=64x64:r=10:d=0.5" \
  -filter_complex "[0][1]concat=n=2:v=1:a=0" -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 30 \
  -movflags +faststart "$out/two-colours.mp4" 2>/dev/null ||
ffmpeg -loglevel error -y \
  -f lavfi -i "color=c=red:s=64x64:r=10:d=0.5" -f lavfi -i "color=c=blue:s=64x64:r=10:d=0.5" \
  -filter_complex "[0][1]concat=n=2:v=1:a=0" -c:v mpeg4 -q:v 5 "$out/two-colours.mp4"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=880:duration=0.12" -ar 22050 -ac 1 "$out/click.wav"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=0.3" -ar 22050 -ac 1 "$out/coins.wav"
ls -l "$out"
