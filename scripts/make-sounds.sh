#!/usr/bin/env bash
# Makes the game's sound effects and music loops under assets/sounds/ from synthesised tones, so
# every sound the game plays is our own. Effects are short mono ADPCM WAV files at 16 kHz; the music
# loops are mono OGG at 16 kHz, a few seconds of a soft arpeggio over a pad each.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"
mkdir -p "$out"
effect=(-r 16000 -c 1 -e ima-adpcm)

# A pluck: a plucked tone of the given frequency and length.
pluck() { sox -n "${effect[@]}" "$1" synth "$3" pluck "$2" fade 0 "$3" "$(awk "BEGIN{print $3*0.6}")" gain -6; }
# A blip: a sine from one frequency to another.
blip() { sox -n "${effect[@]}" "$1" synth "$4" sine "$2:$3" fade 0.005 "$4" 0.03 gain -8; }

pluck "$out/click.wav" 1318 0.06
pluck "$out/keyboard.wav" 880 0.05
blip "$out/input-answer.wav" 520 780 0.09
sox -n "${effect[@]}" "$out/valid-answer.wav" synth 0.12 sine 660 : synth 0.12 sine 880 : synth 0.2 sine 1320 \
  fade 0.005 0.2 0.08 gain -8
sox -n "${effect[@]}" "$out/invalid-answer.wav" synth 0.28 square 220:110 gain -14 lowpass 1200 fade 0.005 0.28 0.1
sox -n "${effect[@]}" "$out/redundant-answer.wav" synth 0.1 triangle 440 : synth 0.14 triangle 440 fade 0.005 0.14 0.05 gain -8
sox -n "${effect[@]}" "$out/coins.wav" synth 0.07 sine 1760 : synth 0.16 sine 2349 fade 0.002 0.16 0.1 gain -10
sox -n "${effect[@]}" "$out/hint.wav" synth 0.35 sine 600:1500 tremolo 18 60 fade 0.01 0.35 0.15 gain -10
sox -n "${effect[@]}" "$out/level-end.wav" synth 0.12 pluck 523 : synth 0.12 pluck 659 : synth 0.12 pluck 784 \
  : synth 0.45 pluck 1046 fade 0 0.45 0.3 gain -4

# A music loop: a pad chord under an arpeggio of four notes, repeated to about ten seconds.
music() {
  local file=$1 root=$2 third=$3 fifth=$4 top=$5 tmp
  tmp=$(mktemp -d)
  sox -n -r 16000 -c 1 "$tmp/pad.wav" synth 10 sine "$root" sine "$third" sine "$fifth" remix - gain -22
  sox -n -r 16000 -c 1 "$tmp/arp.wav" synth 0.3125 pluck "$root" : synth 0.3125 pluck "$third" \
    : synth 0.3125 pluck "$fifth" : synth 0.3125 pluck "$top" gain -14 repeat 7
  sox -m "$tmp/pad.wav" "$tmp/arp.wav" -C 0 "$file" trim 0 10 fade 0.05 10 0.05
  rm -r "$tmp"
}
music "$out/music-1.ogg" 220 277.18 329.63 440
music "$out/music-2.ogg" 196 246.94 293.66 392
music "$out/music-3.ogg" 174.61 220 261.63 349.23
