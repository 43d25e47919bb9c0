#!/usr/bin/env bash
# Retakes the manual's two pictures and the README's screenshots from build/nocteval-chess.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/drive.sh

# Twice the size at which the manual shows them.
for_manual=(-resize 672x420)

open_window
shot docs/menu.png
shot assets/images/menu_peque_o.png "${for_manual[@]}"

tap 1120 700 # Start
tap 150 402  # the clock
play e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 g8f6 d4c6 b7c6
hold f1d3
sleep 1
shot docs/playing.png
shot assets/images/tablero_peque_o.png "${for_manual[@]}"
xdotool mouseup 1
tap 1230 402 # the eye
shot docs/shown.png
close_window
