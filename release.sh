#!/usr/bin/env bash
# Builds the release files of PointSeek for Windows into build/release/: the portable
# PointSeek-VERSION-win64.zip (PointSeek.exe, PointSeekHook.dll, the six button data files and
# readme.txt) and the installer PointSeek-VERSION-setup.exe, made with NSIS. VERSION is the
# project's VERSION in CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
# A fresh configuration each time: nothing of an earlier build's cache leaks into a release.
rm -rf build/mingw-release
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

echo "Release files:"
ls -l build/release/PointSeek-*-win64.zip build/release/PointSeek-*-setup.exe
