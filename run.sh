#!/usr/bin/env bash
# Builds PointSeek and runs it. The tray program does not exist yet: for now this builds the
# hook library for Windows and replays the demo scenario through the hook library on the
# simulated desktop, printing what happened.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
jobs=$(nproc 2>/dev/null || echo 2)
if ensure_packages g++-mingw-w64-x86-64; then
  cmake --preset mingw >/dev/null
  cmake --build --preset mingw -j "$jobs"
fi
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs" --target pointseek-sim
exec build/native/sim/pointseek-sim "${1:-tests/scenarios/demo.scn}"
