#!/usr/bin/env bash
# Makes the sample cross-promotion catalogue and its media that the local level server serves under
# /static/crosspromo/ (committed; run again only to change them): one catalogue file per language
# and country the game may ask for, all listing the same three sibling apps, a 64x64 PNG icon per
# app and a two-second portrait MP4 for the app of the video placement.
# Usage: scripts/make-crosspromo-media.sh [static base URL] [app identifier]
# The base URL is where the media will be served (the default build's VANTLE_STATIC_URL).
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-http://127.0.0.1:8765/static}
bundle=${2:-com.vantle.wordsurvey}
out=levelserver/static/crosspromo
mkdir -p "$out/media"

# Icons: a coloured disc on a darker ground, one colour per app.
icon() {
  ffmpeg -loglevel error -y -f lavfi -i "color=c=$2:s=64x64:d=1" -frames:v 1 \
    -vf "geq=r='if(lt(hypot(X-32,Y-32),24),r(X,Y),r(X,Y)/3)':g='if(lt(hypot(X-32,Y-32),24),g(X,Y),g(X,Y)/3)':b='if(lt(hypot(X-32,Y-32),24),b(X,Y),b(X,Y)/3)'" \
    -pix_fmt rgb24 -compression_level 9 "$out/media/$1"
}
icon icon_lexiq.png "0x2e86de"
icon icon_numbrix.png "0xe67e22"
icon icon_tilewise.png "0x27ae60"

# The video: two seconds of a moving test pattern, small enough to stay a few kilobytes.
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=s=90x160:r=10:d=2" \
  -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 40 -movflags +faststart "$out/media/video_lexiq.mp4"

printf 'ok\n' > "$out/impression.txt"

catalogue() {
  cat <<JSON
{
  "placements": [
    {"id": "ws_video_interstitial", "type": "video", "rewarded": false,
     "promos": [{"id": "lexiq", "max_impressions": 3}]},
    {"id": "ws_native_endgame_001", "type": "native", "rewarded": false,
     "promos": [{"id": "lexiq"}, {"id": "numbrix"}, {"id": "tilewise"}]},
    {"id": "ws_native_freecoins01", "type": "native", "rewarded": true,
     "promos": [{"id": "numbrix", "max_impressions": 2, "reward_currency": "coins", "reward_value": 50},
                {"id": "tilewise", "max_impressions": 2, "reward": "100 coins"}]}
  ],
  "promos": [
    {"id": "lexiq", "bundle": "com.vantle.lexiq", "scheme": "lexiq://",
     "click_tracker": "https://vantle.example/store/lexiq",
     "impression_tracker": "$base/crosspromo/impression.txt?app=lexiq",
     "name": "Lexiq", "description": "One word a day, six tries.", "cta_install": "Install", "cta_play": "Play",
     "icon": "$base/crosspromo/media/icon_lexiq.png", "video": "$base/crosspromo/media/video_lexiq.mp4", "ecpm": 2.5},
    {"id": "numbrix", "bundle": "com.vantle.numbrix", "scheme": "numbrix://",
     "click_tracker": "https://vantle.example/store/numbrix",
     "impression_tracker": "$base/crosspromo/impression.txt?app=numbrix",
     "name": "Numbrix", "description": "Fill the grid with a path of numbers.", "cta_install": "Install",
     "cta_play": "Play", "icon": "$base/crosspromo/media/icon_numbrix.png", "video": null, "ecpm": 0},
    {"id": "tilewise", "bundle": "com.vantle.tilewise", "scheme": "tilewise://",
     "click_tracker": "https://vantle.example/store/tilewise",
     "impression_tracker": "$base/crosspromo/impression.txt?app=tilewise",
     "name": "Tilewise", "description": "Slide the tiles into words.", "cta_install": "Install", "cta_play": "Play",
     "icon": "$base/crosspromo/media/icon_tilewise.png", "video": null, "ecpm": 1.0}
  ]
}
JSON
}

# The game asks with its language and the device's country, "IV" when the device gives none.
for locale in en-US en-GB en-IV fr-FR fr-IV de-DE de-IV es-ES es-MX es-IV it-IT it-IV nl-NL nl-IV pt-PT pt-BR pt-IV \
              ru-RU ru-IV tr-TR tr-IV; do
  catalogue > "$out/$bundle-$locale-linux.json"
done
ls -l "$out" "$out/media"
