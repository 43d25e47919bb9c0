#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# In a subshell, so that a relative NOCTEVAL_ADS_DIR still means what the caller meant.
(
    cd "$root"
    source tools/setup.sh
    install_packages
    build build nocteval-chess -DCMAKE_BUILD_TYPE=Release
)
exec "$root/build/nocteval-chess"
