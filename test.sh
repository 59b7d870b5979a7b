#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the native (simulated desktop) and the
# Windows configurations, then runs CTest, which includes the end-to-end checks under Wine;
# last, the native tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
if ! ensure_packages "${WINDOWS_PACKAGES[@]}"; then
  echo "NOTE: the Windows tool chain or Wine could not be installed; the Wine checks will be skipped."
fi

jobs=$(nproc 2>/dev/null || echo 2)
if command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1; then
  cmake --preset mingw >/dev/null
  cmake --build --preset mingw -j "$jobs"
fi
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

# Undefined arithmetic and bad memory access pass unnoticed in an optimised build; here the
# first report fails the test. The Wine checks run the Windows build and are left out.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
