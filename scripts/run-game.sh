#!/usr/bin/env bash
# Builds the game and runs it: in a window when a display is present, otherwise headless, writing a screenshot.
# Installs what is missing first. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target museum

exec build/app/museum "$@"
