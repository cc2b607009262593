#!/bin/sh
# Installs the game into a scratch prefix and plays it from elsewhere with a bare
# environment, so nothing but the prefix and the system can serve it; then checks
# what the desktop reads: the menu entry, the AppStream metadata, icons, manual page.
# usage: installed_game.sh CMAKE BUILD_DIR SOURCE_DIR APP_ID
set -eu
cmake=$1 build=$2 source=$3 id=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
mkdir "$scratch/home" "$scratch/elsewhere"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd "$scratch/elsewhere"

bare() { env -i HOME="$scratch/home" PATH=/usr/bin:/bin "$@"; }
game=$prefix/bin/flightgame

bare "$game" --version | grep -x "flightgame [0-9.]*"
bare "$game" --headless --seconds 1
# The run above made the player's usual store in the scratch home.
test -f "$scratch/home/.local/share/flightgame/prefs.db"
bare "$game" prefs set PLAYER_CASH int 1700
bare "$game" prefs list | grep -x "PLAYER_CASH int 1700"
# The window needs the system's font.
bare env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --seconds 1 --screenshot "$scratch/window.png"
file "$scratch/window.png" | grep -q "PNG image data, 1280 x 720"

share=$prefix/share
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  file "$share/icons/hicolor/${size}x$size/apps/flightgame.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA"
done
zcat "$share/man/man6/flightgame.6.gz" | grep -q "prefs.db"
zcat "$share/man/man6/flightgame.6.gz" | grep -qi "exit status"
test -s "$share/doc/flightgame/copyright"
# Nothing installed points back at the source or the build folders.
! grep -rlF -e "$source" -e "$build" "$share"
echo "installed to $prefix and played from $scratch/elsewhere"
