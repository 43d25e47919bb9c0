# shellcheck shell=bash
# Drives the real window on a virtual display, for screenshots. Source it from the project's root.
# Needs the packages xvfb, xdotool and imagemagick.

# open_window [WIDTH HEIGHT]: starts the game on a display of its own, and fills that display.
open_window() {
    width=${1:-1280} height=${2:-800}
    local number
    read -r number < <(exec Xvfb -displayfd 1 -terminate -screen 0 "${width}x${height}x24" 2>/dev/null)
    export DISPLAY=:$number
    build/nocteval-chess &
    game=$!
    trap 'kill $game 2>/dev/null' EXIT
    sleep 1
    xdotool search --sync --name 'Nocteval Chess' windowmove 0 0 windowsize "$width" "$height" windowfocus
    sleep 0.5
}

close_window() {
    xdotool key Escape
    trap - EXIT
    wait "$game"
}

# point X Y: moves the pointer to a point of the 1280 x 800 layout.
point() {
    local scale=$((width * 10 / 16 < height ? width * 10 / 16 : height))
    xdotool mousemove $((width / 2 + ($1 - 640) * scale / 800)) $((height / 2 + ($2 - 400) * scale / 800))
}

tap() { point "$1" "$2" && xdotool click 1; }

# square e4: moves the pointer to that square.
square() {
    local files=abcdefgh
    local before=${files%%"${1:0:1}"*}
    point $((357 + 83 * ${#before})) $((779 - 83 * ${1:1:1}))
}

# hold e2e4: picks a piece up and drags it, without letting go.
hold() { square "${1:0:2}" && xdotool mousedown 1 && square "${1:2:2}"; }
drop() { hold "$1" && xdotool mouseup 1; }

# play e2e4 e7e5 ...: makes moves and presses the clock; only the mover's button answers.
play() {
    local move
    for move; do drop "$move" && tap 106 600 && tap 106 205; done
}

# shot FILE [CONVERT OPTION...]
shot() {
    sleep 0.8
    import -window root "${@:2}" -depth 8 -strip "$1"
}
