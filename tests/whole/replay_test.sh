#!/usr/bin/env bash
# usage: replay_test.sh REPLAY
set -euo pipefail

transcript='move e2e4 => error no game
new k7/2P5/1K6/8/8/8/8/8 w - - 0 1 => - b6a5 b6a6 b6b5 b6c5 b6c6 c7c8b c7c8n c7c8q c7c8r
move b6b7 => refused 4
move a8b8 => refused 2
move d4d5 => refused 0
move c7c8 => refused 0
move b6c6q => refused 0
move c7c9 => error no such square
new k7/8/8 w - - 0 1 => error the placement is not eight ranks of eight squares
new k7/8/8/8/8/8/8/1QQQQ2K w - - 0 1 => error more pieces of a kind than the board has
resign => error unknown command
move c7c8r => MATE
move a8b8 => refused 8
new k7/2P5/1K6/8/8/8/8/NNNN4 w - - 0 1 => - a1b3 a1c2 b1a3 b1c3 b1d2 b6a5 b6a6 b6b5 b6c5 b6c6 c1a2 c1b3 c1d3 c1e2 c7c8b c7c8q c7c8r d1b2 d1c3 d1e3 d1f2
move c7c8n => refused promotion
move c7c8q => MATE
new k7/8/1K6/8/8/8/8/8 w - - 0 1 => DRAWN'

answers=$(sed 's/ => .*//' <<<"$transcript" | "$1")
diff <(sed 's/.* => //' <<<"$transcript") - <<<"$answers"
