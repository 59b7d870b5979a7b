# Debian packages the builds and tests need, and a helper that installs the missing ones.
# Sourced by run.sh, test.sh, release.sh and bench/wine/run.sh.

BUILD_PACKAGES=(cmake make g++ libgtest-dev libbenchmark-dev)
# The release files (release.sh) and the installer's Wine check need the installer maker and,
# to read the zip back, unzip.
RELEASE_PACKAGES=(g++-mingw-w64-x86-64 nsis unzip)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 wine64 xvfb xdotool x11-apps imagemagick
                  fonts-wqy-microhei locales nsis unzip)
# Only the Wine benchmark (bench/wine/run.sh) draws its chart.
BENCH_PACKAGES=(gnuplot-nox)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# ensure_packages PKG... : installs those not yet installed; returns non-zero if that fails.
ensure_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "need root or sudo to install: $missing" >&2; return 1; }
    sudo="sudo"
  fi
  echo "Installing: $missing"
  if [ -z "${POINTSEEK_APT_UPDATED:-}" ]; then
    $sudo apt-get update -q || return 1
    export POINTSEEK_APT_UPDATED=1
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
}
