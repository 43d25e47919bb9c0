#!/usr/bin/env bash
# Installs what is missing and runs every test; then the windowless ones again, under sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
unset DISPLAY WAYLAND_DISPLAY

install_packages xvfb xdotool libx11-dev
build build all -DCMAKE_BUILD_TYPE=Release -DNOCTEVAL_WERROR=ON
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"

build build/sanitized all -DCMAKE_BUILD_TYPE=Debug -DNOCTEVAL_SANITIZE=ON
ctest --test-dir build/sanitized --output-on-failure --no-tests=error --parallel "$(nproc)"
